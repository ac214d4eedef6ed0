#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Engine {
namespace {

using std::filesystem::path;

constexpr std::size_t kReadChunk = 16384;
/// A write's temporary file is the file's name, this mark and as many unique characters as the template has X's.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUnique = "XXXXXX";
/// A running program renames its temporary file within the write: one that is older was left by a crash or a kill.
constexpr auto kAbandoned = std::chrono::minutes(1);

/// Closes a file when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    ~Descriptor() { close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return _number; }

private:
    int _number;
};

std::string_view Doing(FileStep step) {
    switch (step) {
        case FileStep::Read: return "read";
        case FileStep::Open: return "create";
        case FileStep::Write: return "write";
        case FileStep::Sync: return "flush";
        case FileStep::Rename: return "replace";
        case FileStep::SyncFolder: return "flush the folder of";
        case FileStep::Remove: return "remove";
    }
    return "use";
}

[[noreturn]] void Fail(FileStep step, const path& file, int error) {
    throw FileError(
        fmt::format("Could not {} {}: {}", Doing(step), file.string(), std::system_category().message(error)));
}

path FolderOf(const path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// Removes what writes to the file that were cut short left beside it. Only tidies up, so a failure is no matter.
void RemoveAbandoned(const path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kUnique.size()) continue;
        std::error_code ignored;
        const auto written = entry->last_write_time(ignored);
        if (!ignored && now - written > kAbandoned) std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace

/// Makes one system call, again if a signal cuts it short, and gives its result unless that says it failed.
template <class Call>
auto Files::Attempt(FileStep step, const path& file, Call call) const {
    if (const int error = _fault(step, file)) Fail(step, file, error);
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(step, file, errno);
    }
}

bool Files::Exists(const path& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::optional<std::string> Files::Read(const path& file) const {
    if (access(file.c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    const Descriptor input(Attempt(FileStep::Read, file, [&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string bytes;
    std::array<char, kReadChunk> chunk{};
    while (const auto count = Attempt(FileStep::Read, file, [&] { return read(input, chunk.data(), chunk.size()); })) {
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void Files::Write(const path& file, std::string_view bytes) const {
    std::error_code error;
    std::filesystem::create_directories(FolderOf(file), error);
    if (error) Fail(FileStep::Open, file, error.value());

    // A name of its own, so that two running games cannot write into the same temporary file.
    std::string temporary;
    const Descriptor output(Attempt(FileStep::Open, file, [&] {
        temporary = file.string() + std::string(kTemporaryMark) + std::string(kUnique);
        return mkostemp(temporary.data(), O_CLOEXEC);
    }));
    try {
        while (!bytes.empty()) {
            const auto count =
                Attempt(FileStep::Write, file, [&] { return write(output, bytes.data(), bytes.size()); });
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        Attempt(FileStep::Sync, file, [&] { return fsync(output); });
        Rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    RemoveAbandoned(file);
}

void Files::Rename(const path& from, const path& to) const {
    Attempt(FileStep::Rename, to, [&] { return std::rename(from.c_str(), to.c_str()); });
    const path folderPath = FolderOf(to);
    const Descriptor folder(Attempt(FileStep::SyncFolder, to,
                                    [&] { return open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    Attempt(FileStep::SyncFolder, to, [&] { return fsync(folder); });
}

bool Files::Remove(const path& file) const {
    bool removed = false;
    Attempt(FileStep::Remove, file, [&] {
        removed = unlink(file.c_str()) == 0;
        return removed || errno == ENOENT ? 0 : -1;
    });
    return removed;
}

path Files::SetAside(const path& file) const {
    path kept = file;
    kept += kDamagedSuffix;
    Rename(file, kept);
    return kept;
}

void Files::FailAt(FileStep step) {
    SetFault([step](FileStep current, const path&) { return current == step ? ENOSPC : 0; });
}

}  // namespace Engine
