/*
 * Checks the debug panel: the pages that modules fill, the options that show and edit values, and
 * the list on the screen. Options bind to variables through a getter and a setter, so a test
 * changes a value by touch or text and then looks at the variable, or the other way round. The
 * first tests read the panel's option list directly, while those on the fixture work through scene
 * objects, touches and keys. Steps follow each input because the interface handles it in a frame.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/Text.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using Fenwark::DebugOption;
using Fenwark::DebugPanel;
using testing::ElementsAre;

// Keeps the panel's own order, on which the comparisons below depend.
std::vector<std::string> ProbeEntries() {
    std::vector<std::string> names;
    for (const DebugOption& option : DebugPanel::Instance().Options()) {
        if (option.category == "Probe") names.push_back(option.name);
    }
    return names;
}

TEST(ModuleDebugger, FillsItsPageAfterFiveRealSecondsAndExpandsIt) {
    FrameworkWorld world;
    Probe::MakeConfig();
    world.Launch();
    Probe::Inject();
    // Stops game time, so the page can fill only if its delay counts real seconds. It is empty at
    // 4.9 and filled at 5.1.
    Time::SetScale(0);
    DebugPanel::Instance().Initialize();
    world.Run(4.9);
    EXPECT_THAT(ProbeEntries(), testing::IsEmpty());
    world.Run(0.2);
    EXPECT_THAT(ProbeEntries(), ElementsAre("Enabled", "Ready", "State", "LogFlags", "Initialize",
                                            "InitializationDuration", "ExpandOptions"));

    // The six entries that every run of this page begins with; ExpandOptions and what replaces it
    // come after them.
    constexpr int kStandardEntries = 6;
    const auto ownEntries = [] {
        const std::vector<std::string> all = ProbeEntries();
        return std::vector(all.begin() + kStandardEntries, all.end());
    };
    ProbeDebugger& page = ProbeDebugger::Instance();
    page.ExpandOptions();
    EXPECT_THAT(ownEntries(), ElementsAre("CollapseOptions", "Own 1"));
    // Refreshing folds the page up again. The next expansion asks the module anew, which is why it
    // shows Own 2 and not the earlier Own 1.
    page.RefreshOptionalContainer();
    EXPECT_THAT(ownEntries(), ElementsAre("ExpandOptions"));
    page.ExpandOptions();
    EXPECT_THAT(ownEntries(), ElementsAre("CollapseOptions", "Own 2"));
}

TEST(ModuleDebugger, StaysEmptyWhenThePanelComesTooLate) {
    FrameworkWorld world;
    world.Launch();
    // Past the five seconds at which a page looks for the panel, so one opened now stays empty
    // even after ten more.
    world.Run(6);
    DebugPanel::Instance().Initialize();
    world.Run(10);
    EXPECT_TRUE(DebugPanel::Instance().Options().empty());
}

// Members are built before the constructor's body, so the world exists when it launches. The step
// lets the panel build its objects before a test looks for them.
struct DebugPanelTest : testing::Test {
    DebugPanelTest() {
        world.Launch();
        DebugPanel::Instance().Initialize();
        world.Step();
    }

    // The option holds a reference, not a copy, so the variable must live as long as the panel
    // reads it.
    template <class T>
    static void AddEditable(const char* name, T& value) {
        DebugPanel::Instance().AddOption(DebugOption::View<T>(
            name, [&value] { return value; }, [&value](T edited) { value = edited; }, "Test"));
    }
    static SceneObject& Find(std::string_view path) {
        const auto roots = Slot<Scenes>().ActiveRoots();
        return *(*std::ranges::find(roots, "Debug Panel", &SceneObject::Name))->Find(path);
    }
    // Throws if the object cannot be touched, for example because it is covered or scrolled away,
    // so a tap cannot miss unnoticed.
    void Tap(std::string_view path) {
        Slot<Input>().Tap(Slot<Interface>().TouchPointOf(Find(path)).value());
        world.Step(4);
    }
    // The text is added to what the field already holds, and Enter ends the edit. The release gets
    // a step of its own, so that Enter in the next call is a new press.
    void TypeInto(std::string_view path, std::string_view text) {
        Tap(path);
        Slot<Input>().Type(text);
        world.Step();
        Slot<Input>().PressKey(Key::Enter);
        world.Step();
        Slot<Input>().ReleaseKey(Key::Enter);
        world.Step();
    }

    FrameworkWorld world;
};

TEST_F(DebugPanelTest, ShowsLiveValuesAndEditsEveryKindByTouch) {
    bool flag = false;
    int number = 5;
    std::string text = "a";
    auto level = Fenwark::LogFlags::Error;
    int presses = 0;
    AddEditable("Flag", flag);
    AddEditable("Number", number);
    AddEditable("Words", text);
    AddEditable("Level", level);
    DebugPanel::Instance().AddOption(DebugOption::Button(
        "Press", [&] { ++presses; }, "Test"));
    // Without a setter the row just displays; it must follow the press counter without being told.
    DebugPanel::Instance().AddOption(DebugOption::View<int>(
        "Presses", [&] { return presses; }, nullptr, "Test"));

    Tap("OpenButton");
    Tap("Press/Action");
    EXPECT_EQ(Find("Presses/Value").GetComponent<Text>()->GetText(), "1");
    Tap("Flag/Toggle");
    EXPECT_TRUE(flag);
    // One step on from Error comes All.
    Tap("Level/More");
    EXPECT_EQ(level, Fenwark::LogFlags::All);
    TypeInto("Words/TextField", "bc");
    EXPECT_EQ(text, "abc");
    // Less turns 5 into 4, and typing 2 behind it gives 42. Typing x gives 42x, which is refused,
    // so the variable stays and the field goes back to 42.
    Tap("Number/Less");
    TypeInto("Number/TextField", "2");
    TypeInto("Number/TextField", "x");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(Find("Number/TextField/Label").GetComponent<Text>()->GetText(), "42");
    EXPECT_EQ(world.Count(LogKind::Warning, "Number: 42x is not one of its values; it is left"), 1);

    Tap("CloseButton");
    EXPECT_FALSE(Find("Window").IsActive());
}

TEST(DebugOption, AnEnumerationTakesANameOrANumberThatStandsForOneOfItsValues) {
    using QuorvaneGames::DataUsageConsent::UserResponse;
    auto answer = UserResponse::Unknown;
    const DebugOption consent = DebugOption::View<UserResponse>(
        "Consent", [&answer] { return answer; }, [&answer](UserResponse edited) { answer = edited; }, "Test");
    // 257 and 258 would wrap into Yes and No in a byte.
    for (const char* refused : {"3", "255", "256", "257", "258", "-1", "Maybe"}) {
        EXPECT_FALSE(consent.SetFromText(refused)) << refused;
        EXPECT_EQ(answer, UserResponse::Unknown) << refused;
    }
    // Numbers are taken when they stand for a value, and the text then shows its name.
    EXPECT_TRUE(consent.SetFromText("2"));
    EXPECT_EQ(consent.ValueText(), "No");

    // Every bit of the flags' 32 is a flag, named or not.
    auto flags = Fenwark::LogFlags::Error;
    const DebugOption logFlags = DebugOption::View<Fenwark::LogFlags>(
        "Flags", [&flags] { return flags; }, [&flags](Fenwark::LogFlags edited) { flags = edited; }, "Test");
    // Here -1 sets all 32 bits, and 271 combines several flags, so a value without a name of its
    // own is taken too.
    for (const auto& [typed, taken] : {std::pair{"3", 3}, {"-1", -1}, {"256", 256}, {"271", 271}, {"Warning", 4}}) {
        EXPECT_TRUE(logFlags.SetFromText(typed)) << typed;
        EXPECT_EQ(static_cast<int>(flags), taken) << typed;
    }
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. A refusal leaves the
    // flags as they were, at Warning.
    for (const char* refused : {"4294967296", "Loud"}) EXPECT_FALSE(logFlags.SetFromText(refused)) << refused;
    EXPECT_EQ(logFlags.ValueText(), "Warning");
}

TEST_F(DebugPanelTest, ALongListScrollsAndFollowsItsContainers) {
    Fenwark::OptionContainer container;
    for (int i = 0; i < 30; ++i)
        container.AddOption(DebugOption::Button(
            "Row " + std::to_string(i), [] {}, "Test"));
    Tap("OpenButton");
    DebugPanel::Instance().AddContainer(container);
    world.Step(2);
    // Thirty rows do not fit in the window, so the last one has no point that can be touched yet.
    EXPECT_FALSE(Slot<Interface>().TouchPointOf(Find("Row 29/Action")));

    // Above the strip at the bottom that the panel leaves to a banner.
    Slot<Input>().PressFinger({270, 100});
    // Moves in steps of 50 up to 900 with a frame after each, so the list sees a drag of 800 units
    // and not a single jump.
    for (float y = 100; y < 950; y += 50) {
        Slot<Input>().MoveFinger({270, y});
        world.Step();
    }
    Slot<Input>().ReleaseFinger();
    world.Run(1);
    EXPECT_TRUE(Slot<Interface>().TouchPointOf(Find("Row 29/Action")));

    // The rows belong to the container, so removing it must empty the list even after it was
    // scrolled.
    DebugPanel::Instance().RemoveContainer(container);
    world.Step();
    EXPECT_TRUE(Find("Content").Children().empty());
}

}  // namespace
