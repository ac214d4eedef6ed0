/*
 * Holds the parsed command line for the studio and the subject code; an option that is not given
 * keeps the default set here.
 */
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Preview {

using Triple = std::array<float, 3>;

/// What the command line asks for; main.cpp says what each means.
struct Options {
    std::vector<std::string> subjects{};
    std::vector<std::string> companions{};
    std::filesystem::path assets;
    std::filesystem::path output = "preview.png";
    std::string size{};
    std::size_t columns = 0;

    // Empty means the scene's own camera, or one usual angle if it has none.
    std::vector<float> angles{};
    float pitch = 15;
    float zoom = 1;
    std::vector<Triple> cameras{};
    // Matched to `cameras` by index.
    std::vector<Triple> looks{};
    std::optional<float> fieldOfView{};

    std::vector<float> seconds{0};
    std::string state{};
    std::string clip{};
    bool runGame = false;

    std::optional<std::tuple<float, float, std::string>> fog{};
    float saturation = 0;
    bool transparent = false;
    bool gizmos = false;
};

}  // namespace Preview
