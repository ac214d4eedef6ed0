#pragma once

#include <cstddef>

#include "engine/assets/Reader.h"

namespace Engine {

struct AssetCheckResult {
    std::size_t assetCount = 0;
    Problems problems;
};

/// Loads every asset, builds every scene and template without running them, and runs all checks.
AssetCheckResult CheckAssets();

}  // namespace Engine
