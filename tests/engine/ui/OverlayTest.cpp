/*
 * Draws interfaces and world text into a picture and checks single pixels or the extent of what is
 * red. The screen is a quarter of the reference size, so 400 units cover 100 pixels, and y counts
 * upwards from the bottom. Show adds a canvas without removing the one before it, so tests that
 * call it twice draw both.
 */
#include "engine/render/Drawing.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};

/// Draws at a quarter of the reference size; without a camera, on black.
class OverlayTest : public InterfaceTest {
protected:
    OverlayTest() { Slot<Screen>().SetSize({270, 480}); }

    /// The area around all pixels that are mostly red.
    static Area RedArea() {
        const Picture picture = Slot<Drawing>().Capture();
        // Starting from an inverted area lets the first red pixel set both corners; without one
        // the area stays empty. The maximum is exclusive, so a single pixel has size 1.
        Area area{Vec2(INFINITY), Vec2(0)};
        for (int y = 0; y < picture.Size().height; ++y) {
            for (int x = 0; x < picture.Size().width; ++x) {
                // White and blue have no more red than green, so shapes in those colours can lie
                // in the picture without being counted.
                if (picture.At(x, y).r - picture.At(x, y).g < 0.5F) continue;
                area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x + 1, y + 1))};
            }
        }
        return area;
    }
};

TEST_F(OverlayTest, ImagesAreFilledFadedClippedAndSliced) {
    Show(R"(
        {"components": {"Rect": {"anchor": "bottom-left", "size": [400, 400]}, "Image": {"color": "#ff0000", "fill": 0.5}}},
        {"components": {"Rect": {"anchor": "top-left", "size": [400, 400]}, "CanvasGroup": {"alpha": 0.5}, "Clip": {}},
         "children": [{"components": {"Rect": {"size": [800, 800]}, "Image": {}}}]},
        {"components": {"Rect": {"size": [800, 400]}, "Image": {"sprite": "ui/sprites/Rounded.svg", "color": "#ff0000"}}},
        {"components": {"Rect": {"anchor": "bottom-right", "size": [400, 400]}, "Image": {"fill": 0.25, "fillFrom": "Radial"}}})");
    const Picture picture = Slot<Drawing>().Capture();
    // Half of the 100 pixels are filled, so the edge lies at x = 50, between the two samples.
    EXPECT_EQ(picture.At(48, 50), kRed);
    EXPECT_EQ(picture.At(52, 50), kBlack);
    // White at half opacity over black gives 0.5. The clip ends at x = 100, although the child is
    // twice as wide.
    EXPECT_NEAR(picture.At(98, 400).g, 0.5, 0.01);
    EXPECT_EQ(picture.At(102, 400), kBlack);
    // The sprite covers x from 35 to 235 and y from 190 to 290. Its corner pixel is empty, yet ten
    // pixels along the bottom edge is already solid.
    EXPECT_EQ(picture.At(35, 190), kBlack) << "the corner is round";
    EXPECT_EQ(picture.At(45, 191), kRed) << "and is not stretched";
    // The centre is (220, 50): a quarter of the turn fills only the part to the upper right, so
    // the samples just below and just left of it stay black.
    EXPECT_EQ(picture.At(265, 55), kWhite);
    EXPECT_EQ(picture.At(265, 45), kBlack);
    EXPECT_EQ(picture.At(215, 95), kBlack);
}

