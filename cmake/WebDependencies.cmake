# The browser build's libraries. SDL2, SDL2_ttf on FreeType, Bullet and mbedtls
# are built for wasm by scripts/web-libs into prefixes of their own, handed in as
# STRIKELINE_WEB_PREFIXES; the header-only host libraries come in through a folder
# of links (the host's /usr/include as a whole would bring the host's libc headers).
set(STRIKELINE_WEB_PREFIXES "" CACHE STRING "Install prefixes of the wasm libraries (scripts/web-libs prints them)")
if(NOT STRIKELINE_WEB_PREFIXES)
  message(FATAL_ERROR "STRIKELINE_WEB_PREFIXES is empty: configure the browser build through scripts/web")
endif()

# A static wasm library from one of the prefixes, with that prefix's headers.
function(strikeline_web_library target)
  cmake_parse_arguments(ARG "" "INCLUDE" "LIBS;DEPENDS;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  foreach(lib ${ARG_LIBS})
    set(found "")
    foreach(prefix ${STRIKELINE_WEB_PREFIXES})
      if(EXISTS "${prefix}/lib/lib${lib}.a")
        set(found "${prefix}/lib/lib${lib}.a")
        set(include "${prefix}/include/${ARG_INCLUDE}")
        break()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "lib${lib}.a is in none of STRIKELINE_WEB_PREFIXES (${STRIKELINE_WEB_PREFIXES})")
    endif()
    target_link_libraries(${target} INTERFACE "${found}")
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE "${include}")
  if(ARG_DEPENDS)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
  if(ARG_DEFINES)
    target_compile_definitions(${target} INTERFACE ${ARG_DEFINES})
  endif()
endfunction()

strikeline_web_library(PkgConfig::BULLET INCLUDE bullet LIBS BulletDynamics BulletCollision LinearMath)
strikeline_web_library(MbedTLS::mbedcrypto LIBS mbedcrypto)
strikeline_web_library(PkgConfig::SDL2 INCLUDE SDL2 LIBS SDL2)
strikeline_web_library(Freetype::Freetype INCLUDE freetype2 LIBS freetype)
strikeline_web_library(PkgConfig::SDL2TTF INCLUDE SDL2 LIBS SDL2_ttf DEPENDS Freetype::Freetype PkgConfig::SDL2)

set(host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_include}")
foreach(folder nlohmann fmt glm stb CLI)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/deps")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${host_include}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_include}")
add_library(fmt::fmt-header-only INTERFACE IMPORTED GLOBAL)
target_include_directories(fmt::fmt-header-only SYSTEM INTERFACE "${host_include}")
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # no threads in the page: nothing to link
set(GLM_INCLUDE_DIR "${host_include}")
set(CLI11_INCLUDE_DIR "${host_include}")

# Exceptions as wasm's own (far smaller and faster than the JavaScript emulation);
# every object and the link must agree.
add_compile_options(-fwasm-exceptions)
# emscripten puts its own SDL 1 headers on every path unless told not to; the SDL2 here is ours.
add_compile_options(-sUSE_SDL=0)
add_link_options(-fwasm-exceptions)
# A routine awaiting another hands over to it by a tail call (symmetric transfer,
# engine/core/Routine.h), which clang emits for wasm only with the tail-call
# feature (Chrome 112, Firefox 121, Safari 18.2 and later run it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
