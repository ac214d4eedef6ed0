#pragma once

#include "app/playtest/Options.h"
#include "app/playtest/Report.h"

namespace App::Playtest {

/// Runs the shipped application from its loading scene on a virtual clock, without a display unless it takes
/// pictures, and plays it by touch until it has won its levels and the next one waits for a tap; then quits it
/// normally. It never hangs: a level that takes too long ends the run with a report of where it stuck. Warnings,
/// errors and exceptions go to standard error as they are logged.
Report Play(const Options& options);

/// The name, in the data folder, of the file that keeps the day of the last run.
inline constexpr std::string_view kDayFile = "playtest-day";

}  // namespace App::Playtest
