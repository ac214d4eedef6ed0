#pragma once

#include "engine/assets/Asset.h"

namespace Tarnholt::StatSystem::StatType {

/// A kind of stat. Two kinds are the same when they are the same asset.
class StatTypeSO : public Engine::Asset {};

}  // namespace Tarnholt::StatSystem::StatType
