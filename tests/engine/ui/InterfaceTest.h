#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "tests/support/World.h"

namespace Engine {

/// Starts at the reference size, where a unit is a pixel.
class InterfaceTest : public ::testing::Test {
protected:
    InterfaceTest() { Slot<Screen>().SetSize({1080, 1920}); }

    /// Makes a canvas with these children, and runs a frame.
    void Show(const std::string& children, const std::string& canvas = "{}") {
        root = world.Spawn(R"({"components": {"Canvas": )" + canvas + R"(}, "children": [)" + children + "]}");
        world.Step();
    }

    template <class T>
    Ref<T> Get(std::string_view path) const {
        return root->Find(path)->GetComponent<T>();
    }

    /// Left, bottom, right and top, in whole pixels.
    std::array<long, 4> Edges(std::string_view path) const {
        const Area area = PlacementOf(*root->Find(path)).Apply(BoundsOf(*root->Find(path)));
        return {std::lround(area.min.x), std::lround(area.min.y), std::lround(area.max.x), std::lround(area.max.y)};
    }

    void Tap(Vec2 point) {
        Slot<Input>().Tap(point);
        world.Step(2);
    }
    void Press(Vec2 point) {
        Slot<Input>().PressFinger(point);
        world.Step();
    }
    void Move(Vec2 point) {
        Slot<Input>().MoveFinger(point);
        world.Step();
    }
    void Release() {
        Slot<Input>().ReleaseFinger();
        world.Step();
    }

    static constexpr Vec2 kCenter{540, 960};

    Testing::World world;
    Ref<SceneObject> root;
};

}  // namespace Engine
