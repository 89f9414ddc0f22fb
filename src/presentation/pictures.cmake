# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND QUORVEL_PICTURE_SOURCES
    PictureLoader.cpp
    BmpGifChecks.cpp
    MetafileCanvas.cpp
    EmfReader.cpp
    WmfReader.cpp
    WmfDevice.cpp
    WmfBitmap.cpp)
