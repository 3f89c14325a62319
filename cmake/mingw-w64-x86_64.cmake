# Cross-builds the Windows programs (64-bit) with Debian's mingw-w64 compiler,
# the posix-threads variant (package g++-mingw-w64-x86-64-posix):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DHERD_BUILD_TESTS=OFF
#
# The programs are linked statically, so each .exe runs on its own without any
# MinGW DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HERD_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HERD_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HERD_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${HERD_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HERD_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
