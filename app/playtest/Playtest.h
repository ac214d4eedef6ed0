#pragma once

#include <filesystem>

#include "app/playtest/Options.h"
#include "app/playtest/Report.h"

namespace App::Playtest {

/// Runs the shipped application from its loading scene on a virtual clock, without a display unless it takes
/// pictures, and plays it by touch until it has won its levels and the next one waits for a tap; then quits it
/// normally. It never hangs: a level that takes too long ends the run with a report of where it stuck. Warnings,
/// errors and exceptions go to standard error as they are logged.
Report Play(const Options& options);

/// Where a run over that data folder keeps its day: beside the folder, and not in it, so that it plays over a folder
/// that cannot be written. "runs/data" keeps it in "runs/data.playtest-day".
std::filesystem::path DayFileBeside(const std::filesystem::path& dataFolder);

}  // namespace App::Playtest
