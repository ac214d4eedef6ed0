/*
 * Holds the application's folders and maps packaged addresses to paths below the packaged one.
 */
#include "engine/platform/AppInfo.h"

namespace Engine {

AppInfo::AppInfo(std::filesystem::path data, std::filesystem::path packaged)
    : version(GRIMVALE_VERSION), dataFolder(std::move(data)), packagedFolder(std::move(packaged)) {}

std::optional<std::filesystem::path> AppInfo::PackagedFile(std::string_view address) const {
    if (!address.starts_with(kPackagedScheme) || address.find('\0') != std::string_view::npos) return std::nullopt;
    address.remove_prefix(kPackagedScheme.size());
    // Normalised before the check below, so that "web/../../x" becomes "../x" and is refused;
    // "web/a.md?x#y" becomes "web/a.md".
    const auto file = std::filesystem::path(address.substr(0, address.find_first_of("?#"))).lexically_normal();
    if (file.empty() || file.is_absolute() || *file.begin() == "..") return std::nullopt;
    return packagedFolder / file;
}

}  // namespace Engine
