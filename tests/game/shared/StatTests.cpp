/*
 * Tests stats, their effects and the answering channels on their own, without launching the game.
 * Modifiers change a stat's total, listeners hear of it, and effects add modifiers that can be
 * saved and restored by id. The expected values are small enough to work out by hand from a base
 * of 10.
 */
#include <gmock/gmock.h>

#include "engine/assets/Registry.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/stats/StatEffectContainer.h"
#include "game/shared/stats/StatValueWriter.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

using namespace Tarnholt::StatSystem;
using enum StatModifierType;
using Kind = StatType::StatTypeSO;
using testing::ElementsAre;

struct Recorder : Engine::Object, IStatListener {
    // The sign keeps both kinds of call apart in one list, so their order can be checked as well.
    void OnBaseValueChanged(Engine::Ref<Kind>, float value) override { heard.push_back(-value); }
    void OnTotalValueChanged(Engine::Ref<Kind>, float value) override { heard.push_back(value); }

    /// Base values are negated.
    std::vector<float> heard;
};

/// One stat, of any kind, with effects on it.
struct Armour : Container::StatEffectContainer<Kind>, IStatContainer<Kind> {
    std::string_view SavedTypeName() const override { return "Armour"; }
    IStatContainer<Kind>& StatContainer() override { return *this; }
    // Gives the same stat whatever kind is asked for.
    std::shared_ptr<Stat<Kind>> GetStat(Engine::Ref<Kind>) const override { return stat; }

    // The kind is loaded as the component is created, so its asset must be defined by then.
    std::shared_ptr<Stat<Kind>> stat = std::make_shared<Stat<Kind>>(10, Engine::LoadAsset<Kind>("stats/Effects#Kind"));
};

TEST(Stats, ModifiersApplyInTheirOrder) {
    // Without explicit orders, flat values come first, then the summed percentages, then the
    // factors: (10 + 5) * 1.2 * 1.5 = 27. Explicit orders come before the defaults: (10 * 1.5 + 5)
    // * 1.2 = 24. Two additions of 10 percent make 20, not 21: 12.
    const std::vector<std::pair<std::vector<StatModifier>, float>> cases{
        {{{20, PercentageAdd}, {0.5F, PercentageMult}, {5, Flat}}, 27},
        {{{5, Flat, 1}, {0.5F, PercentageMult, 0}, {20, PercentageAdd}}, 24},
        {{{10, PercentageAdd}, {10, PercentageAdd}}, 12},
    };
    for (const auto& [modifiers, total] : cases) {
        Stat<Kind> stat(10, {});
        for (const StatModifier& modifier : modifiers) stat.AddModifier(modifier);
        EXPECT_FLOAT_EQ(stat.TotalValue(), total);
    }
}

TEST(Stats, ListenersHearEveryChangeOnceAndSourcesGoByIdentity) {
    const World world;
    Recorder recorder;
    Stat<Kind> stat(10, {});
    const std::string guid = "gun";
    const std::string sameText = "gun";
    stat.AddModifier({1, Flat, &guid});
    stat.AddModifier({2, Flat, &guid});
    stat.RegisterValueListener({&recorder, recorder});
    stat.RegisterValueListener({&recorder, recorder});
    stat.RemoveSourceModifiers(&sameText);
    stat.UpdateBaseValue(20);
    stat.RemoveSourceModifiers(&guid);
    // Registering reports the total of 13 and the base of 10, and the second registration adds
    // nothing. The equal text at another address removes nothing. The new base is heard before its
    // total of 23, and the two modifiers then go one at a time, the later one first: 21, then 20.
    EXPECT_THAT(recorder.heard, ElementsAre(13, -10, -20, 23, 21, 20));
}

TEST(Stats, EffectsComeBackByTheirSavedIds) {
    World world([](Engine::Registry& registry) {
        registry.Add<Kind>("Kind");
        registry.Add<Effect::StatEffectSO<Kind>>("Effect");
        World::Define("stats/Effects", R"({"assets": {"Kind": {"type": "Kind"}, "Blank": {"type": "Effect", "id": " "},
            "Plate": {"type": "Effect", "id": "plate", "statEffects": [{"statType": "#Kind", "statModifier": {"value": 5}}]}}})");
    });
    // A blank id is replaced by a generated one in the usual GUID form.
    EXPECT_THAT(Engine::LoadAsset<Effect::StatEffectSO<Kind>>("stats/Effects#Blank")->id,
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    const auto armour = world.Spawn("{}")->AddComponent<Armour>();
    const auto writer = armour->Owner().AddComponent<StatValueWriter<Kind>>();
    writer->statListenDatas.push_back({armour->stat->StatType()});
    // The id "gone" belongs to no effect and is dropped, so only "plate" is captured again. Its
    // modifier names no type and counts as flat: 10 + 5 = 15.
    armour->RestoreState(Engine::ValueList{{"gone", "plate"}});
    world.Step();
    EXPECT_EQ(writer->statListenDatas[0].value, 15);
    EXPECT_EQ(armour->CaptureState(), Engine::Value(Engine::ValueList{{"plate"}}));
    // The writer hears of this at once; no further frame is needed.
    armour->RemoveEffect(Effect::StatEffectSO<Kind>::GetFromID("plate"));
    EXPECT_EQ(writer->statListenDatas[0].value, 10);
}

TEST(Channels, EveryAnswererRunsAndTheLastAnswerCounts) {
    const World world;
    Game::Channels::IntReturnEventChannelSO channel;
    EXPECT_EQ(channel.RaiseEvent(), 0);
    int asked = 0;
    const auto first = channel.Connect([&] { return ++asked; });
    {
        const auto second = channel.Connect([] { return 7; });
        EXPECT_EQ(channel.RaiseEvent(), 7);
    }
    // The answer is 2 because the first answerer also ran when 7 was returned. The second left
    // with its scope.
    EXPECT_EQ(channel.RaiseEvent(), 2);
}

}  // namespace
}  // namespace Testing
