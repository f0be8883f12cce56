# Warnings are errors in our own code only; third-party headers come in as SYSTEM.
function(strikeline_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers -Wno-restrict)
endfunction()
