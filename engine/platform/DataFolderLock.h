#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another launch holds the data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps every other launch out of a data folder for as long as it lives. It is an advisory lock on the folder itself,
/// which the kernel drops when the process ends, however it ends: a crash leaves nothing that the next launch must
/// clear away, and a folder that cannot be written can still be locked.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `DataFolderInUse` when another launch holds it, and `FileError` when it
    /// cannot be made or opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Engine
