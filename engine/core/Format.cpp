/*
 * Fills patterns such as "{0,8:G}" with values. FormatValues copies the plain text and passes each
 * hole to Fill, which splits it into index, width and form and pads the text that FormatValue
 * returns. FormatValue chooses the formatter by the value's kind and is also the way to format a
 * single value. A malformed hole, or a form that dates or time spans do not know, ends the whole
 * call with a FormatError.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/FormatNumber.h"
#include "engine/core/Json.h"

namespace Engine {
namespace {

constexpr std::string_view kGeneralDate = "MM/dd/yyyy HH:mm:ss";
constexpr std::string_view kExactDate = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr int kFractionDigits = 7;
constexpr int kCentury = 100;
constexpr int kWidestHole = 1000;

// Reads the picture as runs of one repeated character. A run of a known letter becomes that part
// of the date, and any other run is copied, so separators need no quoting.
std::string DatePicture(DateTime time, std::string_view picture) {
    const DateTime::Parts parts = time.Split();
    // Taken from the ticks, because the split parts stop at milliseconds.
    const std::string fraction = fmt::format("{:0{}}", time.ticks % TimeSpan::period::den, kFractionDigits);
    std::string text;
    while (!picture.empty()) {
        const std::size_t run = std::min(picture.find_first_not_of(picture.front()), picture.size());
        // The run's length is a least width: 7 gives "07" for "HH" and "7" for "H", while 13 gives
        // "13" for both.
        const auto number = [&](int value) { text += fmt::format("{:0{}}", value, run); };
        switch (picture.front()) {
            case 'y': number(run <= 2 ? parts.year % kCentury : parts.year); break;
            case 'M': number(parts.month); break;
            case 'd': number(parts.day); break;
            case 'H': number(parts.hour); break;
            case 'm': number(parts.minute); break;
            case 's': number(parts.second); break;
            // Cuts and does not round: 1234567 ticks give "123" for "fff". More than seven letters
            // still give seven digits.
            case 'f': text += fraction.substr(0, run); break;
            default: text += picture.substr(0, run);
        }
        picture.remove_prefix(run);
    }
    return text;
}

std::string FormatDate(DateTime time, std::string_view form) {
    if (form.empty() || form == "G") return DatePicture(time, kGeneralDate);
    if (form == "O" || form == "o")
        return DatePicture(time, kExactDate) + (time.kind == DateTime::Kind::Utc ? "Z" : "");
    // A single letter is taken as a named form, so "d" alone is refused although "dd" is a valid
    // picture.
    if (form.size() == 1) throw FormatError(fmt::format("\"{}\" is not a form for a date.", form));
    return DatePicture(time, form);
}

std::string FormatSpan(TimeSpan span, std::string_view form) {
    // The sign is written once, in front. The days are made positive below, and hh_mm_ss already
    // holds its parts without a sign.
    const char* const sign = span < TimeSpan::zero() ? "-" : "";
    // Rounds towards zero, so the rest has the same sign as the span: minus 36 hours is -1 day and
    // -12 hours, written "-1.12:00:00".
    const auto days = std::chrono::duration_cast<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    const std::string fraction = fmt::format(".{:0{}}", rest.subseconds().count(), kFractionDigits);

    // This form shows days and fraction even when they are zero; the default one below leaves out
    // whichever is zero.
    if (form == "G") return fmt::format("{}{}:{}{}", sign, std::abs(days.count()), clock, fraction);
    if (!form.empty() && form != "c") throw FormatError(fmt::format("\"{}\" is not a form for a time span.", form));
    return sign + (days.count() != 0 ? fmt::format("{}.", std::abs(days.count())) : "") + clock +
           (rest.subseconds().count() != 0 ? fraction : "");
}

/// `hole` is what stands between the braces.
std::string Fill(std::string_view hole, std::span<const Value> arguments) {
    // The colon is looked for first, so that a comma within the form is not mistaken for the start
    // of a width.
    const std::size_t colon = hole.find(':');
    const std::string_view place = hole.substr(0, colon);
    const std::size_t comma = place.find(',');
    const std::optional<std::uint32_t> index = Parse<std::uint32_t>(place.substr(0, comma));
    // Without a comma the width is 0, which pads nothing. A comma must be followed by a number
    // that parses.
    const std::optional<int> width = comma == std::string_view::npos ? 0 : Parse<int>(place.substr(comma + 1));
    if (!index || *index >= arguments.size() || !width || *width < -kWidestHole || *width > kWidestHole) {
        throw FormatError(fmt::format("\"{{{}}}\" cannot be filled from {} arguments.", hole, arguments.size()));
    }
    const std::string text =
        FormatValue(arguments[*index], colon == std::string_view::npos ? "" : hole.substr(colon + 1));
    // A negative width aligns to the left: "ab" gets three spaces after it for -5 and before it
    // for 5. Longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view form) {
    // Numbers of every kind leave here, so the switch deals with the rest. There, only dates and
    // time spans look at the form.
    if (value.IsNumber()) return Detail::FormatNumber(value, form);
    switch (value.GetKind()) {
        case Value::Kind::None: return {};
        case Value::Kind::Bool: return value.As<bool>() ? "True" : "False";
        case Value::Kind::Text: return value.As<std::string>();
        case Value::Kind::DateTime: return FormatDate(value.As<DateTime>(), form);
        case Value::Kind::TimeSpan: return FormatSpan(value.As<TimeSpan>(), form);
        default: return ToJson(value);
    }
}

std::string FormatValues(std::string_view pattern, std::span<const Value> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // A doubled brace stands for one. The step here and the loop's own pass over both.
            text += pattern[at++];
        } else {
            // The search starts at the brace itself, so a lone "}" finds its own place and an
            // unclosed "{" finds nothing. Both are errors.
            const std::size_t end = pattern.find('}', at);
            if (end == at || end == std::string_view::npos) {
                throw FormatError(fmt::format("A brace in \"{}\" has no partner.", pattern));
            }
            text += Fill(pattern.substr(at + 1, end - at - 1), arguments);
            // Continues after the closing brace. The inserted text is not scanned again, so braces
            // in a value stay as they are.
            at = end;
        }
    }
    return text;
}

}  // namespace Engine
