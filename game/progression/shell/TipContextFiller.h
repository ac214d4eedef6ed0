#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Game {

/// Shows one of its tips, drawn anew each time it appears.
class TipContextFiller : public Engine::Component {
public:
    static void Describe(Engine::Fields<TipContextFiller>& fields);

private:
    void OnEnable() override { FillTipContext(); }
    void Check(const Engine::Reader& reader) override;
    void FillTipContext();

    std::vector<std::string> _contexts;
    Engine::Ref<Engine::Text> _tipText;
};

}  // namespace Game
