# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (its POSIX-threads compilers, which
# std::thread and Qt need). TAVRINEL_WINDOWS_QT (a cache variable or the environment's) names the
# Qt for Windows to build against; Qt's own build leaves it empty.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT TAVRINEL_WINDOWS_QT AND DEFINED ENV{TAVRINEL_WINDOWS_QT})
    set(TAVRINEL_WINDOWS_QT "$ENV{TAVRINEL_WINDOWS_QT}")
endif()
# Qt's packages are found under the root path only: the prefix path alone does not reach them.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TAVRINEL_WINDOWS_QT})
if(TAVRINEL_WINDOWS_QT)
    list(APPEND CMAKE_PREFIX_PATH ${TAVRINEL_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The host's Qt tools (moc, rcc, uic, lrelease) serve the cross build.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
