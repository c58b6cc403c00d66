# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The native Wayland path: the bar and the badge as layer-shell surfaces on a connection of the
# program's own. The protocol descriptions come from Debian's packages at build time
# (wayland-protocols; the layer shell's from librust-wayland-protocols-dev, which ships it among its
# sources; KDE's idle protocol from plasma-wayland-protocols); without them the program is built for
# X11 alone.
option(TAVRINEL_WAYLAND "Build the native Wayland path where its packages are installed" ON)
option(TAVRINEL_REQUIRE_WAYLAND "Fail when the native Wayland path cannot be built" OFF)
if(NOT TAVRINEL_WAYLAND)
    return()
endif()

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    pkg_check_modules(WAYLAND_CLIENT QUIET IMPORTED_TARGET wayland-client)
    pkg_check_modules(WAYLAND_CURSOR QUIET IMPORTED_TARGET wayland-cursor)
    pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
endif()
find_program(WAYLAND_SCANNER wayland-scanner)
file(GLOB TAVRINEL_LAYER_SHELL_CANDIDATES
    /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable/wlr-layer-shell-unstable-v1.xml
    /usr/share/wlr-protocols/unstable/wlr-layer-shell-unstable-v1.xml)
list(SORT TAVRINEL_LAYER_SHELL_CANDIDATES)
list(REVERSE TAVRINEL_LAYER_SHELL_CANDIDATES)
set(TAVRINEL_LAYER_SHELL_FOUND "")
if(TAVRINEL_LAYER_SHELL_CANDIDATES)
    list(GET TAVRINEL_LAYER_SHELL_CANDIDATES 0 TAVRINEL_LAYER_SHELL_FOUND)
endif()
set(TAVRINEL_LAYER_SHELL_XML "${TAVRINEL_LAYER_SHELL_FOUND}" CACHE FILEPATH "wlr-layer-shell-unstable-v1.xml")

set(missing "")
if(NOT WAYLAND_CLIENT_FOUND OR NOT WAYLAND_CURSOR_FOUND)
    list(APPEND missing "libwayland-dev")
endif()
if(NOT WAYLAND_SCANNER)
    list(APPEND missing "wayland-scanner (libwayland-bin)")
endif()
if(NOT WAYLAND_PROTOCOLS_DIR OR NOT EXISTS "${WAYLAND_PROTOCOLS_DIR}/stable/presentation-time/presentation-time.xml"
   OR NOT EXISTS "${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml")
    list(APPEND missing "wayland-protocols")
endif()
find_package(PlasmaWaylandProtocols QUIET)
if(NOT PlasmaWaylandProtocols_FOUND OR NOT EXISTS "${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml")
    list(APPEND missing "plasma-wayland-protocols")
endif()
if(NOT EXISTS "${TAVRINEL_LAYER_SHELL_XML}")
    list(APPEND missing "wlr-layer-shell-unstable-v1.xml (librust-wayland-protocols-dev)")
endif()
if(missing)
    list(JOIN missing ", " missing)
    if(TAVRINEL_REQUIRE_WAYLAND)
        message(FATAL_ERROR "The native Wayland path needs: ${missing}")
    endif()
    message(STATUS "Native Wayland path left out (missing: ${missing}); the program uses X11 (XWayland) alone")
    return()
endif()
message(STATUS "Native Wayland path: layer shell from ${TAVRINEL_LAYER_SHELL_XML}")
get_filename_component(TAVRINEL_LAYER_SHELL_DIR "${TAVRINEL_LAYER_SHELL_XML}" DIRECTORY)

enable_language(C)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated/wayland)
file(MAKE_DIRECTORY ${generated})
set(protocol_sources "")
set(test_protocols "")
# KWin's fake input, for the tests' pointer and keys on KWin (Debian's plasma-wayland-protocols).
find_package(PlasmaWaylandProtocols QUIET)
if(PlasmaWaylandProtocols_FOUND AND EXISTS "${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml")
    list(APPEND test_protocols "kde-fake-input|${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml")
    set(TAVRINEL_HAVE_KDE_FAKE_INPUT ON)
endif()
foreach(pair
        "xdg-shell|${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml"
        "presentation-time|${WAYLAND_PROTOCOLS_DIR}/stable/presentation-time/presentation-time.xml"
        "xdg-output|${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml"
        "wlr-layer-shell|${TAVRINEL_LAYER_SHELL_XML}"
        "wlr-foreign-toplevel|${TAVRINEL_LAYER_SHELL_DIR}/wlr-foreign-toplevel-management-unstable-v1.xml"
        "ext-idle-notify|${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml"
        "kde-idle|${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml"
        # For the tests' observer and pointer only.
        "wlr-screencopy|${TAVRINEL_LAYER_SHELL_DIR}/wlr-screencopy-unstable-v1.xml"
        "wlr-virtual-pointer|${TAVRINEL_LAYER_SHELL_DIR}/wlr-virtual-pointer-unstable-v1.xml"
        ${test_protocols})
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 xml)
    add_custom_command(OUTPUT ${generated}/${name}-client.h ${generated}/${name}-protocol.c
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${generated}/${name}-client.h
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${name}-protocol.c
        DEPENDS ${xml} VERBATIM)
    list(APPEND protocol_sources ${generated}/${name}-client.h ${generated}/${name}-protocol.c)
endforeach()
# A compositor of the tests' own, in process: the layer shell's server side.
pkg_check_modules(WAYLAND_SERVER QUIET IMPORTED_TARGET wayland-server)
if(WAYLAND_SERVER_FOUND)
    add_custom_command(OUTPUT ${generated}/wlr-layer-shell-server.h
        COMMAND ${WAYLAND_SCANNER} server-header ${TAVRINEL_LAYER_SHELL_XML} ${generated}/wlr-layer-shell-server.h
        DEPENDS ${TAVRINEL_LAYER_SHELL_XML} VERBATIM)
    list(APPEND protocol_sources ${generated}/wlr-layer-shell-server.h)
endif()
add_library(tavrinel_wayland_protocols STATIC ${protocol_sources})
target_include_directories(tavrinel_wayland_protocols SYSTEM PUBLIC ${generated})
target_link_libraries(tavrinel_wayland_protocols PUBLIC PkgConfig::WAYLAND_CLIENT)
set_target_properties(tavrinel_wayland_protocols PROPERTIES POSITION_INDEPENDENT_CODE ON)

target_sources(tavrinel_platform PRIVATE platform/KWinActiveOutput.cpp platform/KWinActiveOutput.h platform/WlrLayerShell.h
    platform/WaylandLayerShell.cpp platform/WaylandLayerShell.h
    platform/WaylandLayerSurface.cpp platform/WaylandLayerSurface.h platform/WaylandOutput.cpp platform/WaylandOutput.h
    platform/WaylandToplevelList.cpp platform/WaylandToplevelList.h platform/WaylandIdle.cpp platform/WaylandIdle.h
    platform/WaylandRefreshClock.cpp platform/WaylandRefreshClock.h
    platform/WaylandSeat.cpp platform/WaylandSeat.h platform/WaylandShmBuffers.cpp platform/WaylandShmBuffers.h)
# The user's cursor theme for the pointer over the badge (libwayland-cursor, of the same package).
target_link_libraries(tavrinel_platform PRIVATE tavrinel_wayland_protocols PkgConfig::WAYLAND_CURSOR)
target_compile_definitions(tavrinel_platform PUBLIC TAVRINEL_HAVE_WAYLAND)
