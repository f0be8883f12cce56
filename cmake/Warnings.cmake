# Warnings are errors in our own code only; third-party headers come in as SYSTEM.
# The sanitizer builds (another compiler, other optimisation) keep them warnings:
# the release build is where a new warning stops the build.
option(STRIKELINE_WERROR "Treat warnings in our own code as errors" ON)
function(strikeline_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
    $<$<BOOL:${STRIKELINE_WERROR}>:-Werror>
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local -Wno-restrict>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
endfunction()
