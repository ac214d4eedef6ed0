#pragma once

#include <filesystem>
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

enum class FileStep { Read, Open, Write, Sync, Rename, SyncFolder, Remove };

/// The way to every file that is kept between launches: `Slot<Files>()`. Each failure throws `FileError`.
class Files {
public:
    /// Gives the `errno` with which a step on a file is to fail, or 0 to let it go ahead.
    using Fault = Callback<int(FileStep, const std::filesystem::path&)>;

    static constexpr std::string_view kDamagedSuffix = ".damaged";

    bool Exists(const std::filesystem::path& file) const;
    /// Nothing when there is no such file; one that is there but cannot be read is a failure.
    std::optional<std::string> Read(const std::filesystem::path& file) const;

    /// Replaces the file, making its folder if need be. After a crash or a failure it is wholly old or wholly new, and
    /// only a failure of the last step, `SyncFolder`, leaves it new. What writes to it that a crash cut short left
    /// beside it goes once it is a minute old.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;
    /// Replaces `to`.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    /// False when there was no such file.
    bool Remove(const std::filesystem::path& file) const;
    /// Moves a file that cannot be understood to its name + ".damaged", so that the next write does not destroy it.
    std::filesystem::path SetAside(const std::filesystem::path& file) const;

    // For tests. A fault lasts until it is replaced; `SetFault({})` ends it.
    void SetFault(Fault fault) { _fault = std::move(fault); }
    /// That step fails on every file, as on a full disk.
    void FailAt(FileStep step);

private:
    template <class Call>
    auto Attempt(FileStep step, const std::filesystem::path& file, Call call) const;

    Fault _fault;
};

}  // namespace Engine
