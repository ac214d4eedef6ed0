/*
 * Checks which addresses an AddressOpener passes on to the function it is given, which here just
 * records them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AddressOpener.h"
#include "engine/platform/AppInfo.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

TEST(AddressOpener, HandsTheSystemOnlyPagesAndPackagedFiles) {
    const Testing::World world;
    std::vector<std::string> handed;
    AddressOpener opener([&](const std::string& address) {
        handed.push_back(address);
        return true;
    });

    // Refused are an empty address, an option, a bare path, a file address and a packaged path
    // that climbs out of its folder.
    for (const char* address : {"", "--help", "/bin/sh", "file:///bin/sh", "packaged://../grimvale"}) {
        EXPECT_FALSE(opener.Open(address)) << address;
    }
    EXPECT_TRUE(opener.Open("HTTPS://example.com/?a=1&b=$(x)"));
    EXPECT_TRUE(opener.Open("packaged://web/terms.md"));

    // The web address arrives unchanged, the packaged one as a full path.
    EXPECT_THAT(handed, testing::ElementsAre("HTTPS://example.com/?a=1&b=$(x)",
                                             (Slot<AppInfo>().packagedFolder / "web/terms.md").string()));
}

}  // namespace
}  // namespace Engine
