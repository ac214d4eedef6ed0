/*
 * Works the armory as a player does, by tapping named objects of the launched shell, and checks
 * what is shown, what is paid and what is logged. Purchases by video go through a list of
 * requests: a tap adds one, and nothing is granted until the test calls its watch. A second group
 * of tests breaks one asset at a time and reads what the asset check reports, and the last test
 * covers the rounding of a stat's gain.
 */
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/graphics/Image.h"
#include "game/progression/armory/UpgradePanelButtonManager.h"
#include "game/progression/bars/SlideBar.h"
#include "game/progression/bars/StatTextBarController.h"
#include "tests/game/progression/ShellWorld.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds to the shell fixture what the armory tests share: the visible actions, the fill of the
// bars, and a way to run the asset check on a damaged asset.
class Armory : public ShellTest {
protected:
    /// Whichever of the gun's actions are shown.
    static std::vector<std::string> Actions() {
        std::vector<std::string> names;
        for (const Engine::SceneObject* action : Object("Armory/Action")->Children()) {
            if (action->IsActive()) names.push_back(action->Name());
        }
        return names;
    }
    // One fill from 0 to 1 for each bar, in the order in which the bars are found below the row.
    static std::vector<float> Bars() {
        std::vector<float> fills;
        for (const auto& bar : Object("Armory/Bars")->GetComponentsInChildren<Game::SlideBar>()) {
            fills.push_back(bar->Owner().Find("Fill")->GetComponent<Engine::Image>()->FillAmount());
        }
        return fills;
    }
    /// What the asset check says of the boot scene with one text of an asset replaced.
    std::string ProblemsWith(const std::string& asset, const std::string& text, const std::string& replacement) {
        // The restart comes first and the changed asset is defined before the scene is loaded, so
        // that the load picks up the change and not a copy from earlier.
        world.Restart();
        auto& library = Engine::Slot<Engine::AssetLibrary>();
        std::string json = Shipped(asset);
        // The text must occur in the asset: if it is not found, the replacement throws
        // std::out_of_range and the test fails instead of checking an unchanged asset.
        World::Define(asset, json.replace(json.find(text), text.size(), replacement));
        Engine::LoadAsset<Engine::SceneAsset>("scenes/Boot");
        Engine::Problems problems;
        library.CheckLoaded(problems);
        return fmt::format("{}", fmt::join(problems, "\n"));
    }
};

TEST_F(Armory, AnUpgradeIsPaidInCashWhileThatLastsAndThenByVideo) {
    Launch();
    const int price = UpgradePrice("Pistol");
    // Brings the cash to exactly the price, so the first upgrade leaves zero and the next one can
    // only be offered for a video.
    AddCash(price - Cash());
    Tap("ArmoryButton");
    EXPECT_THAT(Actions(), ElementsAre("ArmoryUpgradeButton"));
    EXPECT_EQ(TextOf("ArmoryUpgradeButton/Cost"), std::to_string(price) + "$");
    EXPECT_FALSE(Shown("Health"));

    Tap("ArmoryUpgradeButton");
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Damage(), DamageAt("Pistol", 0));
    EXPECT_THAT(Actions(), ElementsAre("ArmoryUpgradeVideoButton"));

    world.Run(1);
    Tap("ArmoryUpgradeVideoButton");
    // A video that is broken off grants nothing: the record stays at 0, the index of the first
    // upgrade. The next tap asks for a new video, which is entry 1 of the list.
    videos.at(0).abort();
    EXPECT_EQ(Record("Pistol").upgradeLevel, 0);
    Tap("ArmoryUpgradeVideoButton");
    EXPECT_EQ(videos.at(1).placement, "Rewarded_Weapon_Upgrade");
    videos.at(1).watch();
    // Only two frames, to catch the second bar while it fills; the first is already full. A longer
    // run would find it at its end.
    world.Step(2);
    EXPECT_THAT(Bars(), ElementsAre(1, testing::AllOf(testing::Gt(0), testing::Lt(1)), 0, 0, 0, 0));

    EXPECT_THAT(Events("shop_visit"), testing::SizeIs(1));
    // The events count upgrades from one, while the record counts from zero: the second upgrade
    // has index 1 and is logged as 2.
    EXPECT_EQ(
        Events("shop_item_upgrade").at(1),
        R"({"level_index":"1","item_name":"Pistol","item_upgrade_level":2,"claim_rewarded":"True","upgrade_place":"on_shop"})");
    EXPECT_EQ(Events("shop_item_upgrade_total").at(1),
              R"({"item_name":"Pistol","item_upgrade_level":2,"bought_rewarded_count":1,"bought_currency_count":1})");
}

