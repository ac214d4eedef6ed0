#pragma once

#include "engine/render/Roster.h"
#include "engine/render/View.h"

namespace Engine {

/// Looks along its object's z axis. Screen points are pixels from the bottom left, with z the depth in metres.
class Camera : public Rostered<Camera> {
public:
    static void Describe(Fields<Camera>& fields);
    /// The one that is drawn: of those enabled, the last with the highest priority. Empty when there is none.
    static Ref<Camera> Main();

    /// A point behind the camera has a negative depth, and lies mirrored through the screen's centre.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The tangents of half the horizontal and half the vertical angle on the screen as it is now.
    Vec2 Tangents() const;
    View CurrentView() const;

    /// The vertical angle on a 9:16 screen. A narrower screen sees as wide and higher; a wider one sees as high and
    /// wider, up to where the edges would look stretched.
    float fieldOfView = 60;
    float nearClip = 0.1F;
    float farClip = 400;
    int priority = 0;

private:
    void Check(const Reader& reader) override;
};

}  // namespace Engine
