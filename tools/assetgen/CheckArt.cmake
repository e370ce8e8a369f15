# Build-time check that the pinned vector art is installed; copies its package.json to COPY_TO
# (only when it differs, so an unchanged package does not re-run the generator).
if(NOT EXISTS "${ART_DIR}/package.json" OR NOT IS_DIRECTORY "${ART_DIR}/icons/modern")
  message(FATAL_ERROR "The vector art (npm package fluentui-emoji) is missing from ${ART_DIR}.\n"
                      "Install it with: bash scripts/setup.sh")
endif()
file(COPY_FILE "${ART_DIR}/package.json" "${COPY_TO}" ONLY_IF_DIFFERENT)
