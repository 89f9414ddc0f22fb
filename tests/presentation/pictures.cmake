# SPDX-License-Identifier: GPL-3.0-or-later
quorvel_gtest(picture_loader_test
    SOURCES PictureLoaderTest.cpp PictureEmfTest.cpp PictureWmfTest.cpp PictureDataFilesTest.cpp
    LIBS quorvel_presentation Qt6::Gui)
target_compile_definitions(picture_loader_test PRIVATE QUORVEL_TEST_DATA_DIR="${QUORVEL_DATA_DIR}"
    QUORVEL_REPRO_DIR="${CMAKE_CURRENT_SOURCE_DIR}/repro")
# Out of the sanitizer build's batches: its record builders share names with the EMF tests'.
set_source_files_properties(PictureWmfTest.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
