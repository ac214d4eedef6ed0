/*
 * Reads JSON into a `Value` and writes one back by way of nlohmann::json. For reading, the parser
 * reports events to `ValueBuilder`, which keeps open containers on a stack; each finished value
 * passes through `Add` into its parent or becomes the root. For writing, `ToLibraryJson` visits
 * the `Value` recursively and builds a library tree, which `ToJson` dumps as text.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>
#include <vector>

#include "engine/core/Text.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

/// Builds a `Value` from the parser's events.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    // Moves the root out, so it is to be called once, after the parse.
    Value Take() { return std::move(_root); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override {
        return std::in_range<std::int32_t>(value) ? Add(static_cast<std::int32_t>(value)) : Add(value);
    }
    // The parser reports whole numbers without a minus sign here. Those that fit go on to
    // `number_integer` for the narrowest type: 5 becomes an Int32, 3000000000 an Int64, and only
    // what exceeds Int64 stays unsigned.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? number_integer(static_cast<std::int64_t>(value)) : Add(value);
    }
    bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t& /*bytes*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(ValueMap()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(ValueList()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The set takes a copy of the name, which leaves the original free to be moved into
        // `nextKey`.
        if (!_open.back().keys.insert(name).second)
            throw JsonError(fmt::format("the key \"{}\" stands twice", QuoteRefused(name)));
        _open.back().nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& token, const Json::exception& error) override {
        // Drops the library's "[json.exception.parse_error.101] ", and quotes the token that it stopped at short.
        std::string message(std::string_view(error.what()).substr(std::string_view(error.what()).find(' ') + 1));
        // An empty token has to be ruled out, since `rfind` would find it at the end of the
        // message.
        if (const std::size_t at = message.rfind(token); !token.empty() && at != std::string::npos)
            message.replace(at, token.size(), QuoteRefused(token));
        // Throwing leaves `sax_parse` at once, so `ParseJson` has no need of its result.
        throw JsonError(message);
    }

private:
    static constexpr std::size_t kDeepestNesting = 128;

    // A list or object that is still being filled. `nextKey` and `keys` serve objects only: the
    // name that waits for its value, and the names seen so far.
    struct Container {
        Value value;
        std::string nextKey{};
        std::set<std::string> keys{};
    };

    // Scalars and closed containers both arrive here. In an object, `key` must have run just
    // before, as `nextKey` is moved out with each value.
    bool Add(Value value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (auto* list = _open.back().value.If<ValueList>()) {
            list->items.push_back(std::move(value));
        } else {
            _open.back().value.As<ValueMap>().Append(std::move(_open.back().nextKey), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        // 128 containers may be open at once; the next one throws. This also bounds how deep
        // `ToLibraryJson` recurses into a parsed value.
        if (_open.size() == kDeepestNesting) throw JsonError(fmt::format("nested more than {} deep", kDeepestNesting));
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Value closed = std::move(_open.back().value);
        // The container must leave the stack before `Add` runs, or it would be added to itself
        // instead of to its parent.
        _open.pop_back();
        return Add(std::move(closed));
    }

    Value _root;
    std::vector<Container> _open;
};

// `std::visit` needs an overload for each type that a `Value` can hold, so a new type there needs
// one here.
struct ToLibraryJson {
    Json operator()(const Value& value) const { return std::visit(*this, value.Data()); }
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(TimeSpan span) const { return ToSeconds(span); }
    Json operator()(const ValueRecord& record) const { return (*this)(record.members); }

    /// By way of its shortest text, so that 1.8 is not written as 1.7999999523162842.
    Json operator()(float number) const {
        // fmt writes the shortest text that reads back as the same float; parsed as a double, it
        // is the double nearest to that text. `widened` starts as the plain conversion and keeps
        // it if the parse fails.
        const std::string text = fmt::to_string(number);
        double widened = number;
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return widened;
    }

    template <class Number>
        requires std::is_arithmetic_v<Number>
    Json operator()(Number number) const {
        return number;
    }

    Json operator()(DateTime time) const {
        const DateTime::Parts parts = time.Split();
        // Only UTC times get the "Z"; other kinds carry no mark of their zone.
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}", parts.year, parts.month, parts.day,
                           parts.hour, parts.minute, parts.second, parts.millisecond,
                           time.kind == DateTime::Kind::Utc ? "Z" : "");
    }

    Json operator()(const ValueList& list) const {
        Json array = Json::array();
        for (const Value& item : list.items) array.push_back((*this)(item));
        return array;
    }

    Json operator()(const ValueMap& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : map) {
            // JSON names are texts, so any other key is written as its own JSON: 5 becomes "5".
            // Should a map hold both 5 and "5", they share one member and the later value stays.
            object[key.Is<std::string>() ? key.As<std::string>() : ToJson(key)] = (*this)(value);
        }
        return object;
    }
};

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.Take();
}

std::string ToJson(const Value& value, int indent) {
    // Bytes that are not valid UTF-8 become the replacement character; the library's default would
    // throw.
    return ToLibraryJson()(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace Engine
