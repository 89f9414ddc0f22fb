list(APPEND QUORVEL_PRESENTATION_SOURCES
    PictureLoader.cpp
    MetafileCanvas.cpp
    EmfReader.cpp
    WmfReader.cpp
    WmfDevice.cpp
    WmfBitmap.cpp)
