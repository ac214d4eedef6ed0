#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// The root of a tree of widgets. It covers the whole screen wherever its object stands, and owns that object's pose.
class Canvas : public Widget {
public:
    /// Always fits: a screen of another shape makes the canvas wider or taller than this, never smaller.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);
    /// Pixels to an interface unit.
    static float ScaleFactor();
    /// The screen in interface units, around its centre.
    static Area FullBounds();

    /// Higher ones are in front; among equals, the one enabled last is.
    int SortOrder() const { return _sortOrder; }
    /// It takes touches while the application is paused, as an ad's must.
    bool RunsWhilePaused() const { return _runsWhilePaused; }

    /// Puts its object at the screen's centre, at the screen's scale.
    void FitToScreen();

private:
    void OnBuilt() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    int _sortOrder = 0;
    bool _runsWhilePaused = false;
};

}  // namespace Engine
