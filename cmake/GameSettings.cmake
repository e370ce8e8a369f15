# Build settings of the game: the save-file key, the cloud switch, the three addresses of the
# remote configuration document and the signing salt shared with the save service.
# Override at configure time, e.g. -DKELPMOOR_SAVE_KEY=... ; the values are compiled into the
# game and must never be logged.
set(KELPMOOR_SAVE_KEY "kpm7Tide3Qx" CACHE STRING "Save-file key (11 ASCII characters)")
set(KELPMOOR_SERVER_OPEN OFF CACHE BOOL "Cloud save switch (SERVER_OPEN)")
set(KELPMOOR_CONFIG_URL_1 "https://cfg1.kelpmoor.example/brinequay.json" CACHE STRING "Remote configuration document, host 1")
set(KELPMOOR_CONFIG_URL_2 "https://cfg2.kelpmoor.example/brinequay.json" CACHE STRING "Remote configuration document, host 2")
set(KELPMOOR_CONFIG_URL_3 "https://cfg3.kelpmoor.example/brinequay.json" CACHE STRING "Remote configuration document, host 3")
set(KELPMOOR_SIGN_SALT "Brn4Qy8Sal" CACHE STRING "Signing salt of the cloud protocol (10 ASCII characters)")
mark_as_advanced(KELPMOOR_SAVE_KEY KELPMOOR_SIGN_SALT)

string(LENGTH "${KELPMOOR_SAVE_KEY}" _kelpmoor_key_length)
if(NOT _kelpmoor_key_length EQUAL 11 OR NOT KELPMOOR_SAVE_KEY MATCHES "^[!-~]+$")
  message(FATAL_ERROR "KELPMOOR_SAVE_KEY must be 11 printable ASCII characters")
endif()
string(LENGTH "${KELPMOOR_SIGN_SALT}" _kelpmoor_salt_length)
if(NOT _kelpmoor_salt_length EQUAL 10 OR NOT KELPMOOR_SIGN_SALT MATCHES "^[!-~]+$")
  message(FATAL_ERROR "KELPMOOR_SIGN_SALT must be 10 printable ASCII characters")
endif()

# Gives `target` (and what links it: the tests check the save format with the key) the settings
# as compile definitions.
function(kelpmoor_game_settings target)
  if(KELPMOOR_SERVER_OPEN)
    set(server_open 1)
  else()
    set(server_open 0)
  endif()
  target_compile_definitions(${target} PUBLIC
    KELPMOOR_SAVE_KEY="${KELPMOOR_SAVE_KEY}"
    KELPMOOR_SERVER_OPEN=${server_open}
    KELPMOOR_CONFIG_URL_1="${KELPMOOR_CONFIG_URL_1}"
    KELPMOOR_CONFIG_URL_2="${KELPMOOR_CONFIG_URL_2}"
    KELPMOOR_CONFIG_URL_3="${KELPMOOR_CONFIG_URL_3}"
    KELPMOOR_SIGN_SALT="${KELPMOOR_SIGN_SALT}")
endfunction()
