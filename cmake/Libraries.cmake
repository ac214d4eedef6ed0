find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf SDL2_image glesv2 bullet openal md4c libcurl libcrypto nlohmann_json)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The physics reaches into Bullet's workings in a few places (engine/physics/BulletExtensions.h), which hold at this
# version alone.
set(GRIMVALE_BULLET_VERSION 3.24)
if(NOT Wrapped_bullet_VERSION VERSION_EQUAL GRIMVALE_BULLET_VERSION)
    message(FATAL_ERROR "The physics needs Bullet ${GRIMVALE_BULLET_VERSION}, and this machine has Bullet "
                        "${Wrapped_bullet_VERSION}. Install ${GRIMVALE_BULLET_VERSION}, or check what "
                        "engine/physics/BulletExtensions.h changes of Bullet against the new version, then require "
                        "that one here and in the header.")
endif()

# What the engine wraps. No other floor sees these.
add_library(grimvale_engine_libraries INTERFACE)
target_link_libraries(grimvale_engine_libraries INTERFACE PkgConfig::Wrapped Threads::Threads Recast Detour DetourCrowd)
