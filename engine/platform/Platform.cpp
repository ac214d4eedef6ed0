#include "engine/platform/Platform.h"

#include <cstdlib>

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
    runtime.Provide<Files>();
    runtime.Provide<Reachability>();
    runtime.Provide<AssetLibrary>(options.assetsFolder);
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* const text = std::getenv(name);
    return text ? text : "";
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
    runtime.Slot<Reachability>().Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    return clock;
}

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultDataFolder() {
    // The XDG rules say to ignore a relative path.
    if (const auto data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / kDataFolderName;
    return std::filesystem::absolute(EnvironmentPath("HOME") / ".local/share" / kDataFolderName);
}

}  // namespace Engine