TEST_F(OverlayTest, CapitalsAreCentredAndTheirOutlineSurroundsThemEvenly) {
    Show(R"({"components": {"Text": {"text": "H", "style": "title", "size": 400, "color": "#ff0000"}}})");
    const Area letter = RedArea();
    EXPECT_NEAR(letter.Center().x, 135, 1.5);
    EXPECT_NEAR(letter.Center().y, 240, 1.5);
    EXPECT_NEAR(letter.Size().y, 68, 5);

    const Picture picture = Slot<Drawing>().Capture();
    // The fill is pure red and the background black, so blue can only come from the outline.
    const auto isOutline = [&](float x) { return picture.At(static_cast<int>(x), 240).b > 0.05F; };
    // The right edge is exclusive, so + 4 there and - 5 on the left both mean the fifth pixel
    // outside the letter; the tenth must be clear on either side.
    EXPECT_TRUE(isOutline(letter.min.x - 5) && isOutline(letter.max.x + 4));
    EXPECT_FALSE(isOutline(letter.min.x - 10) || isOutline(letter.max.x + 9));
}

TEST_F(OverlayTest, AScreenOfButtonsIsOneDrawCall) {
    Show("");
    Slot<Drawing>().Draw();
    const int without = Slot<Drawing>().statistics.calls;
    Show(
        R"({"template": "ui/Panel"}, {"template": "ui/Slider"}, {"template": "ui/VideoButton", "set": {"Label:Text.text": "GO"}})");
    Slot<Drawing>().Draw();
    EXPECT_EQ(Slot<Drawing>().statistics.calls, without + 1);
}

TEST_F(OverlayTest, AnAtlasThatFillsUpWithinAFrameLosesNothing) {
    std::string children = R"({"components": {"Text": {"text": "H", "size": 400, "color": "#ff0000"}}})";
    Show(children);
    const Area alone = RedArea();
    // Each is a sprite of its own, of which only the edge lies on the screen.
    for (int index = 0; index < 6; ++index) {
        // Each circle is 1000 pixels wide and centred 625 to the right of the middle, so its left
        // edge is at 135 + 625 - 500 = 260. Only ten columns show, clear of the letter.
        children += R"(, {"components": {"Rect": {"position": [2500, 0], "size": [4000, 4000]},
                                         "Image": {"sprite": {"file": "ui/sprites/Circle.svg"}}}})";
    }
    Show(children);
    EXPECT_EQ(RedArea(), alone);
    EXPECT_EQ(Slot<Drawing>().Capture().At(268, 240), kWhite);
}

TEST_F(OverlayTest, WorldTextShrinksWithDistanceAndHidesBehindTheCamera) {
    world.Spawn(R"({"components": {"Camera": {}}})");
    const auto number =
        world.Spawn(R"({"components": {"WorldText": {"text": "88", "color": "#ff0000", "height": 0.4}}})");
    number->SetPosition({0, 0, 5});
    const Area near = RedArea();
    number->SetPosition({1, 0, 10});
    const Area far = RedArea();
    EXPECT_NEAR(near.Center().x, 135, 2);
    // At distance 10, one unit sideways moves the text 41.5 pixels from the middle at 135.
    // Doubling the distance from 5 also halves its width.
    EXPECT_NEAR(far.Center().x, 176.5, 2);
    EXPECT_NEAR(far.Size().x, near.Size().x / 2, 2);
    number->SetPosition({0, 0, -5});
    EXPECT_TRUE(RedArea().IsEmpty());
}

TEST_F(OverlayTest, WorldTextCoversTheSightsAndScreensCoverIt) {
    world.Spawn(R"({"components": {"Camera": {}}})");
    world.Spawn(R"({"components": {"WorldText": {"text": "88", "color": "#ff0000", "height": 0.4}}})")
        ->SetPosition({0, 0, 5});
    const Area alone = RedArea();
    // The full-screen blue image hides red wherever it is drawn later. World text comes after a
    // canvas at -10 and before one at 0.
    const auto cover = [this](int sortOrder) {
        Show(R"({"components": {"Rect": {"anchor": "stretch"}, "Image": {"color": "#0000ff"}}})",
             R"({"sortOrder": )" + std::to_string(sortOrder) + "}");
    };
    cover(-10);
    EXPECT_EQ(RedArea(), alone) << "over the sights";
    cover(0);
    EXPECT_TRUE(RedArea().IsEmpty()) << "under a screen";
}

}  // namespace
}  // namespace Engine
