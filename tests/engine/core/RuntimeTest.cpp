/*
 * Checks how the runtime fills and frees its typed slots, and what a restart of the game keeps.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

// Has no default constructor, so its slot cannot fill itself on first use and needs Provide. Its
// destructor records the order of freeing.
template <char Name>
struct Marker {
    explicit Marker(std::string& freed) : freed(freed) {}
    ~Marker() { freed += Name; }
    std::string& freed;
};

TEST(Runtime, FreesItsSlotsInReverseOrderAndRefusesWhatItCannotMake) {
    std::string freed;
    {
        Runtime runtime;
        EXPECT_THROW(Slot<Marker<'a'>>(), std::logic_error);
        runtime.Provide<Marker<'b'>>(freed);
        runtime.Provide<Marker<'a'>>(freed);
        runtime.Stopping.Subscribe([&] { freed += '!'; });
        // A second runtime is refused while one is alive.
        EXPECT_THROW(Runtime(), std::logic_error);
    }
    // Subscribers to Stopping run while the slots still exist; then the slot provided last is
    // freed first.
    EXPECT_EQ(freed, "!ab");
}

TEST(Runtime, NothingButTheFilesCarriesOverToTheNextLaunch) {
    struct Counter {
        int value = 0;
    };
    bool leftoverRan = false;
    Testing::World world;
    // The same draw after the restart shows that the random sequence begins anew.
    const float firstDraw = RandomRange(0.0F, 1.0F);
    Slot<Counter>().value = 5;
    Slot<Preferences>().SetInt("kept", 3);
    SceneObject::Create("Survivor")->KeepAcrossLoads();
    Time::SetScale(2);
    world.Run(1);
    After(Delay(1), [&] { leftoverRan = true; });
    // Both callbacks are still a second away when the world restarts, and the run of 3 s below
    // would reach them.
    Slot<Worker>().After(1, [&] { leftoverRan = true; });

    world.Restart();

    EXPECT_EQ(Slot<Preferences>().GetInt("kept"), 3);
    EXPECT_EQ(Slot<Counter>().value, 0);
    EXPECT_EQ(Slot<Scenes>().ObjectCount(), 0U);
    EXPECT_EQ(RandomRange(0.0F, 1.0F), firstDraw);
    world.Run(3);
    EXPECT_FLOAT_EQ(Time::Now(), 3);
    EXPECT_FALSE(leftoverRan);
}

}  // namespace
}  // namespace Engine
