/*
 * Makes random ids for effects and loads the assets among which effects are looked up by id.
 */
#include "game/shared/stats/StatEffectSO.h"

#include <fmt/ranges.h>

#include "engine/formats/Crypto.h"

namespace Tarnholt::StatSystem::Effect {

std::string NewGuid() {
    constexpr std::size_t kBytes = 16;
    constexpr std::size_t kVersionByte = 6;
    constexpr std::size_t kVariantByte = 8;
    const std::string random = Engine::RandomBytes(kBytes);
    // Unsigned, so a byte of 0x80 or more prints as two hex digits and not as a negative number.
    std::vector<unsigned char> bytes(random.begin(), random.end());
    // These bits mark it as a random one.
    bytes[kVersionByte] = (bytes[kVersionByte] & 0x0FU) | 0x40U;
    // Sets the top two bits to 10, so 0xFF becomes 0xBF and the fourth group starts with 8, 9, a
    // or b.
    bytes[kVariantByte] = (bytes[kVariantByte] & 0x3FU) | 0x80U;
    const std::string hex = fmt::format("{:02x}", fmt::join(bytes, ""));
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::vector<Engine::Ref<Engine::Asset>> LoadAllAssets() {
    auto& library = Engine::Slot<Engine::AssetLibrary>();
    Engine::Problems unparsed;
    std::vector<Engine::Ref<Engine::Asset>> assets;
    for (const std::string& path : library.AllPaths(unparsed)) {
        try {
            assets.push_back(library.Load<Engine::Asset>(path));
        } catch (const Engine::DataError&) {
            // One asset that fails with a `DataError` does not stop the others from loading; other
            // exceptions pass on to the caller.
            continue;
        }
    }
    return assets;
}

}  // namespace Tarnholt::StatSystem::Effect
