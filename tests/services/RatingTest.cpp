/*
 * Plays the player's part in Verdane's rating requests, from the optional prompt to the store's
 * own dialog. The fixture counts how often the callback of a request runs, and the tests require
 * exactly one run for each request however it ends. The DontAskAgain preference links the
 * requests: once set, later ones end without showing anything. Tests choose the prompt or the bare
 * store flow first, then request, tap, and let time pass so that a second callback would be
 * noticed.
 */
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "tests/services/ServicesWorld.h"

namespace {

using namespace Engine;
using namespace Testing;
using QuorvaneGames::VerdaneModule::Verdane;

bool DontAskAgain() {
    return Slot<Preferences>().GetInt("DontAskAgain") != 0;
}

/// Each test boots, then asks for ratings as the end of a level does, counting the ends of each request.
class Rating : public testing::Test {
protected:
    void SetUp() override {
        // Turns all of the module's logging on, as one test compares its error lines.
        Verdane::Config()->LogFlags = QuorvaneGames::Fenwark::LogFlags::All;
        ASSERT_TRUE(world.Boot());
        // Drops errors left by the boot, so later checks see only those of the rating flow.
        world.TakeLines(LogKind::Error);
    }

    // Replaces the prompt named by the world's own config, so each test knows which buttons to
    // expect.
    void UsePrompt(const char* popup) {
        Verdane::Config()->UseBiasedRequestAndroid = true;
        Verdane::Config()->promptTemplate = LoadAsset<Template>(popup);
    }
    void UseStoreOnly() { Verdane::Config()->UseBiasedRequestAndroid = false; }

    // Reads the preference inside the callback too, since its value at that moment can differ from
    // its value once the request is over.
    void Request() {
        dismissedBefore = dismissed;
        Verdane::RequestJudgement([this] {
            ++dismissed;
            flagWhenDismissed = DontAskAgain();
        });
    }
    static bool Shows(std::string_view name) { return static_cast<bool>(ServicesWorld::Object(name)); }
    /// Waits for the store's dialog, and closes it as the player would.
    void CloseStoreDialog() {
        ASSERT_TRUE(world.RunUntil([] { return Shows("Review Close Button"); }, 2));
        // The request must stay open while the dialog shows; an early callback would have raised
        // the count already.
        EXPECT_EQ(dismissed, dismissedBefore);
        world.Tap("Review Close Button");
    }
    /// Long enough for any closing animation and late answer.
    void Settle() { world.Run(2); }
    // Counts over the whole launch, not for one request, so tests with several requests expect a
    // running total.
    static std::size_t StoreRequests() { return FrameworkWorld::Calls("review", "RequestReviewFlow").size(); }

