#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace App::Playtest {

/// What a playtest saw, and its one line of JSON.
struct Report {
    int levelsWon = 0;
    int deaths = 0;
    int levelIndexAtStart = 0;
    int levelIndex = 0;
    int currencyAtStart = 0;
    int currency = 0;
    int errors = 0;
    int exceptions = 0;
    /// Of positions and health over all frames.
    std::uint64_t trace = 0;
    /// At each level's start, the scene objects that are not under the level.
    std::vector<std::size_t> objectsOutsideLevel;
    double peakRssMb = 0;
    // Over the frames of fights, drawing aside.
    std::vector<double> frameMs;
    std::vector<std::uint64_t> allocations;
    // Only when it drew.
    bool drew = false;
    std::vector<double> drawMs;
    int drawCallsMax = 0;
    std::size_t trianglesMax = 0;
    /// The lines of the error and exception logs, in order.
    std::vector<std::string> problems;
    /// Where it stuck; empty when it got through.
    std::string stuck;

    /// It won its levels, and nothing threw.
    bool Succeeded() const { return stuck.empty() && exceptions == 0; }
    std::string ToJson() const;
};

/// The resident memory that the process has needed at most, in megabytes.
double PeakResidentMegabytes();

}  // namespace App::Playtest
