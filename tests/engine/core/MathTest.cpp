/*
 * Checks the conventions that rotations, dates and JSON texts keep, mostly by going one way and
 * back again. Angles are in degrees, and the tests are independent of each other.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5F);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5F);
    // Angles are read back from 0 up to 360, so -20 returns as 340 and -100 as 260.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, -100, 30})), Vec3(340, 260, 30)), 1e-3F);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // In a float, -1e-8 + 360 rounds to 360 itself, which is outside the range.
    EXPECT_EQ(WrapAngle(-1e-8F), 0);
}

TEST(Math, LookingAndReadingAnglesBackHoldInEveryDirection) {
    // Straight up and down are the hard cases, since the direction is then parallel to the up
    // axis.
    for (const Vec3& direction : {kForward, -kForward, kUp, -kUp, Vec3(3, -2, -1)}) {
        const Quat look = LookRotation(direction);
        EXPECT_LT(AngleBetween(look * kForward, direction), 0.01F);
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(look)), look), 0.01F);
    }
}

TEST(DateTime, CountsFromTheYearOneAndStopsAtItsLimits) {
    EXPECT_EQ(DateTime::FromUnixTime({}).ticks, 621'355'968'000'000'000);
    const DateTime leapEve = DateTime::From({2028, 2, 28, 23, 59, 59, 500}, DateTime::Kind::Utc);
    EXPECT_EQ(ToJson(leapEve + std::chrono::seconds(1)), R"("2028-02-29T00:00:00.500Z")");
    // A span too large for the calendar stops at its last year instead of overflowing.
    EXPECT_EQ((leapEve + FromSeconds(1e300)).Split().year, 9999);
    EXPECT_EQ((leapEve - FromSeconds(1e300)).ticks, 0);
}

TEST(Json, KeepsOrderAndWidthsAndRefusesWhatIsAmbiguousOrAbsurd) {
    const Value parsed = ParseJson(R"({"z": 1, /* note */ "a": [5000000000, 18446744073709551615, 0.5, null]})");
    const Value list = ValueList{{std::int64_t{5'000'000'000}, ~std::uint64_t{0}, 0.5, nullptr}};
    EXPECT_EQ(parsed, Value(ValueMap{{"z", 1}, {"a", list}}));
    EXPECT_EQ(ParseJson(ToJson(parsed)), parsed);
    EXPECT_EQ(ToJson(1.8F), "1.8");
    // A repeated key, nesting that could exhaust the stack, and text after the value.
    for (const std::string& text :
         {std::string(R"({"a": 1, "a": 2})"), std::string(100'000, '['), std::string("1 2")}) {
        EXPECT_THROW(ParseJson(text), JsonError);
    }
}

}  // namespace
}  // namespace Engine