    ServicesWorld world;
    int dismissed = 0;
    int dismissedBefore = 0;
    bool flagWhenDismissed = false;
};

TEST_F(Rating, AskedNeverAgainEveryRequestEndsAtOnceAndShowsNothing) {
    Slot<Preferences>().SetInt("DontAskAgain", 1);
    for (const bool biased : {true, false}) {
        Verdane::Config()->UseBiasedRequestAndroid = biased;
        Request();
        // Checked with no frame in between, so the callback has to run inside RequestJudgement,
        // with the prompt enabled or not.
        EXPECT_EQ(dismissed, biased ? 1 : 2);
    }
    Settle();
    EXPECT_EQ(dismissed, 2);
    EXPECT_FALSE(Shows("Rate Button"));
    EXPECT_EQ(StoreRequests(), 0U);
}

TEST_F(Rating, TheStoreFlowEndsOnceWhenItsDialogCloses) {
    UseStoreOnly();
    for (int request = 1; request <= 2; ++request) {
        Request();
        CloseStoreDialog();
        Settle();
        EXPECT_EQ(dismissed, request);
    }
    EXPECT_FALSE(DontAskAgain());
    // The second request asks the store again instead of reusing the first answer.
    EXPECT_EQ(StoreRequests(), 2U);
}

TEST_F(Rating, AFailingStoreEndsTheRequestOnceWithItsErrorCode) {
    struct Case {
        const char* sdk;
        bool online;
        const char* error;
        std::size_t launches;
    };
    // The first two cases fail before a dialog could be launched, the second for want of a
    // connection; the third gets as far as one launch.
    for (const Case& the : {
             Case{R"({"review": {"fail": ["RequestReviewFlow"]}})", true, "RequestFailed", 0},
             Case{"{}", false, "RequestFailed", 0},
             Case{R"({"review": {"fail": ["LaunchReviewFlow"]}})", true, "LaunchFailed", 1},
         }) {
        SCOPED_TRACE(the.sdk);
        UseStoreOnly();
        world.OverrideSdk(the.sdk);
        world.SetOnline(the.online);
        world.Run(3);
        dismissed = 0;
        // Earlier rounds stay in the record of calls, so only the difference belongs to this
        // request.
        const std::size_t launchesBefore = FrameworkWorld::Calls("review", "LaunchReviewFlow").size();
        Request();
        Settle();
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(FrameworkWorld::Calls("review", "LaunchReviewFlow").size() - launchesBefore, the.launches);
        EXPECT_THAT(Messages(world, LogKind::Error, "VERDANE"), testing::ElementsAre(the.error));
        world.TakeLines(LogKind::Error);
        // Takes back the failing call and the lost connection, so that the next case meets only
        // its own trouble.
        world.OverrideSdk(R"({"review": {"fail": []}})");
        world.SetOnline(true);
    }
}

TEST_F(Rating, ThePromptsAnswerDecidesWhatFollows) {
    UsePrompt("ui/popups/SimpleRating");

    Request();
    ASSERT_TRUE(world.RunUntil([] { return Shows("Later Button"); }, 1));
    world.Tap("Later Button");
    Settle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(Shows("Later Button"));
    // Putting it off leaves the preference alone, which lets the next request show the prompt
    // again.
    EXPECT_FALSE(DontAskAgain());

    // Asks again; of two presses before the prompt has faded, the last is the answer.
    Request();
    world.Run(1);
    const auto pointOf = [](std::string_view name) {
        return Slot<Interface>().TouchPointOf(*ServicesWorld::Object(name)).value();
    };
    // Both taps go in without a frame between them. The touch points are looked up by name, and
    // value() throws if a button cannot be touched.
    Slot<Input>().Tap(pointOf("Never Button"), 0);
    Slot<Input>().Tap(pointOf("Rate Button"), 1);
    CloseStoreDialog();
    Settle();
    // Two presses still give one callback: the count goes from 1 to 2. Never, pressed first,
    // leaves no trace in the preference.
    EXPECT_EQ(dismissed, 2);
    EXPECT_FALSE(DontAskAgain());

    Request();
    world.Tap("Never Button");
    Settle();
    EXPECT_EQ(dismissed, 3);
    // The preference is set only after the callback has run, so a callback that reads it still
    // sees the old value.
    EXPECT_FALSE(flagWhenDismissed);
    EXPECT_TRUE(DontAskAgain());
    EXPECT_EQ(StoreRequests(), 1U);

    Request();
    EXPECT_EQ(dismissed, 4);
    EXPECT_FALSE(Shows("Later Button"));
}

TEST_F(Rating, TheStarredPromptSendsOnlyHighRatingsToTheStore) {
    UsePrompt("ui/popups/StarredRating");
    // Adds one for each star whose fill image is enabled, so four lit stars give 4.
    const auto lit = [] {
        int stars = 0;
        for (int star = 1; star <= 5; ++star)
            stars += ServicesWorld::Object("Star " + std::to_string(star) + "/Fill")->GetComponent<Image>()->Enabled();
        return stars;
    };
    const auto rateAllowed = [] {
        return ServicesWorld::Object("Rate Button")->GetComponent<Button>()->Interactable();
    };

    Request();
    ASSERT_TRUE(world.RunUntil([] { return Shows("Rate Button"); }, 1));
    // No rating can be sent before a star is chosen.
    EXPECT_FALSE(rateAllowed());
    EXPECT_EQ(lit(), 0);
    world.Tap("Star 4");
    EXPECT_TRUE(rateAllowed());
    EXPECT_EQ(lit(), 4);
    world.Tap("Rate Button");
    CloseStoreDialog();
    Settle();
    // Four stars reach the store and two, further down, do not, so the minimum lies at three or
    // four.
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(DontAskAgain());

    // Five stars, then two: it counts as two, below the minimum, and ends all asking.
    Request();
    ASSERT_TRUE(world.RunUntil([] { return Shows("Rate Button"); }, 1));
    world.Tap("Star 5");
    world.Tap("Star 2");
    EXPECT_EQ(lit(), 2);
    world.Tap("Rate Button");
    Settle();
    EXPECT_EQ(dismissed, 2);
    EXPECT_TRUE(DontAskAgain());
    // Still the one request from the four-star round: a low rating ends with the callback and the
    // preference, without the store.
    EXPECT_EQ(StoreRequests(), 1U);
}

TEST_F(Rating, ARequestWithoutACallbackRunsEveryPath) {
    UsePrompt("ui/popups/SimpleRating");
    // With no callback to count, the test follows three paths by what shows: rating through the
    // store, refusing for good, and a request made after that refusal. None may log an error.
    Verdane::RequestJudgement(nullptr);
    world.Tap("Rate Button");
    ASSERT_TRUE(world.RunUntil([] { return Shows("Review Close Button"); }, 2));
    world.Tap("Review Close Button");
    Verdane::RequestJudgement(nullptr);
    world.Tap("Never Button");
    Settle();
    Verdane::RequestJudgement(nullptr);
    Settle();
    EXPECT_TRUE(DontAskAgain());
    EXPECT_THAT(world.Lines(LogKind::Error), testing::IsEmpty());
}

}  // namespace
