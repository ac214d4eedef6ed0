/*
 * Checks how PrivacyPolicy gets its two texts at the start and how its popup shows them. The
 * download tests write addresses and fallback texts into the config, start the module by hand and
 * read the texts back, with a loopback server giving the answers. A text that cannot be fetched
 * keeps its built-in version, and the start still succeeds unless it runs out of time. The popup
 * test needs no start and looks at the scene for different screen shapes.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/platform/Http.h"
#include "engine/platform/Screen.h"
#include "engine/ui/text/MarkdownView.h"
#include "engine/ui/text/Text.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "tests/framework/Probes.h"
#include "tests/services/ServicesWorld.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace Testing;
using QuorvaneGames::PrivacyPolicyPopup::PrivacyPolicy;
using QuorvaneGames::PrivacyPolicyPopup::PrivacyPolicyView;
using testing::ElementsAre;
using testing::IsEmpty;
using enum QuorvaneGames::Fenwark::InitializationResult;

// Differ from anything the server answers, so a comparison tells at once whether a text was
// downloaded or kept.
constexpr const char* kBuiltInPolicy = "Built-in policy";
constexpr const char* kBuiltInTerms = "Built-in terms";

/// Launches without the boot, and starts the module over these addresses.
void StartWith(ServicesWorld& world, const std::string& policy, const std::string& terms) {
    // The config must be complete before Initialize, which starts from these addresses and can
    // finish within its own call.
    PrivacyPolicy::Config()->privacyPolicyUrl = policy;
    PrivacyPolicy::Config()->termsAndConditionsUrl = terms;
    PrivacyPolicy::Config()->privacyPolicyText = kBuiltInPolicy;
    PrivacyPolicy::Config()->termsAndConditions = kBuiltInTerms;
    world.Launch();
    PrivacyPolicy::Instance().Initialize();
}

std::vector<std::string> Errors(const World& world) {
    return Messages(world, LogKind::Error, "PRIVACYPOLICY");
}

// True for a timed-out start as well, which reports but never becomes ready.
bool Reported() {
    return HasReported(PrivacyPolicy::Instance())();
}

TEST(PolicyDownload, EachTextIsTakenFromItsAddressOrKeptWhenItsDownloadFails) {
    struct Case {
        int policyStatus;
        int termsStatus;
        const char* policy;
        const char* terms;
        std::vector<std::string> errors;
    };
    for (const Case& the : {
             Case{200, 200, "# Policy", "# Terms", {}},
             Case{404, 200, kBuiltInPolicy, "# Terms", {"Privacy Policy couldn't be fetched"}},
             Case{200, 500, "# Policy", kBuiltInTerms, {"Terms and conditions couldn't be fetched"}},
         }) {
        SCOPED_TRACE(the.policyStatus);
        LoopbackServer server;
        // The server is given the same body for every status, so the 404 case also shows that the
        // body of a failed answer is not taken for the policy.
        server.Answer("/privacy.md", "# Policy", the.policyStatus);
        server.Answer("/terms.md", "# Terms", the.termsStatus);
        ServicesWorld world;
        StartWith(world, server.Address("/privacy.md"), server.Address("/terms.md"));
        ASSERT_TRUE(world.RunUntil(&Reported, 2));
        // A failed download is logged but does not fail the start.
        EXPECT_TRUE(PrivacyPolicy::Instance().Ready());
        EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), the.policy);
        EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), the.terms);
        EXPECT_EQ(Errors(world), the.errors);
        // One request for each text, so a failure is not tried again.
        EXPECT_EQ(server.RequestCount(), 2);
    }
}

TEST(PolicyDownload, UnusableAddressesAreReportedAndTheStartEndsWithinItsCall) {
    {
        // The block ends this world before the next one is made.
        ServicesWorld world;
        StartWith(world, " \t", "");
        // No frame has run since Initialize: with neither address usable there is nothing to wait
        // for. A blank address counts as invalid just as an empty one does.
        EXPECT_TRUE(PrivacyPolicy::Instance().Ready());
        EXPECT_THAT(Errors(world), ElementsAre("Privacy Policy URL is invalid", "Terms and conditions URL is invalid"));
    }
    LoopbackServer server;
    server.Answer("/terms.md", "# Terms");
    ServicesWorld world;
    // One bad address does not hold back the other text, which is still downloaded.
    StartWith(world, "", server.Address("/terms.md"));
    ASSERT_TRUE(world.RunUntil(&Reported, 2));
    EXPECT_TRUE(PrivacyPolicy::Instance().Ready());
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), kBuiltInPolicy);
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), "# Terms");
    EXPECT_THAT(Errors(world), ElementsAre("Privacy Policy URL is invalid"));
}

TEST(PolicyDownload, SlowerThanTheTimeOutTheStartFailsAndWhatCameLaterIsDropped) {
    LoopbackServer server;
    server.Answer("/privacy.md", "# Policy");
    server.StaySilent("/terms.md");
    ServicesWorld world;
    Slot<Http>().SetFramesWait(false);
    StartWith(world, server.Address("/privacy.md"), server.Address("/terms.md"));
    // Frames that take no time, until the first answer is in: the clock must not run out while it travels.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PrivacyPolicy::PrivacyPolicyText() == kBuiltInPolicy && std::chrono::steady_clock::now() < giveUp)
        world.Step(1, 0);
    ASSERT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Policy");
    // No game time has passed since Initialize, so 2.4 seconds without a report and 0.2 more with
    // one place the time-out between 2.4 and 2.6 seconds.
    world.Run(2.4);
    EXPECT_FALSE(Reported());
    world.Run(0.2);
    ASSERT_TRUE(Reported());
    EXPECT_EQ(PrivacyPolicy::Instance().State().Value(), FailedToInitialize);
    // The text that arrived in time stays, although the start as a whole has failed.
    EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), "# Policy");
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), kBuiltInTerms);
    world.Run(30);
    EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), kBuiltInTerms);
    EXPECT_THAT(Errors(world), IsEmpty());
}

TEST(PolicyPopup, TheScreensShapePicksThePopupAndCloseWorksOnce) {
    ServicesWorld world;
    world.Launch();
    // A square screen counts as not wide: 800 by 800 gets the same popup as 540 by 960, and only
    // 1280 by 720 gets the wide one.
    for (const auto& [size, wide] :
         {std::pair{PixelSize{540, 960}, false}, {PixelSize{800, 800}, false}, {PixelSize{1280, 720}, true}}) {
        Slot<Screen>().SetSize(size);
        PrivacyPolicy::ShowTermsAndConditions();
        world.Step(30);
        // The reference turns false once the view is destroyed, which the end of the round relies
        // on.
        const Ref<PrivacyPolicyView> view = Slot<Scenes>().FindFirst<PrivacyPolicyView>();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Title(), "Terms & Conditions");
        EXPECT_EQ(view->Text(), PrivacyPolicy::TermsAndConditionsText());
        EXPECT_EQ(view->Owner().Find("Markdown")->GetComponent<MarkdownView>()->Source(), view->Text());
        // The wide one sets a larger face on its text.
        const float textSize = view->Owner().Find("Markdown")->GetComponent<MarkdownView>()->FontSize();
        EXPECT_EQ(textSize > 40, wide) << textSize;

        world.Tap("Policy Close Button");
        // Once more, while it fades.
        const auto point = Slot<Interface>().TouchPointOf(*ServicesWorld::Object("Policy Close Button"));
        // A fading button may no longer have a touch point; then there is nothing to tap, and the
        // round goes on.
        if (point) Slot<Input>().Tap(*point);
        world.Run(1);
        EXPECT_FALSE(view);
        EXPECT_FALSE(Slot<Scenes>().FindFirst<PrivacyPolicyView>());
    }
    // Asking twice in a row must neither log an error nor change what is shown.
    PrivacyPolicy::ShowPrivacyPopup();
    PrivacyPolicy::ShowPrivacyPopup();
    EXPECT_EQ(Slot<Scenes>().FindFirst<PrivacyPolicyView>()->Title(), "Privacy Policy");
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
}

}  // namespace
