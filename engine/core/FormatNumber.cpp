/*
 * Turns a numeric `Value` into text. `FormatNumber` settles NaN and the infinities first, then
 * chooses by the form: an empty one goes to `General`, a letter with up to two digits to
 * `Standard`, and anything else is read as a `Picture`. Fixed, grouped and whole-number forms and
 * pictures meet in `LayOut`, which rounds a `Decimal` and pads it as a `Layout` asks. Forms that
 * no branch takes end in `Refuse`, which throws.
 */
#include "engine/core/FormatNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace Engine::Detail {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr std::size_t kGroupSize = 3;
constexpr std::size_t kLongestStandardForm = 3;

[[noreturn]] void Refuse(std::string_view form) {
    throw FormatError(fmt::format("\"{}\" is not a form for this number.", form));
}

int SignificantDigits(const Value& number) {
    if (number.IsInteger()) return kIntegerDigits;
    return number.Is<float>() ? kFloatDigits : kDoubleDigits;
}

/// A number's significant digits, which round as they read: 2.675 gives 2.68, and 2.5 gives 3.
struct Decimal {
    bool negative = false;
    std::string digits;
    /// How many of them stand before the point; it may lie outside them.
    int point = 0;

    explicit Decimal(const Value& number) {
        if (number.IsInteger()) {
            const auto* huge = number.If<std::uint64_t>();
            digits = huge ? std::to_string(*huge) : std::to_string(number.ToInteger().value());
            // The sign moves from the text to the flag: -45 leaves the digits "45", `negative` set
            // and `point` 2.
            negative = std::erase(digits, '-') > 0;
            point = static_cast<int>(digits.size());
            return;
        }
        const double real = number.ToNumber().value();
        // Scientific text puts one digit before the point, so 2.675 held as a double reads
        // "2.67500000000000e+00". Cutting it to the digits its type can vouch for drops the binary
        // tail, and `Round` then meets a true 5.
        const std::string text = fmt::format("{:.{}e}", std::abs(real), SignificantDigits(number) - 1);
        const std::size_t exponent = text.find('e');
        negative = real < 0;
        digits = text.front() + text.substr(2, exponent - 2);
        // The exponent counts places after the first digit, hence the 1: 0.05 has exponent -2 and
        // `point` -1, so one zero stands between the point and the 5.
        point = Parse<int>(text.substr(exponent + 1)).value() + 1;
    }

    // Places outside the stored digits read as zero. This gives whole numbers their decimals and
    // small fractions their leading zeros, and lets `Round` drop digits freely.
    char At(int index) const {
        return index >= 0 && index < std::ssize(digits) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    // Rounds the magnitude, so halves go away from zero. The deciding digit must be read before
    // the resize cuts it off.
    void Round(int decimals) {
        const bool up = At(point + decimals) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(point + decimals, 0)), '0');
        if (up) {
            while (digits.ends_with('9')) digits.pop_back();
            // The number was all nines, or nothing was left of it. 9.996 to two decimals leaves
            // "999", which becomes "1" with `point` moved from 1 to 2, read as 10.00. 0.006 leaves
            // no digits and becomes 0.01.
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        // A number that rounds to zero loses its sign: -0.004 to two decimals shows as 0.00, not
        // -0.00.
        if (digits.find_first_not_of('0') == std::string::npos) negative = false;
    }
};

// What `LayOut` pads and trims to. Decimals beyond `minDecimals` show only up to the last one that
// is not zero; the defaults give a plain whole number.
struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix{};
    std::string_view suffix{};
};

std::string LayOut(const Value& number, const Layout& layout) {
    Decimal decimal(number);
    decimal.Round(layout.maxDecimals);

    std::string whole;
    for (int i = 0; i < decimal.point; ++i) whole += decimal.At(i);
    // A zero whole part becomes empty here and gets its zeros back from `minWhole` alone, so 0.5
    // in the picture "#.##" shows as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    whole = fmt::format("{:0>{}}", whole, layout.minWhole);
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 becomes "1234,567", then "1,234,567". Padding zeros are grouped as well.
    for (std::size_t at = whole.size(); layout.grouped && at > kGroupSize;) whole.insert(at -= kGroupSize, ",");

    std::string fraction;
    for (int i = 0; i < layout.maxDecimals; ++i) fraction += decimal.At(decimal.point + i);
    while (std::ssize(fraction) > layout.minDecimals && fraction.ends_with('0')) fraction.pop_back();

    // The sign goes before the prefix: -5 in the picture "$0" gives "-$5".
    return fmt::format("{}{}{}{}{}{}", decimal.negative ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".",
                       fraction, layout.suffix);
}

