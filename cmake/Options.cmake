set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(GRIMVALE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(GRIMVALE_FUZZ "Also build the fuzzer (with clang, and fuzzer-no-link among the sanitizers)" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
# GCC 12 sees overlaps and overruns in std::string's own code that are not there.
add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-array-bounds;-Wno-stringop-overflow>")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories("${PROJECT_SOURCE_DIR}")

if(GRIMVALE_SANITIZERS)
    add_compile_options(-fsanitize=${GRIMVALE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GRIMVALE_SANITIZERS})
    # The instrumented code leads GCC to warn of paths that the source does not have.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
