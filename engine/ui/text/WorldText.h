#pragma once

#include "engine/ui/text/Text.h"

namespace Engine {

/// A text at its object's place in the world, outside any canvas. It always faces the camera, in front of the scenery.
class WorldText : public Text {
public:
    static void Describe(Fields<WorldText>& fields);

    /// The size of its type, in metres, with its object's scale.
    float WorldHeight() const { return _height * Owner().WorldPose().scale.y; }
    /// Draws it centred on a screen point, where its type is so many pixels high.
    void DrawAt(Painter& painter, Vec2 screenPoint, float pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _height = 0.25F;
    // Of its type on the screen, in interface units, however far or near it is.
    float _minSize = 0;
    float _maxSize = 160;
};

}  // namespace Engine
