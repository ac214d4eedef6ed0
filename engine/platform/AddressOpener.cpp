#include "engine/platform/AddressOpener.h"

#include <SDL_misc.h>

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"

namespace Engine {
namespace {

/// Addresses also come from downloaded texts, and the system would as readily start a local program.
constexpr std::array<std::string_view, 5> kSchemes = {"https://", "http://", "market://", "itms-apps://", "mailto:"};

/// What the system is given; nothing when the address is refused.
std::optional<std::string> Target(std::string_view address) {
    if (const auto file = Slot<AppInfo>().PackagedFile(address)) return std::filesystem::absolute(*file).string();
    const auto begins = [&](std::string_view scheme) {
        return EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    if (std::ranges::none_of(kSchemes, begins)) return std::nullopt;
    return std::string(address);
}

}  // namespace

bool AddressOpener::OpenWithSystem(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool AddressOpener::Open(std::string_view address) {
    const std::optional<std::string> target = Target(Trim(address));
    if (!target || (_handler && !_handler(*target))) {
        LogWarning(Format("The address \"{0}\" could not be opened.", address));
        return false;
    }
    _opened.emplace_back(address);
    return true;
}

}  // namespace Engine
