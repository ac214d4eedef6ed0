#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "framework/logging/LogFlags.h"

namespace QuorvaneGames::Utilities {

/// A plain message in pieces, which are joined only if the line is written: `Error(Concat("No key ", key))`.
template <class... Pieces>
struct Concat {
    explicit Concat(const Pieces&... all) : pieces(all...) {}

    std::string ToString() const {
        return std::apply([](const Pieces&... piece) { return (Engine::ToText(piece) + ...); }, pieces);
    }

    std::tuple<const Pieces&...> pieces;
};

/// Writes "[PREFIX] message", and the application's id on a second line, to the engine's logs.
/// A line whose level is off formats and allocates nothing.
class Logger {
public:
    // Each takes `(message)` or `(pattern, values...)` as `Engine::Format` does, and before either an optional context:
    // the object, component or asset that the line is about, whose path is attached to it.

    template <class... Line>
    void Debug(const Line&... line) {
        if (IsOn(LogFlags::Debug)) Write(LogFlags::Debug, Compose(line...));
    }
    template <class... Line>
    void Info(const Line&... line) {
        if (IsOn(LogFlags::Info)) Write(LogFlags::Info, Compose(line...));
    }
    template <class... Line>
    void Warning(const Line&... line) {
        if (IsOn(LogFlags::Warning)) Write(LogFlags::Warning, Compose(line...));
    }
    template <class... Line>
    void Error(const Line&... line) {
        if (IsOn(LogFlags::Error)) Write(LogFlags::Error, Compose(line...));
    }

    /// Ask first where working out a line's values is itself costly.
    bool IsOn(LogFlags level);

    /// How a context is attached to a line.
    static std::string ContextLine(const Engine::Object& context);

    /// When set, it refreshes `Flags` before every line.
    Engine::Callback<LogFlags()> FlagsGetter{};
    LogFlags Flags = LogFlags::None;
    std::string Prefix{};

private:
    std::string Compose(std::string_view message) const;
    template <class... Pieces>
    std::string Compose(const Concat<Pieces...>& message) const {
        return Compose(message.ToString());
    }
    /// Readers of the log tell a formatted line by the blank at its end.
    template <class First, class... Values>
    std::string Compose(std::string_view pattern, const First& first, const Values&... values) const {
        return Compose(Engine::Format(pattern, first, values...)) + ' ';
    }
    template <class... Line>
    std::string Compose(const Engine::Object& context, const Line&... line) const {
        return Compose(line...) + ContextLine(context);
    }

    static void Write(LogFlags level, std::string_view line);
};

}  // namespace QuorvaneGames::Utilities
