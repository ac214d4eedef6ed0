#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/Files.h"

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        throw FileError(fmt::format("{}: the data folder cannot be made: {}", folder.string(), failure.message()));
    }
    // The folder, and not a file in it, so that nothing need be written. Each launch opens its own description of it,
    // so a second one in the same process is kept out too.
    _descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw FileError(fmt::format("{}: the data folder cannot be opened: {}", folder.string(), std::strerror(errno)));
    }
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(_descriptor);
    if (error == EWOULDBLOCK) {
        throw DataFolderInUse(
            fmt::format("The game is already running over {}: close it first, or give another folder with --data-dir.",
                        folder.string()));
    }
    throw FileError(fmt::format("{}: the data folder cannot be locked: {}", folder.string(), std::strerror(error)));
}

DataFolderLock::~DataFolderLock() {
    ::close(_descriptor);
}

}  // namespace Engine
