/*
 * Defines small JSON assets in a test world, loads them and checks the objects or the problems
 * that come out. The types below describe their fields to the engine, and both LoadAsset and the
 * Field calls work through those descriptions. Loading gathers its mistakes into one DataError,
 * which ProblemsOf turns into a list, while a Field that refuses a value throws at once and leaves
 * the old one in place. The enum types have ranges picked to sit at the edges of what name lookup
 * and number checks must handle.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Curve.h"
#include "engine/assets/Registry.h"
#include "engine/core/Json.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both is Sweet | Sour, 1 | 2 = 3, so the list ["Sweet", "Sour"] in data reads as Both.
enum class Flavor : std::uint8_t { Plain, Sweet, Sour, Both = 3 };

/// Below zero, and well past a byte of flags.
enum class Aisle : std::int8_t {
    // The counting goes on from here, so A0 is 0 and every name carries its own number, up to A39;
    // 40 is the first value without a name.
    Closed = -1,
    A0,
    A1,
    A2,
    A3,
    A4,
    A5,
    A6,
    A7,
    A8,
    A9,
    A10,
    A11,
    A12,
    A13,
    A14,
    A15,
    A16,
    A17,
    A18,
    A19,
    A20,
    A21,
    A22,
    A23,
    A24,
    A25,
    A26,
    A27,
    A28,
    A29,
    A30,
    A31,
    A32,
    A33,
    A34,
    A35,
    A36,
    A37,
    A38,
    A39
};

/// Of a type wider than a byte, whose every bit is a flag: names are read below 256 and at each bit above.
enum class Doors : std::int32_t { None = 0, Front = 1, Back = 2, Both = 3, Cellar = 1 << 20, Roof = 1 << 30 };

}  // namespace

// The unnamed namespace is closed for this, because a specialization cannot be declared in a
// namespace that does not enclose its primary template. It also has to come before the first use
// of kIsFlags<Doors>.
template <>
inline constexpr bool kIsFlags<Doors> = true;

namespace {

/// Of a wide type too, but no flags.
enum class Floor : std::int16_t { Basement = -2, Ground = 0, Top = 254 };

struct Shelf {
    static void Describe(Fields<Shelf>& fields) {
        fields.Add("aisle", &Shelf::aisle);
        fields.Add("doors", &Shelf::doors);
        fields.Add("floor", &Shelf::floor);
    }
    Aisle aisle = Aisle::A0;
    Doors doors = Doors::None;
    Floor floor = Floor::Ground;
};

struct Portion {
    static void Describe(Fields<Portion>& fields) {
        // The name that a Portion's record bears when the field is read back as a Value.
        fields.StoredAs("Kitchen.Portion");
        // A portion without grams is a mistake of its own, reported at the portion and not at a
        // field.
        fields.Add("grams", &Portion::grams).Required();
        fields.Add("flavor", &Portion::flavor);
    }
    int grams = 0;
    Flavor flavor = Flavor::Plain;
};

struct Dish : Asset {
    static void Describe(Fields<Dish>& fields) {
        fields.Add("portions", &Dish::portions);
        fields.Add("side", &Dish::side);
        fields.Add("color", &Dish::color);
        // Keeps the value given for this field out of error messages.
        fields.Add("recipe", &Dish::recipe).Secret();
    }
    std::vector<Portion> portions;
    Ref<Dish> side;
    Color color;
    int recipe = 0;
};

struct AssetTest : testing::Test {
    // Gives an empty list when the asset loads, so a test that expects a problem fails if there
    // was none.
    static Problems ProblemsOf(std::string_view path) {
        try {
            LoadAsset<Dish>(path);
        } catch (const DataError& error) {
            return error.problems;
        }
        return {};
    }

    Testing::World world{[](Registry& registry) { registry.Add<Dish>("Dish"); }};
};

TEST_F(AssetTest, ReferencesAreSharedAndMayBeCircularInPlaceOrBased) {
    world.Define("food/Menu", R"({"assets": {
        "Soup": {"type": "Dish", "color": "#ff000080", "side": "#Bread", "portions": [{"grams": 3, "flavor": ["Sweet", "Sour"]}]},
        "Bread": {"type": "Dish", "side": "#Soup"}}})");
    world.Define("food/Stew", R"({"base": "food/Menu#Soup", "side": {"recipe": 9}})");

    const auto soup = LoadAsset<Dish>("food/Menu#Soup");
    // The two dishes name each other, and the way round must lead back to the same object, not to
    // a second copy.
    EXPECT_EQ(soup->side->side, soup);
    EXPECT_EQ(soup->Name(), "Soup");
    const auto stew = LoadAsset<Dish>("food/Stew");
    // The side is written in place and needs no type, since the field already says Dish. It
    // replaces the base's side, while the color and the portions come from Soup.
    EXPECT_EQ(stew->side->recipe, 9);
    // The last two digits of #ff000080 are alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(stew->color, (Color{1, 0, 0, 128 / 255.0F}));
    EXPECT_EQ(stew->portions.at(0).flavor, Flavor::Both);
}

TEST_F(AssetTest, EveryMistakeIsReportedAtOnceWithItsFileAndPlace) {
    world.Define("food/Side", R"({"type": "Dish", "colour": 1})");
    world.Define("food/Bad", R"({"type": "Dish", "side": "food/Side", "color": "reddish",
                                 "portions": [{"grams": 1.5}, {"flavor": "Salty"}]})");
    EXPECT_THAT(ProblemsOf("food/Bad"),
                ElementsAre("food/Side.json: colour: unknown field; expected one of portions, side, color, recipe",
                            HasSubstr("food/Bad.json: color: expected a colour"),
                            "food/Bad.json: portions[0].grams: expected a whole number, found 1.5",
                            HasSubstr("portions[1].flavor: expected one of Plain, Sweet, Sour, Both, found \"Salty\""),
                            "food/Bad.json: portions[1]: expected the field grams"));
}

TEST_F(AssetTest, AFileThatCannotBeUsedSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"type\": ", "line 2"},
        {R"({"type": "Pie"})", "type: expected the name of an asset class"},
        {R"({"type": "Dish", "side": "food/Nowhere"})", "side: there is no file food/Nowhere.json"},
        {R"({"type": "Dish", "side": "Config/ProjectSettings"})", "expected a Dish, but"},
        {R"({"type": "Dish", "base": "food/Case4"})", "circle"},
    };
    for (int i = 0; const auto& [json, message] : cases) {
        // The numbers follow the order of the cases, and the last one names itself, food/Case4, as
        // its base. Moving or adding a case before it breaks that circle.
        const std::string path = "food/Case" + std::to_string(i++);
        world.Define(path, json);
        EXPECT_THAT(ProblemsOf(path), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(AssetTest, APathThatLeavesTheFolderOrHasACharacterOfNoNameIsRefused) {
    // Several of the paths below are detours to this very asset, so their refusal means something
    // only if the asset is there.
    ASSERT_TRUE(Slot<AssetLibrary>().Exists("levels/Order"));
    for (const char* path : {"../assets/levels/Order", "levels/../levels/Order", "./levels/Order", "/etc/passwd",
                             "levels//Order", "levels/Or der", "levels/Order\n", "levels/Order#A b", ""}) {
        EXPECT_FALSE(Slot<AssetLibrary>().Exists(path)) << path;
        // The complaint is about the form of the path, unlike the "there is no file" that a
        // well-formed path to nowhere gets.
        EXPECT_THAT(ProblemsOf(path), ElementsAre(HasSubstr("is not an asset's path"))) << path;
    }
}

TEST_F(AssetTest, SettingAFieldIsAllOrNothingAndQuotesNoSecret) {
    Dish dish;
    const Field& portions = *DescriptionOf<Dish>().FindField("portions");
    portions.Set(&dish, ParseJson(R"([{"grams": 1}])"));
    // The first element is fine and the second is too large for an int. The list must keep grams
    // 1, not end up half replaced with grams 2.
    EXPECT_THROW(portions.Set(&dish, ParseJson(R"([{"grams": 2}, {"grams": 99999999999}])")), DataError);
    // Reading back gives an enum as its number, here 0 for Plain, and includes the fields that the
    // data left out.
    EXPECT_EQ(portions.Get(&dish), Value(ValueList{{ValueRecord{"Kitchen.Portion", {{"grams", 1}, {"flavor", 0}}}}}));

    EXPECT_THAT([&] { DescriptionOf<Dish>().FindField("recipe")->Set(&dish, "hunter2"); },
                testing::ThrowsMessage<DataError>(testing::Not(HasSubstr("hunter2"))));
}

TEST(EnumNames, NameEveryEnumeratorAndAreAllThatDataMayUse) {
    Shelf shelf;
    const Field& aisle = *DescriptionOf<Shelf>().FindField("aisle");
    // Closed comes last because the checks after the loop expect the field to hold it.
    for (const auto& [name, value] : {std::pair{"A39", Aisle::A39}, {"A32", Aisle::A32}, {"Closed", Aisle::Closed}}) {
        aisle.Set(&shelf, name);
        EXPECT_EQ(shelf.aisle, value) << name;
        EXPECT_EQ(EnumName(value), name);
    }
    EXPECT_EQ(aisle.Get(&shelf), Value(-1));
    EXPECT_THAT([&] { aisle.Set(&shelf, "A40"); },
                testing::ThrowsMessage<DataError>(HasSubstr("expected one of Closed, A0, A1, A2")));
    EXPECT_EQ(shelf.aisle, Aisle::Closed);
    EXPECT_EQ(EnumName(static_cast<Aisle>(40)), "40");
    // A number is taken only where it stands for an enumerator: 257 would wrap into A1 in a byte.
    aisle.Set(&shelf, 38);
    EXPECT_EQ(shelf.aisle, Aisle::A38);
    // 40 and 41 lie just past the last name, 127 is the most that the signed byte holds, and -2
    // lies just below Closed.
    for (const int refused : {40, 41, 127, 257, -2}) {
        EXPECT_THAT([&] { aisle.Set(&shelf, refused); },
                    testing::ThrowsMessage<DataError>(HasSubstr("expected one of")))
            << refused;
    }
    EXPECT_EQ(shelf.aisle, Aisle::A38);
}

TEST(EnumNames, OfAWideTypeAreReadBelow256AndAtEachBitOfFlags) {
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : kEnumerators<Doors>) names.push_back(enumerator.name);
    EXPECT_THAT(names, ElementsAre("None", "Front", "Back", "Both", "Cellar", "Roof"));
    std::vector<std::int32_t> values;
    for (const Enumerator& enumerator : kEnumerators<Floor>) values.push_back(enumerator.value);
    EXPECT_THAT(values, ElementsAre(-2, 0, 254));

    // Any number of the flags' type is made of their bits; the other takes its enumerators' numbers only.
    Shelf shelf;
    const Field& doors = *DescriptionOf<Shelf>().FindField("doors");
    // -1 has every bit set, 256 is a bit that no door has, and 271 is 256 + 15; all are kept as
    // given. The list of names adds up to 1 + 1048576.
    for (const auto& [given, taken] : {std::pair{Value(-1), -1},
                                       {Value(256), 256},
                                       {Value(271), 271},
                                       {ParseJson(R"(["Front", "Cellar"])"), 1 + (1 << 20)},
                                       {Value("Roof"), 1 << 30}}) {
        doors.Set(&shelf, given);
        EXPECT_EQ(static_cast<int>(shelf.doors), taken) << ToJson(given);
    }
    // Cut to 32 bits this would become 0, and so pass for None.
    EXPECT_THROW(doors.Set(&shelf, std::int64_t{1} << 32), DataError);
    const Field& floor = *DescriptionOf<Shelf>().FindField("floor");
    floor.Set(&shelf, 254);
    EXPECT_EQ(shelf.floor, Floor::Top);
    // 253 fits the type but names no floor, while 65536 would wrap to 0, the Ground, in 16 bits.
    EXPECT_THROW(floor.Set(&shelf, 253), DataError);
    EXPECT_THROW(floor.Set(&shelf, 65536), DataError);
    EXPECT_EQ(shelf.floor, Floor::Top);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1F, 1}, {0.9F, 1.1F}, {1, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 1);
    // Runs from -0.1 to 1.09, so times before the first key and after the last have to stay within
    // the keys' values too. A smooth curve would tend to overshoot at 0.1, where a steep rise
    // turns almost flat.
    for (int step = -10; step < 110; ++step) {
        EXPECT_THAT(curve.Evaluate(static_cast<float>(step) / 100),
                    testing::AllOf(testing::Ge(0), testing::Le(1.1001F)));
    }
    // Two keys make a straight line: 2 + 8 * 1 / 4 = 4.
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {4, 10}}).Evaluate(1), 4);
}

}  // namespace
}  // namespace Engine
