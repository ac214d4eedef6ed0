#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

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
        case FileStep::Append: return "add to";
    }
    return "use";
}

[[noreturn]] void Fail(FileStep step, const path& file, int error) {
    throw FileError(
        fmt::format("Could not {} {}: {}", Doing(step), file.string(), std::system_category().message(error)));
}

/// What a file system entry is, for an error line.
std::string_view KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void FailNotAFile(FileStep step, const path& file, mode_t mode) {
    throw FileError(fmt::format("Could not {} {}: it is {}, not a file", Doing(step), file.string(), KindOf(mode)));
}

/// Nothing when there is nothing at that place; never follows a link.
std::optional<struct stat> StatusOf(FileStep step, const path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0) return status;
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail(step, file, errno);
}

/// A write replaces a regular file only, so that a link, a folder or a device in its place is left as it is.
void CheckPlace(FileStep step, const path& file) {
    if (const auto status = StatusOf(step, file); status && !S_ISREG(status->st_mode)) {
        FailNotAFile(step, file, status->st_mode);
    }
}

/// The same folder, without a trailing separator or "." and ".." that need not be there.
path Normal(const path& folder) {
    path normal = folder.lexically_normal();
    if (normal.has_relative_path() && normal.filename().empty()) normal = normal.parent_path();
    return normal;
}

/// The names between the root and the file, the file's own included; nothing when it is not below the root.
std::vector<path> NamesBelow(const path& root, const path& file) {
    if (root.empty()) return {};
    const path normal = Normal(file);
    const auto [inRoot, inFile] = std::mismatch(root.begin(), root.end(), normal.begin(), normal.end());
    if (inRoot != root.end()) return {};
    std::vector<path> names(inFile, normal.end());
    if (!names.empty() && names.front() == "..") return {};
    return names;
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

void MakeFolderOf(const path& file) {
    std::error_code error;
    std::filesystem::create_directories(FolderOf(file), error);
    if (error) Fail(FileStep::Open, file, error.value());
}

/// The numbers of the copies of the file that were set aside, oldest first.
std::vector<unsigned> CopiesOf(const path& file) {
    const std::string prefix = file.filename().string() + std::string(Files::kDamagedSuffix);
    std::vector<unsigned> numbers;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        unsigned number = 0;
        const char* const last = name.data() + name.size();
        if (const auto [end, failure] = std::from_chars(name.data() + prefix.size(), last, number);
            failure == std::errc() && end == last) {
            numbers.push_back(number);
        }
    }
    std::ranges::sort(numbers);
    return numbers;
}

path CopyNamed(const path& file, unsigned number) {
    path copy = file;
    copy += fmt::format("{}{}", Files::kDamagedSuffix, number);
    return copy;
}

/// Renames unless something is at `to` already: 0, or the `errno` of the failure, `EEXIST` when something is.
int RenameIfFree(const path& from, const path& to) {
    while (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EINTR) continue;
        if (errno != EINVAL) return errno;
        // A file system that cannot refuse to replace: close enough, as only the game numbers its copies.
        std::error_code ignored;
        if (std::filesystem::symlink_status(to, ignored).type() != std::filesystem::file_type::not_found) return EEXIST;
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    return 0;
}

}  // namespace

/// Makes one system call, again if a signal cuts it short, and gives its result unless that says it failed.
template <class Call>
auto Files::Attempt(FileStep step, const path& file, Call call) const {
    if (const int error = Injected(step, file)) Fail(step, file, error);
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) Fail(step, file, errno);
    }
}