TEST_F(Armory, FastTapsBuyNoUpgradeBeyondTheLast) {
    Launch();
    Announce("Upgraded", "Pistol", 17);
    AddCash(100000);
    // Read after the 17 upgrades were announced, so this is the price of the one that is left.
    // Three fast taps may take it just once.
    const int left = Cash() - UpgradePrice("Pistol");
    Tap("ArmoryButton");
    EXPECT_FALSE(Shown("Earned/Star 3/Lit"));

    Tap("ArmoryUpgradeButton", 3);
    EXPECT_EQ(Cash(), left);
    EXPECT_THAT(Actions(), IsEmpty());
    EXPECT_TRUE(Shown("Earned/Star 3/Lit"));
    EXPECT_TRUE(Shown("Armory/Maximum"));
    // There is no next level to compare with, so the gain is blank.
    EXPECT_EQ(TextOf("Armory/Row 1/Gain"), "");

    Tap("ArmoryCloseButton");
    EXPECT_FALSE(Shown("MenuUpgradeButton") || Shown("MenuUpgradeVideoButton"));
}

TEST_F(Armory, AGunIsLockedThenNewThenBoughtForAVideoAndSwappedByItsCard) {
    Launch();
    EXPECT_FALSE(Shown("ArmoryButton/New Sign"));
    Tap("ArmoryButton");
    Tap("ArmoryNextButton");
    EXPECT_THAT(Actions(), ElementsAre("Locked"));
    EXPECT_EQ(TextOf("Locked/Condition"), "UNLOCKS AT LEVEL 3");
    Tap("ArmoryCloseButton");

    GoToLevel(3);
    EXPECT_TRUE(Shown("ArmoryButton/New Sign"));
    Tap("ArmoryButton");
    // The armory opens on the gun in hand, although the strip was left on the revolver.
    EXPECT_EQ(TextOf("Gun Name"), "PISTOL");
    Tap("ArmoryNextButton");
    EXPECT_TRUE(Shown("RevolverCard/New Sign")) << "passing by is not looking";
    Tap("RevolverCard");
    EXPECT_FALSE(Shown("RevolverCard/New Sign"));
    EXPECT_THAT(Actions(), ElementsAre("ArmoryBuyVideoButton"));
    EXPECT_EQ(MainGun(), "Pistol");
    // The price is asked for through the same kind of request that other parts can raise, and must
    // agree with the one the button uses.
    const int buyPrice = Channel<Game::Channels::PricingDataReturnWeaponTypeEventChanelSO>("Armory#BuyPriceRequest")
                             .Raise(GunNamed("Revolver"))
                             ->price;
    EXPECT_EQ(Find<Game::UpgradePanelButtonManager>()->BuyCost(), buyPrice);

    Tap("ArmoryBuyVideoButton");
    EXPECT_EQ(videos.at(0).placement, "Rewarded_Store_Weapon");
    videos.at(0).watch();
    EXPECT_EQ(MainGun(), "Revolver");
    EXPECT_THAT(
        Events("shop_item_purchase"),
        ElementsAre(
            R"({"level_index":"4","item_name":"Revolver","rewarded_watched":1,"rewarded_needed":1,"claim_rewarded":"True"})"));

    // The pistol is owned, so tapping its card puts it in hand at once. Index -1 stands for a gun
    // with no upgrade.
    Tap("PistolCard");
    EXPECT_EQ(Damage(), DamageAt("Pistol", -1));
    Tap("ArmoryCloseButton");
    EXPECT_FALSE(Shown("ArmoryButton/New Sign"));
}

