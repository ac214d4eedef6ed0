/*
 * Drives the interface with simulated touches and checks which object takes them and what the
 * controls report. A test shows one or more canvases, subscribes to a control's events, then
 * presses, moves and releases the finger and compares what was heard. Names are looked up in the
 * canvas shown last, so controls of an earlier canvas are fetched before the next Show. Time moves
 * on through the world's Step and Run, which springs, particles and pauses depend on.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/ParticleImage.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class TouchTest : public InterfaceTest {
protected:
    // Call it straight after the Show that made the button. The counter is held by reference and
    // must outlive the button.
    void CountClicks(int& count) const {
        Get<Button>("Button")->onClick.Subscribe([&count] { ++count; });
    }

    int clicks = 0;
};

TEST_F(TouchTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    Show(
        R"({"template": "ui/Button", "set": {"Button.onClick": {"call": "Sign:SetActive", "with": false}}}, {"name": "Sign"})");
    CountClicks(clicks);
    // Neither half of a click is enough: first the press is over the button and the release
    // outside, then the reverse. The tap on the disabled button must not count either, yet the
    // button still covers what lies behind it.
    Press(kCenter);
    Move({5, 5});
    Release();
    Press({5, 5});
    Move(kCenter);
    Release();
    Get<Button>("Button")->SetInteractable(false);
    Tap(kCenter);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Slot<Interface>().IsOver(kCenter));

    Get<Button>("Button")->SetInteractable(true);
    Tap(kCenter + Vec2(278, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(root->Find("Sign")->ActiveSelf());
}

TEST_F(TouchTest, TheFrontmostBlockerTakesTheTouch) {
    // The image is fully transparent but blocks touches, so alpha does not decide who is hit. Sort
    // order 5 keeps this canvas in front of the one shown after it.
    Show(
        R"({"name": "Cover", "components": {"CanvasGroup": {}, "Image": {"color": "#00000000", "blocksTouches": true}}})",
        R"({"sortOrder": 5})");
    const auto cover = Get<CanvasGroup>("Cover");
    Show(R"({"template": "ui/Button"}, {"name": "Decoration", "components": {"Image": {}}})");
    const Interface& interface = Slot<Interface>();
    EXPECT_EQ(interface.HitTest(kCenter).object, &cover->Owner());
    EXPECT_FALSE(interface.TouchPointOf(*root->Find("Button")));

    // With the cover out of the way the button is hit, although Decoration comes after it, because
    // that image does not block touches.
    cover->SetBlocksTouches(false);
    EXPECT_EQ(interface.PressTargetAt(kCenter), root->Find("Button"));
    EXPECT_FALSE(interface.IsOver({5, 5}));

    // A scale of zero leaves no area to hit.
    root->Find("Button")->SetLocalScale(Vec3(0));
    EXPECT_FALSE(interface.IsOver(kCenter));
}

TEST_F(TouchTest, APauseCancelsPressesAndLeavesOnlyFlaggedCanvases) {
    Show(R"({"template": "ui/Button"})");
    CountClicks(clicks);
    int adClicks = 0;
    Show(R"({"template": "ui/Button", "set": {"Rect.anchor": "bottom"}})", R"({"runsWhilePaused": true})");
    CountClicks(adClicks);

    // The pause lasts a single step and is over before the release, but it has already cancelled
    // the press, so no click follows.
    Press(kCenter);
    Slot<Application>().BeginPause();
    world.Step();
    Slot<Application>().EndPause();
    Release();
    // In this second pause the centre button ignores its tap, while the button on the flagged
    // canvas takes its own.
    Slot<Application>().BeginPause();
    Tap(kCenter);
    Tap({540, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(adClicks, 1);
}

TEST_F(TouchTest, AClickMayDestroyItsCanvasOrThrow) {
    Show(R"({"template": "ui/Button"})");
    // The handler removes its own canvas while the click is being delivered and then throws. The
    // exception must be logged without ending the loop, and the second tap must find nothing to
    // press, hence one logged exception.
    Get<Button>("Button")->onClick.Subscribe([this] {
        root->Destroy();
        throw std::runtime_error("broken handler");
    });
    Tap(kCenter);
    Tap(kCenter);
    EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 1U);
}

TEST_F(TouchTest, ASliderNotifiesOnlyOnARealChange) {
    Show(R"({"template": "ui/Slider", "set": {"Rect.size": [488, 100], "Slider": {"min": 1, "max": 5, "value": 3}}})");
    const auto slider = Get<Slider>("Slider");
    std::vector<float> heard;
    slider->onValueChanged.Subscribe([&](float value) { heard.push_back(value); });
    // Neither call may notify: 3 is the current value, and NaN is no value at all, though it
    // compares unequal to everything.
    slider->SetValue(3);
    slider->SetValue(NAN);
    // A hundred units of travel make one unit of value, so a press 100 left of the centre gives 3
    // - 1 = 2. Both moves lie past the right end and clamp to 5, which is heard once. The later 9
    // clamps to 5 as well and changes nothing, and the handle rests at 740, 200 right of the
    // centre.
    Press(kCenter - Vec2(100, 0));
    Move({1000, 0});
    Move({1070, 0});
    Release();
    slider->SetValue(9);
    EXPECT_THAT(heard, ElementsAre(2, 5));
    EXPECT_FLOAT_EQ(root->Find("Handle")->Position().x, 740);
}

TEST_F(TouchTest, AToggleShowsItsState) {
    Show(R"({"template": "ui/Toggle"})");
    EXPECT_FALSE(root->Find("On")->ActiveSelf());
    Tap(kCenter);
    EXPECT_TRUE(Get<Toggle>("Toggle")->IsOn());
    EXPECT_TRUE(root->Find("On")->ActiveSelf());
    EXPECT_FALSE(root->Find("Off")->ActiveSelf());
}

TEST_F(TouchTest, ADragScrollsInsteadOfClickingAndSpringsBackToTheEnd) {
    Show(R"({"template": "ui/ScrollView", "children": [
        {"template": "ui/Button", "under": "Content", "set": {"Rect.size": [0, 1000]}},
        {"template": "ui/Button", "name": "Last", "under": "Content"}]})");
    CountClicks(clicks);
    std::string drags;
    const auto view = Get<ScrollView>("Viewport");
    view->onBeginDrag.Subscribe([&](const PointerEvent&) { drags += '('; });
    view->onEndDrag.Subscribe([&](const PointerEvent&) { drags += ')'; });
    EXPECT_FALSE(Slot<Interface>().TouchPointOf(*root->Find("Last")));

    Press(kCenter);
    // Five units are too little to begin a drag, so this still counts as a click.
    Move(kCenter + Vec2(0, 5));
    Release();
    EXPECT_EQ(clicks, 1);

    Press(kCenter);
    // Two hundred units make it a drag: the content follows the finger one to one and the button
    // under it loses its click.
    Move(kCenter + Vec2(0, 200));
    EXPECT_FLOAT_EQ(view->Content()->AnchoredPosition().y, 200);
    Release();
    // Time for the content to come back to its end, where Last, out of reach at the start, can be
    // touched.
    world.Run(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, "()");
    EXPECT_EQ(Edges("Content")[1], Edges("Viewport")[1]);
    EXPECT_TRUE(Slot<Interface>().TouchPointOf(*root->Find("Last")));
}

TEST_F(TouchTest, ATextFieldEditsWholeCharacters) {
    Show(R"({"template": "ui/TextField", "set": {"TextField.maxLength": 5}})");
    const auto field = Get<TextField>("TextField");
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    Slot<Input>().Type("ignored");
    Tap(kCenter);
    // Six characters against a limit of five, so x is dropped. Backspace then removes ü whole,
    // both of its UTF-8 bytes, and leaves <b>é. The label must show the tag as typed text and not
    // apply it.
    Slot<Input>().Type("<b>éüx");
    world.Step();
    Slot<Input>().PressKey(Key::Backspace);
    world.Step();
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("<b>é"));
    EXPECT_EQ(Get<Text>("Label")->ShownText(), U"<b>é");
}

TEST_F(TouchTest, TheJoystickFollowsADragWithoutBeingUnderTheFinger) {
    Show(R"({"template": "ui/Joystick", "set": {"Joystick.radius": 100}})");
    const auto stick = Get<Joystick>("Joystick");
    Press(kCenter);
    // Half the radius gives 0.5. The next move goes four radii to the left and is cut to length 1,
    // and the drag goes on although the finger is over no control.
    Move(kCenter + Vec2(0, 50));
    EXPECT_EQ(stick->Direction(), Vec2(0, 0.5F));
    Move(kCenter - Vec2(400, 0));
    EXPECT_EQ(stick->Direction(), Vec2(-1, 0));
    EXPECT_FALSE(Slot<Interface>().IsOver(kCenter - Vec2(400, 0)));
    Release();
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(TouchTest, ParticlesReportTheEndOfEachBurstOnce) {
    Show(R"({"name": "Coins", "components": {"ParticleImage": {"count": 4, "duration": 0.4, "lifetime": 1}}})");
    const auto coins = Get<ParticleImage>("Coins");
    std::string heard;
    coins->onLastParticleFinished.Subscribe([&] { heard += '!'; });
    coins->Play();
    // Particles are emitted over 0.4 and live for 1, so the last one ends between the two checks,
    // at 1.25 and 2.25.
    world.Run(1.25);
    EXPECT_EQ(heard, "");
    world.Run(1);
    EXPECT_EQ(heard, "!");
    coins->Play();
    // Coarse steps of 0.3, 1.8 in all, must still report the second burst exactly once.
    world.Step(6, 0.3);
    EXPECT_EQ(heard, "!!");
}

}  // namespace
}  // namespace Engine
