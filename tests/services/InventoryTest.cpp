/*
 * Checks the inventory's arithmetic, the changes it reports and what it keeps across launches. The
 * fixture puts two items in the database, launches, initializes the inventory and records each
 * added and removed event, which the tests compare with the quantities. Quantities are stored but
 * the item database is not, so a test that restarts has to put its items back before it
 * initializes the inventory again.
 */
#include <gmock/gmock.h>

#include <limits>

#include "services/inventory/Item.h"
#include "tests/services/ServicesWorld.h"

namespace {

using namespace Engine;
using namespace Testing;
using QuorvaneGames::CofferlyModule::Cofferly;
using QuorvaneGames::CofferlyModule::Item;
using testing::ElementsAre;
using Limits = std::numeric_limits<int>;

/// "med" is capped at 3; "coin" has no cap.
class Inventory : public testing::Test {
protected:
    void SetUp() override {
        // The last argument of Create is the cap, with 0 for none.
        Cofferly::Config()->itemDatabase.emplace_back("med", Item::Create("med", "Medkit", 3));
        Cofferly::Config()->itemDatabase.emplace_back("coin", Item::Create("coin", "Coin", 0));
        world.Launch();
        Cofferly::Instance().Initialize();
        ASSERT_TRUE(Cofferly::Instance().Ready());
        Cofferly::ItemAdded().Subscribe(
            [this](const std::string& id, int quantity) { added.emplace_back(id, quantity); });
        Cofferly::ItemRemoved().Subscribe(
            [this](const std::string& id, int quantity) { removed.emplace_back(id, quantity); });
    }

    ServicesWorld world;
    std::vector<std::pair<std::string, int>> added;
    std::vector<std::pair<std::string, int>> removed;
};

TEST_F(Inventory, QuantitiesKeepToTheCapAndNeverGoBelowNothingByRemoval) {
    Cofferly::AddItem("med", 5);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 3);
    Cofferly::RemoveItem("med", 1);
    Cofferly::AddItem("med", 5);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 3);
    EXPECT_TRUE(Cofferly::IsMaxCapacity("med"));
    Cofferly::RemoveItem("med", -2);
    Cofferly::RemoveItem("med", 10);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 0);
    EXPECT_FALSE(Cofferly::HasItem("med"));
    // The first addition, 5 to nothing, is reported as the 3 that fit. The second, 5 to the 2
    // left, is reported as the 5 asked for, though the quantity stops at 3 again.
    EXPECT_THAT(added, ElementsAre(std::pair{"med", 3}, std::pair{"med", 5}));
    // Removing -2 counts as removing 2, from 3 down to 1. Of the 10 asked for last, only the 1
    // that was left goes, and 1 is reported.
    EXPECT_THAT(removed, ElementsAre(std::pair{"med", 1}, std::pair{"med", 2}, std::pair{"med", 1}));

    // An item that is not in the database gets no quantity, and adding it raises no event.
    Cofferly::AddItem("ghost", 1);
    Cofferly::SetOwnedQuantity("ghost", 4);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("ghost"), 0);
    EXPECT_EQ(added.size(), 2U);
}

TEST_F(Inventory, QuantitiesSaturateAtTheIntegersLimits) {
    Cofferly::AddItem("coin", Limits::max());
    Cofferly::AddItem("coin", Limits::max());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), Limits::max());
    EXPECT_FALSE(Cofferly::IsMaxCapacity("coin"));

    // The size of the smallest int, 2147483648, does not fit an int. The removal still ends at 0
    // and reports the 2147483647 that were owned.
    Cofferly::RemoveItem("coin", Limits::min());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), 0);
    EXPECT_EQ(removed.back(), (std::pair<std::string, int>{"coin", Limits::max()}));

    // Without a cap, an addition may go below nothing, as far as the integer goes.
    Cofferly::AddItem("coin", Limits::min());
    Cofferly::AddItem("coin", -5);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), Limits::min());
    Cofferly::SetOwnedQuantity("coin", Limits::max());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), Limits::max());
    // Setting a negative quantity gives 0, unlike adding one to an item without a cap.
    Cofferly::SetOwnedQuantity("coin", Limits::min());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), 0);

    Cofferly::AddItem("med", Limits::max());
    Cofferly::AddItem("med", Limits::max());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 3);
    // A capped item stops at 0 on the way down, where coin went below it.
    Cofferly::AddItem("med", Limits::min());
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 0);
}

TEST_F(Inventory, TheInventoryOutlastsTheLaunchButNotItsItems) {
    Cofferly::AddItem("med", 2);
    Cofferly::AddItem("coin", 40);
    Cofferly::RemoveItem("coin", 40);
    world.Restart();
    // Only med is put back. The coins were used up before the restart, so they have no entry left.
    Cofferly::Config()->itemDatabase.emplace_back("med", Item::Create("med", "Medkit", 3));
    world.Launch();
    Cofferly::Instance().Initialize();
    EXPECT_EQ(Cofferly::GetOwnedQuantity("med"), 2);
    EXPECT_EQ(Cofferly::GetOwnedQuantity("coin"), 0);
    std::vector<std::string> ids;
    for (const auto& entry : Cofferly::GetEntries()) ids.push_back(entry.item->Id());
    EXPECT_THAT(ids, ElementsAre("med"));
}

}  // namespace
