/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "grimvale-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` holds the real path only after this call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps `remove_all` from throwing for file system errors inside a
    // destructor; a folder that can't be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