std::string General(const Value& number, int precision) {
    if (number.IsInteger() && precision == 0) return LayOut(number, {});
    const double real = number.ToNumber().value();
    // Zero is answered apart because a negative zero would otherwise print as "-0".
    return real == 0 ? "0" : fmt::format("{:.{}G}", real, precision == 0 ? SignificantDigits(number) : precision);
}

/// A negative number shows as the two's complement of its own width.
std::string Hexadecimal(const Value& number, int width) {
    return std::visit(
        [width]<class T>(const T& held) -> std::string {
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                // The cast to the unsigned type of the same width must come before the widening to
                // 64 bits: a 32-bit -1 gives "ffffffff" rather than sixteen digits.
                return fmt::format("{:0>{}x}", std::uint64_t{static_cast<std::make_unsigned_t<T>>(held)}, width);
            } else {
                Refuse("X");
            }
        },
        number.Data());
}

// Expects a form that `IsStandard` accepted. Without a precision, F and N show two decimals and D
// at least one digit. N0 turns 1234.5 into "1,235".
std::string Standard(const Value& number, std::string_view form) {
    const std::optional<int> precision = Parse<int>(form.substr(1));
    const int decimals = precision.value_or(kDefaultDecimals);
    switch (form.front()) {
        case 'G':
        case 'g': return General(number, precision.value_or(0));
        case 'F':
        case 'f': return LayOut(number, {.minDecimals = decimals, .maxDecimals = decimals});
        case 'N':
        case 'n': return LayOut(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true});
        case 'X': return ToUpper(Hexadecimal(number, precision.value_or(0)));
        case 'x': return Hexadecimal(number, precision.value_or(0));
        case 'D':
        case 'd':
            if (!number.IsInteger()) Refuse(form);
            // The floor of 1 keeps "D0" from showing zero as an empty text.
            return LayOut(number, {.minWhole = std::max(precision.value_or(1), 1)});
        default: Refuse(form);
    }
}

// Splits the form into a prefix, the places from the first to the last placeholder, and a suffix.
// "$#,##0.0#" has the prefix "$", one required whole digit, one to two decimals and grouping, so
// 1234.5 gives "$1,234.5".
std::string Picture(const Value& number, std::string_view form) {
    const std::size_t first = form.find_first_of("0#.");
    // The point is not searched for here, so one with no place after it falls into the suffix:
    // "0." shows 5 as "5.".
    const std::size_t last = form.find_last_of("0#");
    if (last == std::string_view::npos || form.find_first_of("%;'\"\\") != std::string_view::npos) Refuse(form);
    const std::string_view places = form.substr(first, last - first + 1);
    const std::size_t point = std::min(places.find('.'), places.size());
    const std::string_view whole = places.substr(0, point);
    // Without a point, `point` equals the size; the `min` keeps `substr` from starting past the
    // end, which would throw.
    const std::string_view fraction = places.substr(std::min(point + 1, places.size()));
    if (whole.find_first_not_of("0#,") != std::string_view::npos) Refuse(form);
    if (fraction.find_first_not_of("0#") != std::string_view::npos) Refuse(form);

    // From the first `0` on, each place demands a digit, a later `#` too; commas are not places.
    // "0,000" demands four digits.
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    // With no `0` in the fraction, `rfind` returns `npos`, and adding 1 wraps to 0 required
    // decimals.
    return LayOut(number, {.minWhole = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
                           .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                           .maxDecimals = static_cast<int>(fraction.size()),
                           .grouped = whole.find(',') != std::string_view::npos,
                           .prefix = form.substr(0, first),
                           .suffix = form.substr(last + 1)});
}

/// A letter and up to two digits.
bool IsStandard(std::string_view form) {
    // `front()` needs a form that is not empty; `FormatNumber` has dealt with the empty one before
    // it asks.
    const bool letter = (form.front() >= 'a' && form.front() <= 'z') || (form.front() >= 'A' && form.front() <= 'Z');
    return letter && form.size() <= kLongestStandardForm &&
           form.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}  // namespace

std::string FormatNumber(const Value& number, std::string_view form) {
    const double real = number.ToNumber().value();
    // NaN and the infinities must leave before `Decimal`, which expects digits and an exponent in
    // the text.
    if (std::isnan(real)) return "NaN";
    if (std::isinf(real)) return real > 0 ? "Infinity" : "-Infinity";
    if (form.empty()) return General(number, 0);
    return IsStandard(form) ? Standard(number, form) : Picture(number, form);
}

}  // namespace Engine::Detail
