# The packages behind these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal vorbisfile theoradec freetype2 fontconfig sqlite3 libcurl pugixml yaml-cpp fmt stb)
pkg_check_modules(BAKING_LIBRARIES REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg theoraenc theoradec stb)

find_package(ZLIB REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FLITE flite REQUIRED)
