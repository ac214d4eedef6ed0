#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Game {

enum class IndicatorType : std::uint8_t { BOX, ARROW };

/// One arrow on the interface. Unturned, it points to the right.
class Indicator : public Engine::Component {
public:
    static void Describe(Engine::Fields<Indicator>& fields);

    void Activate(bool value) const { Owner().SetActive(value); }
    bool Active() const { return Owner().IsActive(); }
    IndicatorType Type() const { return _indicatorType; }

    void SetImageColor(const Engine::Color& color) const;
    void SetImageSprite(const Engine::Ref<Engine::Sprite>& sprite) const;
    /// In whole metres; nothing for a negative distance.
    void SetDistanceText(float value) const;
    void SetTextRotation(const Engine::Quat& rotation) const;

    /// A target holds it, so it is not free even while it is hidden.
    bool isBound = false;

private:
    IndicatorType _indicatorType = IndicatorType::ARROW;
    Engine::Ref<Engine::Text> _distanceText;
    Engine::Ref<Engine::Image> _indicatorImage;
};

}  // namespace Game
