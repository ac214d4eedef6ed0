#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Game {

/// One stat of a gun: its icon, name and value, and what the next upgrade adds.
class StatTextBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatTextBar>& fields);

    /// `endString` is the value's unit.
    void SetupText(const Engine::Ref<Engine::Sprite>& statIMG, std::string_view statName, float statValue,
                   std::string_view endString = {}) const;
    /// A gain of 0 shows as nothing.
    void SetupNextStatText(float statValue, std::string_view endString = {}) const;
    void NextUpdateStatus(bool isActive) const;

private:
    Engine::Ref<Engine::Image> _statIMG;
    Engine::Ref<Engine::Text> _statNameText;
    Engine::Ref<Engine::Text> _statValue;
    Engine::Ref<Engine::Text> _nextStatValue;
};

}  // namespace Game
