#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/Registration.h"
#include "engine/core/Json.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Application.h"
#include "framework/remote/Driftel.h"
#include "game/level/loading/LevelController.h"
#include "sdk/adjust/AdjustStandIn.h"
#include "sdk/applovin/MaxStandIn.h"
#include "sdk/applovin/SimulatedUnit.h"
#include "sdk/firebase/FirebaseStandIn.h"
#include "sdk/gaming/GamingServicesStandIn.h"
#include "sdk/notifications/NotificationStandIn.h"
#include "sdk/standin/Settings.h"
#include "tests/app/Fighter.h"
#include "tests/fuzz/Entries.h"

namespace Testing {
namespace {

using Engine::Value;
using Engine::ValueList;
using Engine::ValueMap;

bool ReachesTheMenuOfLevel(World& world, int index);

/// Launches the shipped game over a data folder whose sdk.json holds this, and plays its first level by touch: the
/// consent prompt is answered, the level is won and its reward claimed.
void ExpectTheFirstLevelWon(World& world, const ValueMap& sdk, bool offline = false, bool checkRead = true) {
    std::ofstream(world.DataFolder() / "sdk.json") << Engine::ToJson(sdk, 4);
    world.Restart();
    for (const auto& [section, settings] : sdk) {
        if (!checkRead) break;
        for (const auto& [key, value] : settings.As<ValueMap>()) {
            ASSERT_EQ(
                Engine::ToJson(Engine::Slot<Sdk::Settings>().Get(section.As<std::string>(), key.As<std::string>())),
                Engine::ToJson(value))
                << "sdk.json was not read";
        }
    }
    if (offline) Engine::Slot<Engine::Reachability>().Force(Engine::NetworkReachability::NotReachable);
    Engine::Slot<Engine::Application>().Launch();

    Fighter fighter(world);
    ASSERT_TRUE(fighter.TapWhenOffered("OkButton")) << "no consent prompt";
    ASSERT_TRUE(fighter.FightToTheEnd()) << "the level never ended";
    ASSERT_TRUE(fighter.TapWhenOffered("ClaimButton", 10)) << "the level was not won";
    EXPECT_TRUE(ReachesTheMenuOfLevel(world, 1)) << "the menu of the next level does not come";
    world.TakeLines(Engine::LogKind::Exception);
}

/// An advertisement may come first, and is closed as a person would.
bool ReachesTheMenuOfLevel(World& world, int index) {
    return world.RunUntil([index] {
        if (const auto close = Fighter::TouchPointOf("Ad Close Button")) Engine::Slot<Engine::Input>().Tap(*close);
        const auto level = Engine::Slot<Engine::Scenes>().FindFirst<Game::LevelController>();
        return level && level->LevelIndex() == index &&
               (Fighter::CanTap("TapToPlayButton") || Fighter::CanTap("MenuUpgradeButton"));
    });
}

// Services that fail

struct FailingService {
    const char* name;
    const char* sdk;
    bool offline = false;
};

void PrintTo(const FailingService& service, std::ostream* out) {
    *out << service.name;
}

class FailingServices : public testing::TestWithParam<FailingService> {};

TEST_P(FailingServices, StillLetTheFirstLevelBeWon) {
    World world(&App::RegisterAboveEngine);
    ExpectTheFirstLevelWon(world, Engine::ParseJson(GetParam().sdk).As<ValueMap>(), GetParam().offline);
}

INSTANTIATE_TEST_SUITE_P(
    EachInTurn, FailingServices,
    testing::Values(FailingService{"Offline", "{}", true}, FailingService{"Adjust", R"({"adjust": {"fail": ["*"]}})"},
                    FailingService{"Admost", R"({"admost": {"fail": ["*"]}})"},
                    FailingService{"Applovin", R"({"applovin": {"fail": ["*"]}})"},
                    FailingService{"Facebook", R"({"facebook": {"fail": ["*"]}})"},
                    FailingService{"Firebase", R"({"firebase": {"fail": ["*"]}})"},
                    FailingService{"FirebaseMissing", R"({"firebase": {"dependencyStatus": "Missing"}})"},
                    FailingService{"FirebaseAnalytics", R"({"firebaseAnalytics": {"fail": ["*"]}})"},
                    FailingService{"FirebaseRemoteConfig", R"({"firebaseRemoteConfig": {"fail": ["*"]}})"},
                    FailingService{"Notifications", R"({"notifications": {"fail": ["*"]}})"},
                    FailingService{"Review", R"({"review": {"fail": ["*"]}})"},
                    FailingService{"GamingServices", R"({"gamingServices": {"fail": ["*"]}})"},
                    // The ads' mediation is left out: the start waits for it with no time-out.
                    FailingService{"AllOthersSilent",
                                   R"({"adjust": {"silent": ["*"]}, "admost": {"silent": ["*"]},
                                       "facebook": {"silent": ["*"]}, "firebase": {"silent": ["*"]},
                                       "notifications": {"silent": ["*"]}, "review": {"silent": ["*"]},
                                       "firebaseRemoteConfig": {"silent": ["*"]}, "gamingServices": {"silent": ["*"]}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings of the wrong kind

struct Mistake {
    std::string name;
    /// The whole of sdk.json.
    ValueMap sdk;
    /// Where the one line that it is worth names it; none for a value that fits.
    std::string place;
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << Engine::ToJson(mistake.sdk);
}

/// What each section of sdk.json takes.
const std::vector<std::pair<std::string, const Engine::Description*>>& SectionKeys() {
    static const std::vector<std::pair<std::string, const Engine::Description*>> sections{
        {"adjust", &Engine::DescriptionOf<Sdk::AdjustKeys>()},
        {"admost", &Engine::DescriptionOf<Sdk::StandInKeys>()},
        {"applovin", &Engine::DescriptionOf<Sdk::MaxKeys>()},
        {"facebook", &Engine::DescriptionOf<Sdk::StandInKeys>()},
        {"firebase", &Engine::DescriptionOf<Sdk::FirebaseKeys>()},
        {"firebaseAnalytics", &Engine::DescriptionOf<Sdk::StandInKeys>()},
        {"firebaseRemoteConfig", &Engine::DescriptionOf<Sdk::StandInKeys>()},
        {"gamingServices", &Engine::DescriptionOf<Sdk::GamingServicesKeys>()},
        {"notifications", &Engine::DescriptionOf<Sdk::NotificationKeys>()},
        {"review", &Engine::DescriptionOf<Sdk::StandInKeys>()},
    };
    return sections;
}

/// The least that a key takes, if it is a time: a number of seconds, or an object of them by call.
std::optional<double> LeastSecondsOf(const Engine::Field& field) {
    using Refresh = decltype(Sdk::UnitBehavior::refresh);
    const std::type_info& type = field.codec->type;
    if (type == typeid(Sdk::Seconds) || type == typeid(decltype(Sdk::StandInKeys::delays))) return Sdk::Seconds::kLeast;
    if (type == typeid(Refresh)) return Refresh::kLeast;
    return std::nullopt;
}

/// Every key of every section given a value of another kind than its own, each alone; every time given nothing, less
/// than nothing and a billion seconds; a key that no stand-in knows in each section; and the sections with free keys,
/// given what does not fit them.
std::vector<Mistake> Mistakes() {
    std::vector<Mistake> mistakes;
    const auto wrong = [](const Engine::Field& field) {
        return field.codec->type == typeid(bool) ? Value("yes") : Value(true);
    };
    const auto times = [&mistakes](const std::string& name, const Engine::Field& field, const auto& settingsWith,
                                   const std::string& place) {
        const auto least = LeastSecondsOf(field);
        if (!least) return;
        for (const auto& [given, said] : {std::pair{Value(0), "0"}, {Value(-1), "minus1"}, {Value(1e9), "billion"}}) {
            const bool fits = *given.ToNumber() >= *least && *given.ToNumber() <= Sdk::Seconds::kMost;
            const bool byCall = field.codec->type == typeid(decltype(Sdk::StandInKeys::delays));
            const Value value = byCall ? Value(ValueMap{{"Fetch", given}}) : given;
            mistakes.push_back({name + "_" + said, settingsWith(value), fits ? "" : place});
        }
    };
    for (const auto& [section, keys] : SectionKeys()) {
        for (const Engine::Field& field : keys->fields) {
            const auto with = [&section, &field](const Value& value) {
                return ValueMap{{section, ValueMap{{field.name, value}}}};
            };
            mistakes.push_back({section + "_" + field.name, with(wrong(field)), section + "." + field.name});
            times(section + "_" + field.name, field, with, section + "." + field.name);
        }
        mistakes.push_back({section + "_unknown", ValueMap{{section, ValueMap{{"colour", 1}}}}, section + ".colour"});
    }
    for (const Engine::Field& field : Engine::DescriptionOf<Sdk::UnitBehavior>().fields) {
        const auto with = [&field](const Value& value) {
            return ValueMap{{"adUnits", ValueMap{{"*", ValueMap{{field.name, value}}}}}};
        };
        mistakes.push_back({"adUnits_" + field.name, with(wrong(field)), "adUnits.*." + field.name});
        times("adUnits_" + field.name, field, with, "adUnits.*." + field.name);
    }
    mistakes.push_back({"adUnits_unit", ValueMap{{"adUnits", ValueMap{{"rewarded", "none"}}}}, "adUnits.rewarded"});
    mistakes.push_back({"remote", ValueMap{{"remote", 7}}, ": remote"});
    mistakes.push_back(
        {"unknown", ValueMap{{"firebaseRemoteConfg", ValueMap{{"fail", ValueList{{"*"}}}}}}, ": firebaseRemoteConfg"});
    return mistakes;
}

TEST(SettingsOfTheWrongKind, CoverEverySection) {
    World world(&App::RegisterAboveEngine);
    std::vector<std::string> covered{"adUnits", "remote"};
    for (const auto& [section, keys] : SectionKeys()) covered.push_back(section);
    std::ranges::sort(covered);
    EXPECT_EQ(covered, Engine::Slot<Sdk::Settings>().Sections());
}

class SettingsOfTheWrongKind : public testing::TestWithParam<Mistake> {};

TEST_P(SettingsOfTheWrongKind, AreOneLineEachAndTheFirstLevelIsWon) {
    World world(&App::RegisterAboveEngine);
    ExpectTheFirstLevelWon(world, GetParam().sdk, false, false);
    std::vector<std::string> about;
    for (const std::string& line : world.Lines(Engine::LogKind::Error)) {
        if (line.find("sdk.json") != std::string::npos) about.push_back(line);
    }
    if (GetParam().place.empty()) {
        EXPECT_THAT(about, testing::IsEmpty());
    } else {
        EXPECT_THAT(about, testing::ElementsAre(testing::HasSubstr(GetParam().place)));
    }
}

INSTANTIATE_TEST_SUITE_P(EachKeyAlone, SettingsOfTheWrongKind, testing::ValuesIn(Mistakes()),
                         [](const auto& info) { return info.param.name; });

// Remote values that make no sense

/// Makes nonsense of one number, text or yes-no.
using Twist = Value (*)(const Value& plain);

Value Zero(const Value& plain) {
    if (plain.IsInteger()) return 0;
    if (plain.IsNumber()) return 0.0;
    return plain;
}

Value Negative(const Value& plain) {
    if (const auto integer = plain.ToInteger()) return -*integer - 1;
    if (const auto number = plain.ToNumber()) return -*number - 1;
    return plain;
}

Value Huge(const Value& plain) {
    if (plain.IsInteger()) return std::numeric_limits<std::int32_t>::max();
    if (plain.IsNumber()) return 3e38;
    return plain;
}

Value Empty(const Value& plain) {
    return plain.Is<std::string>() ? Value("") : plain;
}

/// A name of nothing: a variant, a level or a tag that is not there.
Value Unknown(const Value& plain) {
    return plain.Is<std::string>() && !plain.As<std::string>().empty() ? Value("Z?") : plain;
}

Value OtherKind(const Value& plain) {
    if (plain.IsNumber()) return "many";
    if (plain.Is<bool>()) return "perhaps";
    return 7;
}

/// The twist applied throughout a JSON value; `Empty` also empties its lists and objects.
Value TwistAll(const Value& value, Twist twist) {
    if (const auto* list = value.If<ValueList>()) {
        ValueList twisted;
        if (twist != &Empty) {
            for (const Value& item : list->items) twisted.items.push_back(TwistAll(item, twist));
        }
        return twisted;
    }
    if (const auto* map = value.If<ValueMap>()) {
        ValueMap twisted;
        if (twist != &Empty) {
            for (const auto& [key, member] : *map) twisted.Append(key, TwistAll(member, twist));
        }
        return twisted;
    }
    return twist(value);
}

/// Every remote key of the shipped settings, with its shipped value twisted. A JSON field gets its twisted JSON, as
/// text; with `OtherKind`, a number in its place.
ValueMap TwistedRemote(Twist twist) {
    ValueMap remote;
    for (const auto& field : Fuzzing::ShippedRemoteFields()) {
        const Value shipped = field.StoredForm();
        if (!field.IsJson()) {
            remote.Set(field.Key(), TwistAll(shipped, twist));
        } else if (twist == &OtherKind) {
            remote.Set(field.Key(), 7);
        } else {
            remote.Set(field.Key(), Engine::ToJson(TwistAll(Engine::ParseJson(shipped.As<std::string>()), twist)));
        }
    }
    return remote;
}

/// By key, the plain fields' values as they are now.
ValueMap PlainRemoteValues() {
    ValueMap values;
    for (const auto& field : Fuzzing::ShippedRemoteFields()) {
        if (!field.IsJson()) values.Set(field.Key(), field.StoredForm());
    }
    return values;
}

/// Numbers of different widths are the same when their values are, in the narrower width.
bool Same(const Value& one, const Value& other) {
    if (!one.IsNumber() || !other.IsNumber()) return one == other;
    if (one.Is<float>() || other.Is<float>())
        return static_cast<float>(*one.ToNumber()) == static_cast<float>(*other.ToNumber());
    return one.ToNumber() == other.ToNumber();
}

struct Nonsense {
    const char* name;
    Twist twist;
};

void PrintTo(const Nonsense& nonsense, std::ostream* out) {
    *out << nonsense.name;
}

class NonsenseRemoteValues : public testing::TestWithParam<Nonsense> {};

TEST_P(NonsenseRemoteValues, LeaveTheFirstLevelWinnableAndTheNextLaunchWhole) {
    World world(&App::RegisterAboveEngine);
    const ValueMap shipped = PlainRemoteValues();
    const ValueMap sent = TwistedRemote(GetParam().twist);
    ExpectTheFirstLevelWon(world, ValueMap{{"remote", sent}});
    if (HasFatalFailure()) return;

    // Nonsense of the right kind is taken as it was sent. A value of another kind leaves its field as it was, but a
    // text field takes anything as text.
    int taken = 0;
    for (const auto& [key, now] : PlainRemoteValues()) {
        const Value& before = shipped.At(key);
        if (Same(now, before)) continue;
        EXPECT_TRUE(Same(now, sent.At(key)) || now == Value(Engine::ToJson(sent.At(key))))
            << Engine::ToJson(key) << " was " << Engine::ToJson(before) << ", is " << Engine::ToJson(now);
        if (GetParam().twist == &OtherKind) {
            EXPECT_TRUE(before.Is<std::string>()) << Engine::ToJson(key);
        }
        ++taken;
    }
    EXPECT_GT(taken, 0) << "no remote value arrived";

    // The next launch begins with the values that this one cached.
    world.Restart();
    Engine::Slot<Engine::Application>().Launch();
    EXPECT_TRUE(ReachesTheMenuOfLevel(world, 1)) << "the game does not come back";
    world.TakeLines(Engine::LogKind::Exception);
    if (GetParam().twist != &OtherKind) {
        EXPECT_THAT(world.Lines(Engine::LogKind::Error), testing::Not(testing::Contains(testing::HasSubstr("parse"))))
            << "a JSON value of the right shape was refused";
    }
}

TEST(RemoteLogFlags, OfTheGameAndTheAdsTakeAny32BitNumber) {
    World world(&App::RegisterAboveEngine);
    // Every level on; none of them; all of them and a bit that no level uses.
    for (const int number : {-1, 256, 271}) {
        SCOPED_TRACE(number);
        std::ofstream(world.DataFolder() / "sdk.json")
            << Engine::ToJson(ValueMap{{"remote", ValueMap{{"gameLogFlags", number}, {"adsLogFlags", number}}}});
        world.Restart();
        Engine::Slot<Engine::Application>().Launch();
        if (number == -1) {
            ASSERT_TRUE(Fighter(world).TapWhenOffered("OkButton")) << "no consent prompt";
        }
        ASSERT_TRUE(world.RunUntil([] { return QuorvaneGames::DriftelModule::Driftel::Instance().Ready(); }));
        const ValueMap now = PlainRemoteValues();
        EXPECT_EQ(now.At("gameLogFlags"), Value(number));
        EXPECT_EQ(now.At("adsLogFlags"), Value(number));
        world.TakeLines(Engine::LogKind::Exception);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKeyAtOnce, NonsenseRemoteValues,
                         testing::Values(Nonsense{"Zero", &Zero}, Nonsense{"Negative", &Negative},
                                         Nonsense{"Huge", &Huge}, Nonsense{"Empty", &Empty},
                                         Nonsense{"Unknown", &Unknown}, Nonsense{"OfAnotherKind", &OtherKind}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
