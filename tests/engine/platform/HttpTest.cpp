/*
 * Sends requests to a loopback server and checks how each outcome is sorted: an answer, an error
 * status, no connection, a body over the limit or a timeout. Most tests go through one helper that
 * starts a request, steps the world by one frame and takes the response. The test with a silent
 * server holds the pending handle itself, so that it can look at it between runs of frames.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using Result = HttpResponse::Result;

class HttpTest : public testing::Test {
protected:
    // Get only starts the request, so it must still be pending before the step. That one step has
    // to bring the outcome, because the response is taken right after it.
    HttpResponse Fetch(const std::string& address, const HttpOptions& options = {}) {
        const Pending<HttpResponse> pending = Slot<Http>().Get(address, options);
        EXPECT_FALSE(pending.IsDone());
        _world.Step();
        return pending.Get();
    }

    Testing::LoopbackServer _server;
    Testing::World _world;
};

TEST_F(HttpTest, FollowsRedirectsAndTellsAnswersFromErrors) {
    _server.Answer("/text", "ğüş");
    _server.Answer("/broken", "sorry", 500);
    _server.Redirect("/moved", "/text");
    _server.Redirect("/loop", "/loop");

    const HttpResponse moved = Fetch(_server.Address("/moved"));
    EXPECT_TRUE(moved.Succeeded()) << moved.error;
    EXPECT_EQ(moved.body, "ğüş");
    const HttpResponse broken = Fetch(_server.Address("/broken"));
    EXPECT_EQ(broken.result, Result::ProtocolError);
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(Fetch(_server.Address("/loop")).result, Result::ConnectionError);
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where it no longer listens.
    const std::string closed = Testing::LoopbackServer().Address();
    EXPECT_EQ(Fetch(closed).result, Result::ConnectionError);
}

TEST_F(HttpTest, StopsAtTheSizeLimit) {
    _server.Answer("/large", std::string(100000, 'x'));
    // The limit itself is allowed: 100000 bytes pass under a limit of 100000 and fail under 99999.
    EXPECT_EQ(Fetch(_server.Address("/large"), {.maxBytes = 100000}).body.size(), 100000U);
    EXPECT_EQ(Fetch(_server.Address("/large"), {.maxBytes = 99999}).result, Result::TooLarge);
}

TEST_F(HttpTest, ASilentServerTimesOutWhileFramesGoOn) {
    _server.StaySilent("/silent");
    // If frames waited, the first one would already bring the outcome, as in the next test, and
    // the request could not still be pending after 6.9 seconds.
    Slot<Http>().SetFramesWait(false);
    const auto pending = Slot<Http>().Get(_server.Address("/silent"), {.timeout = std::chrono::seconds(7)});
    Slot<Http>().Get(_server.Address("/silent"));  // Still running when the runtime ends.

    // The two runs lie on either side of the limit of 7 seconds: 6.9, then 7.1.
    _world.Run(6.9);
    EXPECT_FALSE(pending.IsDone());
    _world.Run(0.2);
    EXPECT_EQ(pending.Get().result, Result::TimedOut);
}

// However slow the server, the frame after a request has its outcome, so that a run repeats on a busy machine.
TEST_F(HttpTest, OnAVirtualClockAnAnswerThatDoesNotComeWithinTheTimeOutTimesOutInTheNextFrame) {
    _server.StaySilent("/silent");
    EXPECT_EQ(Fetch(_server.Address("/silent"), {.timeout = std::chrono::milliseconds(50)}).result, Result::TimedOut);
}

TEST_F(HttpTest, ReadsPackagedFilesAndNoOthers) {
    const auto secret = _world.DataFolder() / "secret";
    Slot<Files>().Write(secret, "secret");
    Slot<AppInfo>().packagedFolder = _world.DataFolder() / "package";
    Slot<Files>().Write(_world.DataFolder() / "package/web/terms.md", "# Terms");
    _server.Redirect("/file", "file://" + secret.string());
    _server.Redirect("/packaged", "packaged://web/terms.md");

    EXPECT_EQ(Fetch("packaged://web/terms.md?language=en").body, "# Terms");
    EXPECT_EQ(Fetch("packaged://web/missing.md").status, 404);
    // Two steps up from package/web lies the data folder, where the secret does exist. A refusal
    // is a ConnectionError, unlike the 404 of a missing packaged file. A redirect may not lead to
    // a packaged file either, though the same file can be fetched directly.
    const std::string refused[] = {"packaged://web/../../secret",
                                   "packaged://" + secret.string(),
                                   "file://" + secret.string(),
                                   _server.Address("/file"),
                                   _server.Address("/packaged"),
                                   _server.Address().substr(7),
                                   ""};
    for (const std::string& address : refused) EXPECT_EQ(Fetch(address).result, Result::ConnectionError) << address;
}

}  // namespace
}  // namespace Engine
