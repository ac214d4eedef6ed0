/*
 * Checks the reader and writer of NRBF, the binary serialization format of .NET, with stored
 * samples and with streams put together by hand. The samples must give exact values and come out
 * again byte for byte. The handmade streams lie about sizes, nest too deeply or contradict
 * themselves, and reading them must end in Nrbf::Error within a bound on memory. A last group of
 * tests damages a real save and tries to write values that could not be read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Allocations.h"
#include "engine/core/Json.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// What reading may cost at most, however the input lies about its size.
constexpr std::size_t kMemoryForAnyInput = std::size_t{4} << 20U;
// Added for the real length of the input, not for the lengths it claims: 100 bytes may cost 4 MiB
// and 100 KiB.
constexpr std::size_t kMemoryForEachByte = 1024;

std::string Sample(std::string_view name) {
    return Files().Read(Testing::TestData(name), Testing::kAnyFileSize).value();
}

// Streams laid down by hand.
std::string Int(std::int32_t number) {
    // The format is little-endian, so copying the number as it lies in memory needs a machine of
    // the same order.
    return {reinterpret_cast<const char*>(&number), sizeof(number)};
}
// Writes the length as a single byte. The format keeps 7 bits of a length in each byte, so the
// text must stay below 128 bytes.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}
// Only opens an array. Its items are the records that follow, so a test can claim a length that it
// does not deliver.
std::string Array(int id, int length) {
    return "\x10" + Int(id) + Int(length);
}
// May name an object that comes later in the stream, as the chained arrays below do.
std::string Reference(int id) {
    return "\x09" + Int(id);
}
// Puts the records between a header and the end record. The header names object 1 as the root, so
// each graph needs an object with that id. The s suffix keeps the zero byte, at which a plain
// literal would end.
std::string Stream(const std::string& records) {
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0b";
}
// Builds object 1 as a list whose size and items are given apart, so that the two can disagree.
std::string List(int size, const std::string& items) {
    return "\x04" + Int(1) + Text("System.Collections.Generic.List`1[[System.Object, any]]") + Int(2) + Text("_size") +
           Text("_items") + "\0\x05\x08"s + Int(size) + items;
}

TEST(Nrbf, ReadsTheSampleStoreWithExactKinds) {
    // Reading stops at the end record and ignores what follows it.
    const Value store = Nrbf::Read(Sample("store.plain") + "bytes after the end");

    EXPECT_EQ(store, Value(ValueMap{{"Level", std::uint64_t{18446744073709551615U}},
                                    {"FirstSession", false},
                                    {"AppVersion", "1.10.3"},
                                    {"CumulativeRevenue", 1.0625},
                                    {"InterstitialAdNextShowTime", DateTime::From({2026, 3, 4, 5, 6, 7, 890})},
                                    {"int", -7},
                                    {"long", std::int64_t{-9000000000}},
                                    {"float", 0.5F},
                                    {"text", "ğüş 語 " + std::string(130, 'x')},
                                    {"empty", ""},
                                    {"nothing", nullptr}}));
    // The expected date above names no kind, so the kind is checked by itself.
    EXPECT_EQ(store.As<ValueMap>().At("InterstitialAdNextShowTime").As<DateTime>().kind, DateTime::Kind::Utc);
}

TEST(Nrbf, ReadsTheSampleSave) {
    const Value save = Nrbf::Read(Sample("Xsave"));
    // A save is a map of entities, each of which is a map from component names to their state.
    const auto state = [&](const char* entity, const char* component) {
        return save.As<ValueMap>().At(entity).As<ValueMap>().At(component);
    };

    EXPECT_EQ(state("levels", "LevelController"), Value(12));
    EXPECT_EQ(state("wallet", "Tarnholt.Character.Player.PlayerWallet"), Value(ValueMap{{0, 5300}}));
    EXPECT_EQ(state("settings", "SettingsManager"),
              Value(ValueRecord{
                  "GeneralSettingsSaveData",
                  {{"soundStatus", true}, {"vibrationStatus", false}, {"musicStatus", true}, {"sensitivity", 1.8F}}}));
    const auto upgrades = state("guns", "WeaponUpgradeController").As<ValueMap>();
    // The type name of the values has to survive reading, since writing needs it again.
    EXPECT_EQ(upgrades.valueType, "WeaponUpgrade");
    // Taking the expected text through ParseJson and ToJson removes its line breaks and spacing,
    // so that names, order and values are what is compared.
    EXPECT_EQ(
        ToJson(upgrades.At("rifle-guid")),
        ToJson(ParseJson(R"({"weaponTypeKey": "rifle-guid", "bought": true, "upgradeLevel": 5, "maxUpgradeLevel": 5,
                                   "isMaxLevel": true, "boughtRewardedCount": 2, "boughtCurrencyCount": 4})")));
    EXPECT_EQ(save.As<ValueMap>().At("untouched"), Value(ValueMap{}));
}

// Whatever reads the samples therefore reads what we write.
TEST(Nrbf, WritesTheSamplesAgainByteForByte) {
    for (const char* name : {"Xsave", "store.plain"}) EXPECT_EQ(Nrbf::Write(Nrbf::Read(Sample(name))), Sample(name));
}

TEST(Nrbf, KeepsListsArraysAndRecordsOfEveryKind) {
    const auto entry = [](Value id) { return ValueRecord{"Outer+Entry", {{"id", std::move(id)}, {"count", 3}}}; };
    // Gathers what is easily lost on the way: the width of small integers, the kind of a date, a
    // null among records, and the item type of an empty list, which no item could reveal.
    const Value original = ValueMap{
        {"small", ValueList{{std::int8_t{-1}, std::uint8_t{255}, std::int16_t{-2}, std::uint16_t{9}, 4000000000U}}},
        {"times", ValueRecord{"Times", {{"span", TimeSpan(-5)}, {"date", DateTime{77, DateTime::Kind::Local}}}}},
        {"entries", ValueList{{entry("gem"), entry(nullptr), nullptr, entry("gem")}, "Outer+Entry"}},
        {"numbers", ValueList{{1, 2}, "System.Int32"}},
        {"none", ValueList{{}, "System.String"}},
        {"jagged", ValueList{{ValueList{{1.5}, "System.Double", true}}, "System.Double[]", true}},
        {"by number", ValueMap{{std::int64_t{5}, ValueList{{"a", "a"}, "System.String"}}}},
        {"long", ValueList{std::vector<Value>(200, std::string(20000, 'x'))}},
    };

    const std::string bytes = Nrbf::Write(original);
    const Value read = Nrbf::Read(bytes);

    // The last list alone holds 4,000,000 characters, and EXPECT_EQ would print both values on
    // failure.
    EXPECT_TRUE(read == original);
    EXPECT_TRUE(Nrbf::Write(read) == bytes) << "a stored type name was lost";
}

TEST(Nrbf, TakesOnlyAListsSizeFromItsArray) {
    // The array claims 2000000000 places and accounts for them all: one true and a run of
    // 1999999999 nulls. The list's size is 2, so only the true and one null are taken, and the
    // rest must cost nothing.
    const std::string items = Array(2, 2000000000) + "\x08\x01\x01" + "\x0e" + Int(1999999999);
    EXPECT_EQ(Nrbf::Read(Stream(List(2, items))), Value(ValueList{{true, nullptr}}));
}

TEST(Nrbf, RefusesUnsoundGraphs) {
    std::string inPlace;
    std::string chained;
    std::string doubling;
    // Builds three graphs: arrays that directly contain the next one, arrays that refer to the
    // next one, and arrays that refer to it twice.
    for (int id = 1; id <= 100000; ++id) {
        inPlace += Array(id, 1);
        chained += Array(id, 1) + Reference(id + 1);
        // Fifty doublings take less than 1000 bytes but would unfold into 2 to the power of 50
        // copies of array 51.
        if (id <= 50) doubling += Array(id, 2) + Reference(id + 1) + Reference(id + 1);
    }
    std::string keyTwice = Nrbf::Write(ValueMap{{"key-a", 1}, {"key-b", 2}});
    // Both keys have the same length, so the stored lengths stay right and the repeated key is the
    // only thing wrong.
    keyTwice.replace(keyTwice.find("key-b"), 5, "key-a");

    // Pairs each stream with words its error must contain, so that a refusal for some other reason
    // does not pass.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"json\": true}", "header"},
        {Stream(""), "missing object"},
        {Stream(Array(1, 1) + Reference(7)), "missing object"},
        {Stream(Array(1, 0) + Array(1, 0)), "two objects"},
        {Stream(Array(1, 1) + Reference(2) + Array(2, 1) + Reference(1)), "contains itself"},
        {Stream(Array(1, -1)), "negative length"},
        {Stream("\x0f" + Int(1) + Int(2000000000) + "\x09"), "cut short"},
        {Stream("\x06" + Int(1) + "\xff\xff\xff\xff\x07"), "cut short"},
        {Stream("\x04" + Int(1) + Text("T") + Int(2000000000)), "cut short"},
        {Stream(Array(1, 1) + "\x0d\x02"), "does not fit"},
        {Stream(Array(1, 2000000000) + "\x0e" + Int(2000000000)), "far more"},
        {Stream(doubling + Array(51, 0)), "far more"},
        {Stream(inPlace + "\x0a"), "too deeply"},
        {Stream(chained + Array(100001, 0)), "too deeply"},
        {Stream(List(3, Array(2, 1) + "\x0a")), "longer than its items"},
        {Stream(List(0, "\x0a")), "wrong kind"},
        {Stream(Array(1, 1) + "\x08\x0d" + Int(-1) + Int(-1)), "year 9999"},
        {keyTwice, "one key twice"},
        // Either would come back from a save with another name.
        {Stream("\x04" + Int(1) + Text("T[[A]") + Int(0)), "brackets do not pair"},
        {Stream("\x04" + Int(1) + Text("T, library[A]") + Int(0)), "brackets do not pair"},
    };
    for (const auto& [bytes, words] : cases) {
        const std::uint64_t before = AllocatedBytes();
        EXPECT_THAT([&] { Nrbf::Read(bytes); }, ThrowsMessage<Nrbf::Error>(HasSubstr(words)));
        // Even one byte for each of two billion claimed items would go far beyond this bound.
        EXPECT_LE(AllocatedBytes() - before, kMemoryForAnyInput + bytes.size() * kMemoryForEachByte) << words;
    }
}

TEST(Nrbf, SurvivesEveryCutAndEveryDamagedByte) {
    const std::string save = Sample("Xsave");
    for (std::size_t at = 0; at < save.size(); ++at) {
        // Each shorter piece lacks at least the end record, so none may pass for a complete save.
        ASSERT_THROW(Nrbf::Read(save.substr(0, at)), Nrbf::Error) << at;
        std::string damaged = save;
        // Flips a single bit and moves on by one bit with each byte: at byte 10 it is bit 2, since
        // 10 % 8 = 2.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << at % 8));
        try {
            Nrbf::Read(damaged);
        } catch (const Nrbf::Error&) {
            // Damage to a name or a number goes unseen; anything but this error fails the test.
        }
    }
}

TEST(Nrbf, DoesNotWriteWhatItCouldNotReadBack) {
    Value deep = ValueList{};
    // A list inside 63 maps makes 64 levels, which can still be written and read.
    for (int depth = 1; depth < 64; ++depth) deep = ValueMap{{"inner", deep}};
    EXPECT_TRUE(Nrbf::Read(Nrbf::Write(deep)) == deep);

    // In order: a 65th level, a double in a list of integers, keys of two kinds, a key that is a
    // double, a record without a type name, and a root that is a bare number.
    const Value cases[] = {ValueList{{deep}},
                           ValueList{{1, 2.5}, "System.Int32"},
                           ValueMap{{"a", 1}, {2, 1}},
                           ValueMap{{1.5, 1}},
                           ValueRecord{},
                           7};
    for (const Value& value : cases) EXPECT_THROW(Nrbf::Write(value), Nrbf::Error) << ToJson(value);
}

}  // namespace
}  // namespace Engine