Files::Files(path root) : _root(root.empty() ? path() : Normal(root)) {
    // Without this, a write past the limit would end the process, with nothing saved and nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Files::CheckFolders(const path& file, bool make) const {
    const std::vector<path> names = NamesBelow(_root, file);
    if (names.size() < 2) return true;
    if (make) MakeFolderOf(_root / "file");
    path folder = _root;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        folder /= names[i];
        const std::optional<struct stat> status = StatusOf(FileStep::Open, folder);
        if (status && S_ISDIR(status->st_mode)) continue;
        if (status) {
            const path kept = MoveToCopy(folder, folder);
            LogWarning(fmt::format("{} is {}, not a folder: it is kept as {}, and the folder is made afresh.",
                                   folder.string(), KindOf(status->st_mode), kept.string()));
        } else if (!make) {
            return false;
        }
        MakeOneFolder(folder, file);
    }
    return true;
}

void Files::MakeOneFolder(const path& folder, const path& file) const {
    if (mkdir(folder.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) == 0) return;
    const int error = errno;
    // Another game over the folder may have made it first; anything else that came in its meantime is refused.
    if (const auto status = StatusOf(FileStep::Open, folder); error == EEXIST && status && S_ISDIR(status->st_mode)) {
        return;
    }
    Fail(FileStep::Open, file, error);
}

void Files::MakeFolder(const path& folder) const {
    if (NamesBelow(_root, folder).empty()) return MakeFolderOf(folder / "file");
    CheckFolders(folder / "file", true);
}

