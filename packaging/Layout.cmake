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
