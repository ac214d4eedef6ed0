set(GRIMVALE_COMMON_HEADERS
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <random> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source file below a folder, but for a program's main.cpp and those in GRIMVALE_SEPARATE, which have a library
# of their own.
function(grimvale_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(separate IN LISTS GRIMVALE_SEPARATE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${separate}")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A library of the folder of that name; the other arguments are what it links.
function(grimvale_floor name)
    grimvale_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} PRIVATE ${GRIMVALE_COMMON_HEADERS})
endfunction()

# A program at the top of the build folder.
function(grimvale_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
endfunction()