bool Files::Exists(const path& file) const {
    try {
        if (!CheckFolders(file, false)) return false;
    } catch (const FileError& error) {
        LogWarning(error.what());
        return false;
    }
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> Files::Read(const path& file, std::size_t maxBytes) const {
    if (const int error = Injected(FileStep::Read, file)) Fail(FileStep::Read, file, error);
    if (!CheckFolders(file, false)) return std::nullopt;
    // Looked at before it is opened, as opening a device or a pipe may do something or wait.
    const std::optional<struct stat> found = StatusOf(FileStep::Read, file);
    if (!found) return std::nullopt;
    if (!S_ISREG(found->st_mode)) FailNotAFile(FileStep::Read, file, found->st_mode);

    const Descriptor input(Attempt(FileStep::Read, file, [&] {
        return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    }));
    struct stat status {};
    Attempt(FileStep::Read, file, [&] { return fstat(input, &status); });
    if (!S_ISREG(status.st_mode)) FailNotAFile(FileStep::Read, file, status.st_mode);
    const auto tooLarge = [&] {
        throw FileTooLarge(
            fmt::format("Could not read {}: it holds more than the {} bytes that it may", file.string(), maxBytes));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) tooLarge();

    std::string bytes;
    try {
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        std::array<char, kReadChunk> chunk{};
        // It may have grown since.
        while (const auto count =
                   Attempt(FileStep::Read, file, [&] { return read(input, chunk.data(), chunk.size()); })) {
            if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) tooLarge();
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
    } catch (const std::bad_alloc&) {
        throw FileError(fmt::format("Could not read {}: there is not enough memory", file.string()));
    }
    return bytes;
}

template <class Use>
auto Files::WithTemporary(const path& file, int flags, Use use) const {
    MakeFolderOf(file);
    // A name of its own, so that two running games cannot write into the same temporary file.
    std::string temporary;
    const int descriptor = Attempt(FileStep::Open, file, [&] {
        temporary = file.string() + std::string(kTemporaryMark) + std::string(kUnique);
        return mkostemp(temporary.data(), O_CLOEXEC | flags);
    });
    try {
        return use(temporary, descriptor);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Files::Fill(int output, const path& file, std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto count = Attempt(FileStep::Write, file, [&] { return write(output, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    Attempt(FileStep::Sync, file, [&] { return fsync(output); });
}

void Files::Write(const path& file, std::string_view bytes) const {
    CheckFolders(file, true);
    CheckPlace(FileStep::Rename, file);
    WithTemporary(file, 0, [&](const std::string& temporary, int descriptor) {
        const Descriptor output(descriptor);
        Fill(output, file, bytes);
        Rename(temporary, file);
    });
    RemoveAbandoned(file);
}

AppendingFile Files::Begin(const path& file) const {
    CheckFolders(file, true);
    CheckPlace(FileStep::Rename, file);
    AppendingFile appending = WithTemporary(file, O_APPEND, [&](const std::string& temporary, int descriptor) {
        AppendingFile opened(*this, file, descriptor);
        Rename(temporary, file);
        return opened;
    });
    RemoveAbandoned(file);
    return appending;
}

void Files::Rename(const path& from, const path& to) const {
    Attempt(FileStep::Rename, to, [&] { return std::rename(from.c_str(), to.c_str()); });
    SyncFolderOf(to);
}

void Files::SyncFolderOf(const path& file) const {
    const path folderPath = FolderOf(file);
    const Descriptor folder(Attempt(FileStep::SyncFolder, file,
                                    [&] { return open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    Attempt(FileStep::SyncFolder, file, [&] { return fsync(folder); });
}

bool Files::Remove(const path& file) const {
    if (!CheckFolders(file, false)) return false;
    bool removed = false;
    Attempt(FileStep::Remove, file, [&] {
        removed = unlink(file.c_str()) == 0;
        return removed || errno == ENOENT ? 0 : -1;
    });
    return removed;
}

std::optional<path> Files::SetAside(const path& file) const {
    if (!CheckFolders(file, false) || !StatusOf(FileStep::Rename, file)) return std::nullopt;
    return MoveToCopy(file, file);
}

std::optional<path> Files::KeepCopy(const path& file, std::size_t maxBytes) const {
    const std::optional<std::string> bytes = Read(file, maxBytes);
    if (!bytes) return std::nullopt;
    return Keep(file, *bytes);
}

path Files::Keep(const path& file, std::string_view bytes) const {
    CheckFolders(file, true);
    return WithTemporary(file, 0, [&](const std::string& temporary, int descriptor) {
        const Descriptor output(descriptor);
        Fill(output, file, bytes);
        return MoveToCopy(temporary, file);
    });
}

path Files::MoveToCopy(const path& from, const path& file) const {
    if (const int error = Injected(FileStep::Rename, file)) Fail(FileStep::Rename, file, error);
    std::vector<unsigned> copies = CopiesOf(file);
    unsigned number = copies.empty() ? 1 : copies.back() + 1;
    path copy = CopyNamed(file, number);
    // Another game over the same folder may take a number first.
    for (int error = 0; (error = RenameIfFree(from, copy)) != 0; copy = CopyNamed(file, ++number)) {
        if (error != EEXIST) Fail(FileStep::Rename, file, error);
    }
    SyncFolderOf(file);

    // Only tidies up, so a failure is no matter.
    copies.push_back(number);
    std::error_code ignored;
    for (std::size_t i = 0; i + kKeptCopies < copies.size(); ++i)
        std::filesystem::remove(CopyNamed(file, copies[i]), ignored);
    return copy;
}

void Files::SetFault(Fault fault) {
    const std::scoped_lock lock(_faultMutex);
    _fault = std::move(fault);
}

int Files::Injected(FileStep step, const path& file) const {
    Fault fault;
    {
        const std::scoped_lock lock(_faultMutex);
        fault = _fault;
    }
    return fault(step, file);
}

void Files::FailAt(FileStep step) {
    SetFault([step](FileStep current, const path&) { return current == step ? ENOSPC : 0; });
}

AppendingFile::AppendingFile(const Files& files, path file, int descriptor)
    : _files(&files), _file(std::move(file)), _descriptor(descriptor) {}

AppendingFile::AppendingFile(AppendingFile&& other) noexcept
    : _files(other._files), _file(std::move(other._file)), _descriptor(std::exchange(other._descriptor, -1)) {}

AppendingFile& AppendingFile::operator=(AppendingFile&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) close(_descriptor);
        _files = other._files;
        _file = std::move(other._file);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

AppendingFile::~AppendingFile() {
    if (_descriptor >= 0) close(_descriptor);
}

void AppendingFile::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count =
            _files->Attempt(FileStep::Append, _file, [&] { return write(_descriptor, bytes.data(), bytes.size()); });
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace Engine
