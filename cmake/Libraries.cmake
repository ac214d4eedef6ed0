find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 bullet openal md4c libcurl libcrypto nlohmann_json)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# What the engine wraps. No other floor sees these.
add_library(grimvale_engine_libraries INTERFACE)
target_link_libraries(grimvale_engine_libraries INTERFACE PkgConfig::Wrapped Threads::Threads Recast Detour DetourCrowd)
