# Applied to our own targets only, so that library headers do not fill the log.
function(kelpmoor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()
