#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Engine {

/// Names the file, what was being done and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that holds more than its reader takes.
class FileTooLarge : public FileError {
public:
    using FileError::FileError;
};

enum class FileStep : std::uint8_t { Read, Open, Write, Sync, Rename, SyncFolder, Remove, Append };

class Files;

/// A file that is begun afresh and then added to, such as a log: `Files::Begin`. Its additions are not flushed to the
/// disk one by one, so a crash of the machine may lose the last of them; a crash of the game loses none.
class AppendingFile {
public:
    AppendingFile(AppendingFile&& other) noexcept;
    AppendingFile& operator=(AppendingFile&& other) noexcept;
    ~AppendingFile();

    /// Adds the bytes whole, at the end. Not for two threads at once.
    void Append(std::string_view bytes);

private:
    friend class Files;
    AppendingFile(const Files& files, std::filesystem::path file, int descriptor);

    const Files* _files;
    std::filesystem::path _file;
    int _descriptor;
};

/// The way to every file that is kept between launches: `Slot<Files>()`. Each failure throws `FileError`.
///
/// Only regular files are read and written: a symbolic link, a folder, a named pipe or a device where a file should be
/// is a failure that names the file, and is never followed, opened or waited on.
///
/// Below its root, the data folder, no folder is followed either: before each step on a file, every folder between
/// the root and the file is looked at, and a link, a file, a pipe or a device in a folder's place is reported as a
/// warning, set aside as a file in the wrong place is, and the folder made afresh. The root itself is the player's
/// choice, and is taken as it is.
///
/// A write beyond the process's file size limit fails with its error, as on a full disk, rather than ending the game.
class Files {
public:
    /// Gives the `errno` with which a step on a file is to fail, or 0 to let it go ahead.
    using Fault = Callback<int(FileStep, const std::filesystem::path&)>;

    /// A file set aside is kept as its name, this and a number one higher than the copy before it.
    static constexpr std::string_view kDamagedSuffix = ".damaged-";
    /// How many copies of one file are kept; setting aside another removes the oldest.
    static constexpr int kKeptCopies = 5;

    /// No root: only the file itself is looked at.
    explicit Files(std::filesystem::path root = {});

    /// True for a regular file, not for a link to one.
    bool Exists(const std::filesystem::path& file) const;
    /// Nothing when there is no such file. One that is there but cannot be read, is not a regular file, or holds more
    /// than `maxBytes` is a failure (`FileTooLarge` for that), as is running out of memory while reading it.
    std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes) const;

    /// Replaces the file, making its folder if need be. After a crash or a failure it is wholly old or wholly new, and
    /// only a failure of the last step, `SyncFolder`, leaves it new. What writes to it that a crash cut short left
    /// beside it goes once it is a minute old.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    /// Replaces the file with an empty one, as `Write` does, to be added to.
    AppendingFile Begin(const std::filesystem::path& file) const;
    /// Replaces `to`.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    /// False when there was no such file.
    bool Remove(const std::filesystem::path& file) const;
    /// Makes the folder and those above it up to the root, as a write makes a file's folder.
    void MakeFolder(const std::filesystem::path& folder) const;

    /// Moves what is in the file's place, whatever it is, to a name of its own beside it, so that the next write
    /// destroys nothing. Gives that name, or nothing when the place was empty.
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) const;
    /// Keeps a copy of the file beside it, as `SetAside` names one, and leaves the file as it is. Gives the copy's
    /// name, or nothing when there is no such file.
    std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file, std::size_t maxBytes) const;
    /// Keeps the bytes as a copy set aside of the file, which need not exist. Gives the copy's name.
    std::filesystem::path Keep(const std::filesystem::path& file, std::string_view bytes) const;

    // For tests. A fault lasts until it is replaced; `SetFault({})` ends it. Any thread may set one.
    void SetFault(Fault fault);
    /// That step fails on every file, as on a full disk.
    void FailAt(FileStep step);

private:
    friend class AppendingFile;

    template <class Call>
    auto Attempt(FileStep step, const std::filesystem::path& file, Call call) const;
    /// Opens a new temporary file beside the file and hands its name and descriptor to `use`, which owns the
    /// descriptor from then on. If `use` fails, the temporary file is removed.
    template <class Use>
    auto WithTemporary(const std::filesystem::path& file, int flags, Use use) const;
    /// Writes all of the bytes to a new file of its own, and flushes them to the disk.
    void Fill(int output, const std::filesystem::path& file, std::string_view bytes) const;
    /// Flushes the folder of `file` to the disk, so that a rename in it lasts.
    void SyncFolderOf(const std::filesystem::path& file) const;
    /// Moves `from` to the next free name of the copies of `file`, and removes the oldest beyond those kept.
    std::filesystem::path MoveToCopy(const std::filesystem::path& from, const std::filesystem::path& file) const;

    /// Looks at each folder between the root and `file`, and sets aside whatever is in a folder's place. Makes those
    /// that are missing when `make` says so; otherwise false when one is missing, and so the file too.
    bool CheckFolders(const std::filesystem::path& file, bool make) const;
    /// Makes that one folder: it is missing, or what was in its place was set aside.
    void MakeOneFolder(const std::filesystem::path& folder, const std::filesystem::path& file) const;

    /// The fault for that step, or 0.
    int Injected(FileStep step, const std::filesystem::path& file) const;

    std::filesystem::path _root;
    /// Appends come from other threads.
    mutable std::mutex _faultMutex;
    Fault _fault;
};

}  // namespace Engine
