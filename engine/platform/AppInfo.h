#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

/// Who the application is and where its files are: `Slot<AppInfo>()`. A test may change any of it.
struct AppInfo {
    /// Begins the address of a file that ships with the game: "packaged://web/privacy.md" is assets/web/privacy.md.
    static constexpr std::string_view kPackagedScheme = "packaged://";

    AppInfo(std::filesystem::path data, std::filesystem::path packaged);

    /// The file that a packaged address names; nothing for any other address, or one that leads out of the folder.
    std::optional<std::filesystem::path> PackagedFile(std::string_view address) const;

    std::string id = "com.quorvanegames.grimvale";
    std::string productName = "Grimvale";
    std::string version;
    /// Running within an editing tool, where some vendor SDKs cannot start. No shipped program sets it.
    bool isEditor = false;
    /// The link that the application was started by; empty when there was none.
    std::string launchAddress;
    /// What is kept between launches.
    std::filesystem::path dataFolder;
    /// What ships with the game, read only: the assets folder.
    std::filesystem::path packagedFolder;

    /// A link that reached the application while it was running.
    Event<std::string> DeepLinkActivated;
};

}  // namespace Engine