TEST_F(Armory, ACardIsIgnoredWhileTheGunInHandIsBeingSwapped) {
    Launch();
    GoToLevel(3);
    bool swapping = true;
    // The answer is taken from the variable at each request, so changing it below is enough to end
    // the swap. It is captured by reference and must outlive the requests.
    Channel<Game::Channels::BoolReturnEventChannelSO>("Player#SwappingRequest").Subscribe([&swapping] {
        return swapping;
    });
    Tap("ArmoryButton");
    Tap("ArmoryNextButton");
    Tap("RevolverCard");
    EXPECT_TRUE(Shown("RevolverCard/New Sign"));

    swapping = false;
    Tap("RevolverCard");
    EXPECT_FALSE(Shown("RevolverCard/New Sign"));
    EXPECT_THAT(Actions(), ElementsAre("ArmoryBuyVideoButton"));
}

TEST_F(Armory, TheStripComesToRestOnTheNearestCard) {
    Launch();
    Tap("ArmoryButton");
    EXPECT_FALSE(Shown("ArmoryPreviousButton"));
    // Drags the strip to the left by a number of card widths, a twentieth in each frame, then lets
    // go and waits two seconds for it to rest. Positions are read anew for each drag, because the
    // strip has moved since.
    const auto drag = [this](float cards) {
        Engine::Input& input = Engine::Slot<Engine::Input>();
        const Engine::Vec2 start = Object("Chosen")->Position();
        const float spacing = Object("RevolverCard")->Position().x - Object("PistolCard")->Position().x;
        input.PressFinger(start);
        for (int step = 0; step <= 20; ++step) {
            input.MoveFinger(start - Engine::Vec2(cards * spacing * static_cast<float>(step) / 20, 0));
            world.Step();
        }
        input.ReleaseFinger();
        world.Run(2);
    };

    // A drag of 1.3 cards is nearer to 1 than to 2, so the strip settles on the second card.
    drag(1.3F);
    EXPECT_EQ(TextOf("Gun Name"), "REVOLVER");
    EXPECT_NEAR(Object("RevolverCard")->Position().x, Object("Chosen")->Position().x, 1);
    // More dragging than there are cards left: the strip must stop at the last one, where no next
    // button is shown.
    for (int time = 0; time < 4; ++time) drag(1.3F);
    drag(1.3F);
    EXPECT_EQ(TextOf("Gun Name"), "RIFLE");
    EXPECT_NEAR(Object("RifleCard")->Position().x, Object("Chosen")->Position().x, 1);
    EXPECT_TRUE(Shown("ArmoryPreviousButton"));
    EXPECT_FALSE(Shown("ArmoryNextButton"));
}

TEST_F(Armory, OnlyTheMenusRowLogsItsPoolForEachBarItTakes) {
    Launch();
    const int menuBars = GunNamed("Pistol")->maxUpgradeForStar;
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "ObjectPool ("), menuBars);
    Tap("ArmoryButton");
    // The armory shows as many bars as the menu, yet the number of log lines below has not grown.
    EXPECT_EQ(std::ssize(Bars()), menuBars);
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "ObjectPool ("), menuBars);
}

TEST_F(Armory, TheAssetCheckRejectsAGunThatTheViewsCannotShow) {
    // The comma is removed along with the entry, so that the list remains valid JSON and the check
    // has only the missing table to report.
    EXPECT_THAT(ProblemsWith("managers/Guns", R"("armory/tables/Shotgun#Prices",)", ""),
                HasSubstr("armory/Shotgun has no price table"));
    EXPECT_THAT(ProblemsWith("armory/tables/Rifle", R"("level": 17)", R"("level": 18)"),
                HasSubstr("armory/Rifle has no stats for upgrade level 17"));
    EXPECT_THAT(ProblemsWith("armory/Pistol", R"("weaponName")", R"("maxUpgradeForStar": 4, "weaponName")"),
                HasSubstr("armory/Pistol earns 4 stars, but a view has only 3"));
}

TEST(StatRows, AGainIsRoundedToATenthWithHalvesToTheEven) {
    for (const auto& [difference, shown] :
         {std::pair{0.25F, 0.2F}, {-0.25F, 0.2F}, {0.75F, 0.8F}, {0.0625F, 0.1F}, {0.03125F, 0.0F}}) {
        EXPECT_EQ(Game::StatTextBarController::Gain(2, 2 + difference), shown) << difference;
    }
}

}  // namespace
}  // namespace Testing
