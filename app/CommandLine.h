#pragma once

#include <CLI/CLI.hpp>

#include <string>

#include "engine/core/Text.h"

namespace App {

/// Has the command line's error lines quote what they refuse short, as every other error line does.
inline void QuoteRefusalsShort(CLI::App& command) {
    command.failure_message([](const CLI::App* /*app*/, const CLI::Error& error) {
        return Engine::QuoteRefused(error.what()) + "\nRun with --help for more information.\n";
    });
}

}  // namespace App
