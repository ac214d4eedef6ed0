#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace Engine {

class SceneObject;

/// Mistakes in data, one line each: the file, the place in it and what was expected.
using Problems = std::vector<std::string>;

/// Thrown when data cannot be read; it lists every mistake that was found.
class DataError : public std::runtime_error {
public:
    explicit DataError(Problems found);

    Problems problems;
};

/// A place in data that is being read, and where to report what is wrong there.
/// A reader made by `At` borrows its parent and the key, so it costs nothing until there is something to report.
class Reader {
public:
    /// What object paths are resolved against; empty outside scenes and templates.
    struct Scope {
        /// The object whose component is being read.
        SceneObject* self = nullptr;
        /// The root objects of the file that the text stands in.
        const std::vector<SceneObject*>* roots = nullptr;
    };

    /// `source` names the file, or whatever else the data came from.
    Reader(std::string_view source, Problems& problems) : _key(source), _problems(&problems) {}

    Reader At(std::string_view key) const;
    Reader At(std::size_t index) const;
    Reader Within(Scope objects) const;
    /// The top of other data, reporting to the same list.
    Reader From(std::string_view source) const { return {source, *_problems}; }

    void Fail(std::string_view message) const;
    /// Reports "expected <what>, found <the value>".
    void Expected(std::string_view what, const Value& found) const;

    /// Passes on what was found in other data that this place needs.
    void Include(const Problems& problems) const;

    /// As given to the outermost reader.
    std::string_view Source() const { return _parent ? _parent->Source() : _key; }
    /// "props/Barrel.json: children[1].components.Explosives".
    std::string Place() const;
    /// Counts all that were reported to this reader's list: compare before and after to see if a step failed.
    std::size_t ProblemCount() const { return _problems->size(); }

    Scope scope;

private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    const Reader* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = kNoIndex;
    Problems* _problems;
};

}  // namespace Engine
