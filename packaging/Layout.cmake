# SPDX-License-Identifier: GPL-3.0-or-later
# Where an install puts the game, as Debian lays out games: the program under games/, its data
# under share/quorvel/. The game finds its data from its own folder, so the relative way from
# the one to the other is built in and an install moved elsewhere as a whole still works.
include(GNUInstallDirs)
set(QUORVEL_APP_ID "io.github.quorvel.Quorvel")
set(QUORVEL_INSTALL_GAMESDIR "games" CACHE STRING "Folder of the game's program, in the prefix")
set(QUORVEL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/quorvel" CACHE STRING
    "Folder of the game's sounds and pictures, in the prefix")
file(RELATIVE_PATH QUORVEL_DATA_FROM_PROGRAM "/prefix/${QUORVEL_INSTALL_GAMESDIR}"
     "/prefix/${QUORVEL_INSTALL_DATADIR}")
set(QUORVEL_INSTALL_LIBDIR "lib/games/quorvel" CACHE STRING
    "Folder of the modules the game opens at run time (sound, gamepads), in the prefix")
file(RELATIVE_PATH QUORVEL_MODULES_FROM_PROGRAM "/prefix/${QUORVEL_INSTALL_GAMESDIR}"
     "/prefix/${QUORVEL_INSTALL_LIBDIR}")
# The icon theme's PNGs, drawn from the SVG by the build (src/ui) and installed (packaging/).
set(QUORVEL_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/${QUORVEL_APP_ID}.svg)
set(QUORVEL_ICON_SIZES 16 32 48 64 128 256)
set(QUORVEL_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
