/*
 * Boils a Report down to JSON, with the samples of fight frames reduced to percentiles, and reads
 * the process's peak memory from the system. The stuck message and the logged problems stay out of
 * the JSON.
 */
#include "app/playtest/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Value.h"

namespace App::Playtest {

namespace {

constexpr double kMedian = 0.5;
constexpr double kP95 = 0.95;
constexpr double kP99 = 0.99;
constexpr double kKilobytesInMegabyte = 1024;
constexpr double kRounding = 1000;

/// The nearest-rank percentile; 0 when there is nothing.
template <class T>
double Percentile(std::vector<T> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Ranks count from one: 5 values at 0.5 give ceil(2.5) = 3, the third smallest, and 4 values
    // give rank 2, the lower of the middle pair. The clamp keeps a share of 0 from reaching before
    // the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

double Rounded(double value) {
    return std::round(value * kRounding) / kRounding;
}

}  // namespace

std::string Report::ToJson() const {
    Engine::ValueList outside;
    for (const std::size_t count : objectsOutsideLevel) outside.items.emplace_back(static_cast<std::int64_t>(count));
    // The trace goes in as a string of 16 hex digits, because many JSON readers hold numbers as
    // doubles, which cannot keep all 64 bits.
    Engine::ValueMap json{
        {"levels_won", levelsWon},
        {"deaths", deaths},
        {"level_index_at_start", levelIndexAtStart},
        {"level_index", levelIndex},
        {"currency_at_start", currencyAtStart},
        {"currency", currency},
        {"errors", errors},
        {"exceptions", exceptions},
        {"trace", fmt::format("{:016x}", trace)},
        {"objects_outside_level", std::move(outside)},
        {"peak_rss_mb", Rounded(peakRssMb)},
        {"frame_ms_median", Rounded(Percentile(frameMs, kMedian))},
        {"frame_ms_p99", Rounded(Percentile(frameMs, kP99))},
        {"allocations_median", Percentile(allocations, kMedian)},
    };
    if (drew) {
        json.Append("draw_ms_p95", Rounded(Percentile(drawMs, kP95)));
        json.Append("draw_calls_max", drawCallsMax);
        json.Append("triangles_max", static_cast<std::int64_t>(trianglesMax));
    }
    return Engine::ToJson(std::move(json));
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Linux gives this peak in kB, so 204800 becomes 200. Where the file cannot be opened, the
        // loop ends at once and the result is 0.
        if (!line.starts_with("VmHWM:")) continue;
        return std::stod(line.substr(line.find_first_of("0123456789"))) / kKilobytesInMegabyte;
    }
    return 0;
}

}  // namespace App::Playtest
