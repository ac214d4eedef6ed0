#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace QuorvaneGames::VaultraModule {

/// The settings of the encrypted stores.
class VaultraConfig final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<VaultraConfig>& fields);

    /// 100 ASCII letters and digits. Changing it makes every stored blob unreadable.
    std::string KEY_PHRASE;

private:
    void OnLoad(const Engine::Reader& reader) override;
};

}  // namespace QuorvaneGames::VaultraModule
