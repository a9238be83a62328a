# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix threads, so
# std::thread and std::mutex work). The static cairo, pixman and libpng come
# from scripts/mingw_deps.sh; the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELVARA_MINGW_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVARA_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVARA_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVARA_MINGW_HOST}-windres)

if(NOT KELVARA_MINGW_DEPS)
  if(DEFINED ENV{KELVARA_MINGW_DEPS})
    set(KELVARA_MINGW_DEPS $ENV{KELVARA_MINGW_DEPS})
  else()
    set(KELVARA_MINGW_DEPS $ENV{HOME}/.cache/kelvara/mingw-deps/current)
  endif()
endif()
# The resolved folder, so a later rebuild of the cache does not change a configured tree.
get_filename_component(KELVARA_MINGW_DEPS "${KELVARA_MINGW_DEPS}" REALPATH)
set(KELVARA_MINGW_DEPS "${KELVARA_MINGW_DEPS}" CACHE PATH "Static MinGW dependencies (scripts/mingw_deps.sh)")

set(CMAKE_FIND_ROOT_PATH /usr/${KELVARA_MINGW_HOST} ${KELVARA_MINGW_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(KELVARA_WINE NAMES wine wine64)
if(KELVARA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVARA_WINE})
endif()
