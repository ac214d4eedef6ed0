/*
 * Tracks the place in data being read and collects mistakes found there. Each At links a new
 * reader to its parent, and Place walks that chain only when a message is needed. All readers in a
 * chain share one problem list, which DataError turns into a single message.
 */
#include "engine/assets/Reader.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Engine {

namespace {

/// A mistake in a shared asset reaches the list once for each of its users.
Problems& WithoutRepeats(Problems& problems) {
    std::set<std::string> seen;
    std::erase_if(problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    return problems;
}

std::string Summarize(const Value& value) {
    if (value.Members()) return "an object";
    return QuoteRefused(ToJson(value));
}

}  // namespace

// The base class is initialised first, and WithoutRepeats edits `found` in place, so `problems`
// receives the shortened list too. Moving `found` any earlier would empty the message.
DataError::DataError(Problems found)
    : std::runtime_error(fmt::to_string(fmt::join(WithoutRepeats(found), "\n"))), problems(std::move(found)) {}

Reader Reader::At(std::string_view key) const {
    Reader inner(key, *_problems);
    // The parent is borrowed, so it must outlive this reader, as must the text of the key.
    inner._parent = this;
    inner.scope = scope;
    return inner;
}

Reader Reader::At(std::size_t index) const {
    Reader inner = At(std::string_view());
    inner._index = index;
    return inner;
}

Reader Reader::Within(Scope objects) const {
    Reader same = *this;
    same.scope = objects;
    return same;
}

void Reader::Fail(std::string_view message) const {
    _problems->push_back(fmt::format("{}: {}", Place(), message));
}

void Reader::Expected(std::string_view what, const Value& found) const {
    Fail(fmt::format("expected {}, found {}", what, Summarize(found)));
}

void Reader::Include(const Problems& problems) const {
    // Inserting a vector's own elements into itself is not allowed, and these problems are already
    // listed.
    if (&problems != _problems) _problems->insert(_problems->end(), problems.begin(), problems.end());
}

std::string Reader::Place() const {
    if (!_parent) return std::string(_key);
    // The first step after the source gets ": ", later keys get "." and later indices nothing, as
    // in "a.json: children[1].name".
    const bool follows = _parent->_parent != nullptr;
    if (_index != kNoIndex) return fmt::format("{}{}[{}]", _parent->Place(), follows ? "" : ": ", _index);
    return fmt::format("{}{}{}", _parent->Place(), follows ? "." : ": ", _key);
}

}  // namespace Engine
