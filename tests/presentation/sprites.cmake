# SPDX-License-Identifier: GPL-3.0-or-later
quorvel_gtest(surface_test
    SOURCES SurfaceTest.cpp SurfaceCanvasTest.cpp SpritePicturesTest.cpp
    LIBS quorvel_surface)
quorvel_gtest(sprite_names_test
    SOURCES SpriteNamesTest.cpp
    LIBS quorvel_presentation)
