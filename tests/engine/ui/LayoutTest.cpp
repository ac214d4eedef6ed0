/*
 * Checks where rectangles, rows and columns end up in pixels, that controls stay reachable on
 * differently shaped screens, and that a warmed-up interface runs without allocating. Layouts come
 * from JSON and are read back through Edges, whose order is left, bottom, right, top. At the
 * starting screen size of 1080 by 1920 one unit is one pixel, so the numbers can be followed by
 * hand; y counts upwards from the bottom.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Registry.h"
#include "engine/core/Allocations.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LayoutTest : public InterfaceTest {
protected:
    void ShowEveryWidget() {
        std::stringstream json;
        json << std::ifstream(Testing::TestData("ui/EveryWidget.json")).rdbuf();
        // The file is spawned directly instead of through Show, so root has to be set here for Get
        // and Edges to find anything.
        root = world.Spawn(json.str());
        world.Step();
    }
};

TEST_F(LayoutTest, RectanglesHangFromTheirAnchorsOnAnyScreen) {
    Show(
        R"({"name": "Corner", "components": {"Rect": {"anchor": "top-right", "position": [-20, -40], "size": [200, 100]}}},
            {"name": "Strip", "components": {"Rect": {"anchor": "stretch-bottom", "margin": [10, 0, 30, 50], "size": [0, 80]}}},
            {"name": "Turned", "rotation": [0, 0, 90], "scale": 2, "components": {"Rect": {"size": [100, 20]}}})");
    // The position is measured from the screen's top right corner to the rectangle's own: 1080 -
    // 20 = 1060 and 1920 - 40 = 1880, then 200 by 100 back from there.
    EXPECT_THAT(Edges("Corner"), ElementsAre(860, 1780, 1060, 1880));
    // The margin's 10 is kept at the left, its 30 at the right and its 50 at the bottom.
    EXPECT_THAT(Edges("Strip"), ElementsAre(10, 50, 1050, 130));
    // Scale 2 makes it 200 by 40, and the quarter turn swaps these around the centre at (540,
    // 960).
    EXPECT_THAT(Edges("Turned"), ElementsAre(520, 860, 560, 1060));

    // The height allows half the reference scale and the width would allow more; the smaller one
    // counts. The corner's 20 and 40 units become 10 and 20 pixels, while the strip still spans
    // the whole width.
    Slot<Screen>().SetSize({1700, 960});
    world.Step();
    EXPECT_THAT(Edges("Corner"), ElementsAre(1590, 890, 1690, 940));
    EXPECT_THAT(Edges("Strip"), ElementsAre(5, 25, 1685, 65));
}

TEST_F(LayoutTest, ObjectAndAnchoredPositionFollowEachOther) {
    Show(R"({"name": "Box", "components": {"Rect": {"anchor": "bottom-left", "size": [10, 10]}}},
            {"name": "Holder", "components": {"Rect": {"position": [100, 0], "size": [200, 200]}}})");
    const auto rect = Get<AnchoredRect>("Box");
    rect->Owner().SetPosition({300, 400, 0});
    world.Step();
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(300, 400));

    // Setting the field through its description takes the same path as data; the object has
    // followed by the next frame.
    DescriptionOf(*rect).FindField("position")->Set(rect.Get(), ToValue(Vec2(7, 9)));
    world.Step();
    EXPECT_EQ(rect->Owner().Position(), Vec3(7, 9, 0));

    rect->Owner().SetParent(root->Find("Holder"));
    world.Step();
    EXPECT_EQ(rect->Owner().Position(), Vec3(7, 9, 0));
    rect->SetAnchoredPosition({0, 0});
    // No frame runs in between, so the setter moves the object at once. Holder is centred at (640,
    // 960) and 200 wide and high, which puts its bottom left corner at (540, 860).
    EXPECT_EQ(rect->Owner().Position(), Vec3(540, 860, 0));
}

TEST_F(LayoutTest, NestedStacksSettleInOneFrame) {
    Show(R"({"name": "List", "components": {"Rect": {"anchor": "top-left", "size": [500, 0]},
                 "Column": {"padding": 10, "spacing": 20, "stretch": true, "fitHeight": true}},
             "children": [
                 {"name": "Hidden", "active": false, "components": {"Rect": {"size": [0, 999]}}},
                 {"name": "Line", "components": {"Rect": {}, "Row": {"spacing": 30, "align": "bottom", "fitHeight": true}},
                  "children": [{"name": "Icon", "components": {"Rect": {"size": [50, 100]}}},
                               {"name": "Rest", "components": {"Rect": {"size": [0, 40], "grow": 1}}}]},
                 {"name": "Words", "components": {"Rect": {},
                  "Text": {"text": "Too many words for one line of it", "fitHeight": true}}}]})");
    // The padding of 10 leaves the column 480 wide, from 10 to 490. The icon sets the row's height
    // of 100; after it and a gap of 30, Rest grows from 90 to 490. The hidden child takes neither
    // room nor spacing.
    EXPECT_THAT(Edges("Icon"), ElementsAre(10, 1810, 60, 1910));
    EXPECT_THAT(Edges("Rest"), ElementsAre(90, 1810, 490, 1850));
    EXPECT_THAT(Edges("Words"), ElementsAre(10, 1682, 490, 1790));
    EXPECT_THAT(Edges("List"), ElementsAre(0, 1672, 500, 1920));

    root->Find("Hidden")->SetActive(true);
    // Read without running a frame, so the layout has to be brought up to date on demand. The last
    // 50 is half the line's height, as its position refers to its middle.
    EXPECT_FLOAT_EQ(Get<AnchoredRect>("Line")->AnchoredPosition().y, -(10 + 999 + 20 + 50));
}

TEST_F(LayoutTest, EveryControlStaysWithinReachOnEveryShapeOfScreen) {
    ShowEveryWidget();
    for (const PixelSize size : {PixelSize{1, 1}, {360, 840}, {540, 960}, {800, 800}, {1280, 720}}) {
        Slot<Screen>().SetSize(size);
        world.Step();
        // On a single pixel nothing can fit; that size only has to be survived, and the sizes
        // after it must recover from it.
        if (size.width == 1) continue;
        const auto [left, bottom, right, top] = Edges("Panel");
        EXPECT_TRUE(left >= 0 && bottom >= 0 && right <= size.width && top <= size.height) << size.width;
        for (const auto* name : {"CloseButton", "Slider", "Toggle", "TextField", "VideoButton", "Play"}) {
            EXPECT_TRUE(Slot<Interface>().TouchPointOf(*root->Find(name))) << name << " at " << size.width;
        }
    }
}

TEST_F(LayoutTest, ATypicalFrameAllocatesNothing) {
    ShowEveryWidget();
    const auto counter = Get<Text>("Coins");
    Press(*Slot<Interface>().TouchPointOf(*root->Find("Viewport")));
    world.Step(2);

    const auto round = [&] {
        for (int frame = 0; frame < 20; ++frame) {
            counter->SetNumber(frame * 977);
            Move(kCenter + Vec2(0, frame * 10));
            EXPECT_TRUE(Slot<Interface>().IsOver(kCenter));
        }
    };
    // The first time that two digits meet, the font library measures them.
    round();
    const auto before = AllocationCount();
    // The second round repeats the same numbers and finger positions, so nothing new is left to
    // measure or store.
    round();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(LayoutTest, MistakesInDataAreNamed) {
    for (const auto& [components, expected] : std::initializer_list<std::pair<std::string, std::string>>{
             {R"("Rect": {"anchor": "middle"})", "Rect.anchor"},
             {R"("Rect": {"margin": [1, 2, 3]})", "Rect.margin"},
             {R"("Text": {"style": "huge"})", "Text.style"},
             {R"("Text": {"font": {"file": "Nowhere.otf"}})", "Nowhere.otf"},
             {R"("Image": {"color": "lime/x"})", "Image.color"},
             {R"("Image": {"sprite": {"file": "ui/Fonts.json"}})", "not a picture"},
             {R"("Button": {"onClick": "Button.Explode"})", "Explode"}}) {
        EXPECT_THAT([&] { world.Spawn(R"({"components": {)" + components + "}}"); },
                    ::testing::ThrowsMessage<DataError>(HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace Engine
