/*
 * Fills a new runtime with its services, in a real or a virtual variant, and finds the folders of
 * the executable and of the user's data. Each variant provides its own clock, device and address
 * opener, then shares `ProvideCommon` for the rest. The data folder comes from the environment,
 * with the account's password entry as the last resort.
 */
#include "engine/platform/Platform.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SystemClock.h"

namespace Engine {
namespace {

constexpr std::string_view kDataFolderName = "grimvale";

/// Slots are freed in reverse order, so these outlive whatever the game makes.
void ProvideCommon(Runtime& runtime, const PlatformOptions& options) {
    runtime.Provide<Random>(options.seed);
    runtime.Provide<AppInfo>(options.dataFolder, options.assetsFolder).launchAddress = options.launchAddress;
    runtime.Provide<Files>(options.dataFolder);
    runtime.Provide<Reachability>();
    runtime.Provide<AssetLibrary>(options.assetsFolder);
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* const text = std::getenv(name);
    // An unset variable gives an empty path, which is not absolute, so the callers' one test
    // covers both cases.
    return text ? text : "";
}

/// $HOME, or else the account's entry in the password database; empty when neither gives an absolute path.
std::filesystem::path HomeFolder() {
    if (auto home = EnvironmentPath("HOME"); home.is_absolute()) return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // `sysconf` gives -1 when the system suggests no size.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit: the buffer doubles, from 4096 to 8192 and so on,
    // until the call succeeds or fails for another reason.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    // `found` stays null for an account without an entry. `pw_dir` points into `buffer`, so it is
    // copied into a path before that goes.
    std::filesystem::path home = found && found->pw_dir ? found->pw_dir : "";
    return home.is_absolute() ? home : std::filesystem::path();
}

}  // namespace

void ProvideRealPlatform(Runtime& runtime, const PlatformOptions& options) {
    runtime.Provide<Clock, SystemClock>();
    runtime.Provide<Device>(Device::Detect());
    runtime.Provide<AddressOpener>(&AddressOpener::OpenWithSystem);
    ProvideCommon(runtime, options);
}

VirtualClock& ProvideVirtualPlatform(Runtime& runtime, const PlatformOptions& options, DateTime utcStart) {
    VirtualClock& clock = runtime.Provide<Clock, VirtualClock>(utcStart);
    runtime.Provide<Device>();
    runtime.Provide<AddressOpener>();
    ProvideCommon(runtime, options);
    // Has to follow `ProvideCommon`, which provides the `Reachability` that is forced here.
    runtime.Slot<Reachability>().Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    return clock;
}

std::filesystem::path ExecutableFolder() {
    // The kernel's link to the running binary does not depend on the working directory;
    // `read_symlink` throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const auto data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / kDataFolderName;
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) {
        throw std::runtime_error(
            "The data folder cannot be found: HOME is not set and the account has no home folder. Give one with "
            "--data-dir.");
    }
    return home / ".local/share" / kDataFolderName;
}

}  // namespace Engine
