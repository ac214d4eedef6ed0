/*
 * Describes the Linux machine from its DMI product name, uname and the locale variables, with a
 * fallback for each.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Text.h"

namespace Engine {
namespace {

std::string Model() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string line;
    std::getline(file, line);
    // A file that cannot be opened leaves the line empty, which also gives "PC".
    return IsBlank(line) ? "PC" : std::string(Trim(line));
}

std::string OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + ' ' + names.release + ' ' + names.machine;
}

std::string Language() {
    // In the order of precedence that POSIX gives them; a blank one counts as unset.
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const setting = std::getenv(variable);
        if (!setting || IsBlank(setting)) continue;
        const std::string_view locale = setting;
        // "tr_TR.UTF-8" gives "tr"; without a separator the whole setting is kept.
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        // These name no language, so later variables are not consulted.
        if (code == "C" || code == "POSIX") break;
        return ToLower(code);
    }
    return "en";
}

}  // namespace

Device Device::Detect() {
    return {.model = Model(), .operatingSystem = OperatingSystem(), .language = Language(), .isMobile = false};
}

}  // namespace Engine
