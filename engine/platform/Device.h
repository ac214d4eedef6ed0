#pragma once

#include <string>

namespace Engine {

/// What the game runs on: `Slot<Device>()`. The defaults are the virtual platform's; a test may change them.
struct Device {
    /// Asks this machine.
    static Device Detect();

    std::string model = "Virtual device";
    /// The operating system's name and version.
    std::string operatingSystem = "Virtual system 1.0";
    /// The code of the system's language, without a region: "en", "tr".
    std::string language = "en";
    bool isMobile = false;
};

}  // namespace Engine
