#include "app/Console.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Runtime.h"

namespace App {

using Engine::LogKind;

void LogToConsole() {
    Engine::Slot<Engine::Log>().Written.Subscribe([](LogKind kind, std::string_view line) {
        const bool plain = kind == LogKind::Info;
        const std::string text =
            plain ? fmt::format("{}\n", line) : fmt::format("{}: {}\n", Engine::EnumName(kind), line);
        // Unlike fmt::print, this does not throw when the console has gone.
        std::fwrite(text.data(), 1, text.size(), plain ? stdout : stderr);
    });
}

}  // namespace App
