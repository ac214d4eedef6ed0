/*
 * Checks how the consent manager learns whether the GDPR applies, using a real request to a
 * loopback server. StartAgainst prepares the host and the consent and starts the module; the
 * request ends later, while the world runs. The tests cover readable and broken answers, a server
 * that stays silent and a device that is offline.
 */
#include <gmock/gmock.h>

#include "engine/platform/Http.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "tests/framework/Probes.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::StartsWith;
using Consent = QuorvaneGames::DataUsageConsent::DataUsageConsentManager;

constexpr const char* kPath = "/getconfig/pubvendors";

// The host has to be set before Initialize, which sends the request. Consent is given first so
// that no prompt stands in the way.
void StartAgainst(const LoopbackServer& server, FrameworkWorld& world) {
    Consent::Config()->GeolocationHost = server.Address();
    world.GiveConsent();
    world.Launch();
    Consent::Instance().Initialize();
}

std::vector<std::string> Errors(const World& world) {
    return Messages(world, LogKind::Error, "DATAUSAGECONSENTMANAGER");
}

TEST(Geolocation, TheAnswerSetsTheAreaAfterTheModuleHasReported) {
    struct Case {
        const char* body;
        int status;
        bool inEea;
        const char* failure;
    };
    // A null failure means that the answer is accepted. An empty one accepts any reason, because
    // every text starts with it. A missing field counts as outside the area without being an
    // error, while a status of 500 voids even a body that says true.
    for (const Case& answer : {
             Case{R"({"is_request_in_eea_or_unknown": true, "other": []})", 200, true, nullptr},
             Case{R"({"is_request_in_eea_or_unknown": false})", 200, false, nullptr},
             Case{"{}", 200, false, nullptr},
             Case{R"({"is_request_in_eea_or_unknown": tr)", 200, false, ""},
             Case{R"({"is_request_in_eea_or_unknown": []})", 200, false, "is_request_in_eea_or_unknown"},
             Case{"null", 200, false, "the answer"},
             Case{R"({"is_request_in_eea_or_unknown": true})", 500, false, "Request error - "},
         }) {
        SCOPED_TRACE(answer.body);
        LoopbackServer server;
        server.Answer(kPath, answer.body, answer.status);
        FrameworkWorld world;
        StartAgainst(server, world);
        // Ready before any time has passed: the module does not wait for the server, and until the
        // answer comes the area counts as outside.
        EXPECT_TRUE(Consent::Instance().Ready());
        EXPECT_FALSE(Consent::IsGDPRRequired());

        world.Run(10);
        EXPECT_EQ(Consent::IsGDPRRequired(), answer.inEea);
        EXPECT_EQ(Consent::GDPRFailure(), answer.failure != nullptr);
        if (!answer.failure) continue;
        EXPECT_THAT(Errors(world),
                    ElementsAre(StartsWith(std::string("GDPR fetching failed. Reason: ") + answer.failure)));
    }
}

TEST(Geolocation, SilenceFailsOnceAfterSevenSeconds) {
    LoopbackServer server;
    server.StaySilent(kPath);
    FrameworkWorld world;
    Slot<Http>().SetFramesWait(false);
    StartAgainst(server, world);
    world.Run(6.9);
    EXPECT_FALSE(Consent::GDPRFailure());
    // No failure at 6.9 seconds and one at 7.1, which brackets the limit of seven.
    world.Run(0.2);
    EXPECT_TRUE(Consent::GDPRFailure());

    // The request's own, later end is no longer heard.
    world.Run(60);
    EXPECT_THAT(Errors(world), ElementsAre("GDPR fetching failed. Reason: request time out"));
}

TEST(Geolocation, OfflineNothingIsAskedAndTheStartFails) {
    LoopbackServer server;
    FrameworkWorld world;
    world.SetOnline(false);
    StartAgainst(server, world);
    world.Run(10);
    EXPECT_FALSE(Consent::Instance().Ready());
    // Being offline is noticed before anything is sent, and here, unlike after a failed answer,
    // the module itself does not become ready.
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_THAT(Errors(world), ElementsAre("GDPR fetching failed. Reason: No internet"));
}

}  // namespace
