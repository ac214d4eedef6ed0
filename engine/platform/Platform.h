#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace Engine {

struct PlatformOptions {
    /// Made when the first file is written.
    std::filesystem::path dataFolder{};
    std::filesystem::path assetsFolder;
    std::uint64_t seed = 1;
    /// The link that the application was started by, if any.
    std::string launchAddress{};
};

/// Hands a new runtime this machine: `Clock`, `Random`, `AssetLibrary`, `AppInfo`, `Device`, `Reachability` and
/// `AddressOpener`. `Files`, `Preferences`, `Http` and `Haptics` are made on first use.
void ProvideRealPlatform(Runtime& runtime, const PlatformOptions& options);

/// The same for tests and playtests: a clock that moves when told to, a fixed device that speaks English, a network
/// that is there until `Reachability::Force` says otherwise, and addresses that are only recorded.
VirtualClock& ProvideVirtualPlatform(Runtime& runtime, const PlatformOptions& options, DateTime utcStart);

/// The shipped assets are in its folder "assets".
std::filesystem::path ExecutableFolder();
/// $XDG_DATA_HOME/grimvale, or ~/.local/share/grimvale: the home is $HOME, or else the account's. Throws
/// `std::runtime_error` when there is no home to be found.
std::filesystem::path DefaultDataFolder();

}  // namespace Engine
