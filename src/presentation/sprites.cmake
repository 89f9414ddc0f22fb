# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND QUORVEL_SURFACE_SOURCES Surface.cpp SurfaceCanvas.cpp SpritePictures.cpp)
list(APPEND QUORVEL_PRESENTATION_SOURCES NameSprites.cpp)
