/*
 * Renders clips from short recipes and measures the samples, with Hertz for the pitch and Peak for
 * the loudness of a stretch that Between cuts out. Mistakes in a recipe must surface as a
 * DataError that names them. The last test holds each audio clip found under sounds/ to the same
 * measures.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numeric>

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/Listening.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using Testing::Hertz;
using Testing::Peak;

class AudioClipTest : public testing::Test {
protected:
    std::vector<float> Render(std::string_view layer, std::string_view options = "") {
        // Each recipe gets a path of its own, as assets are shared by path and a second recipe
        // must not meet the first one's clip.
        const std::string path = fmt::format("Clip{}", ++_clips);
        Testing::World::Define(
            path, fmt::format(R"({{"type": "AudioClip", "length": 1, {} "layers": [{{{}}}]}})", options, layer));
        return LoadAsset<AudioClip>(path)->Samples();
    }
    // The span only borrows the samples. A temporary vector will do within a single expression,
    // but not beyond it.
    static std::span<const float> Between(const std::vector<float>& samples, double from, double to) {
        return {samples.begin() + std::lround(from * kSampleRate), samples.begin() + std::lround(to * kSampleRate)};
    }

    Testing::World world;

private:
    int _clips = 0;
};

TEST_F(AudioClipTest, NotesSoundAtTheirPitchAndTime) {
    const auto tune = Render(R"("wave": "Sine", "step": 0.2, "notes": ["C#5 - | .", "Bb3"])", R"("transpose": 2,)");
    // The note takes one step of 0.2 seconds and the dash holds it for another, while the bar
    // takes no time. Transpose is a factor here: 2 * 554.4. Hertz counts whole rises, so 0.4
    // seconds resolve 2.5 Hz, hence the tolerance.
    EXPECT_NEAR(Hertz(Between(tune, 0, 0.4)), 2 * 554.4, 5);
    // The dot rests from 0.4 to 0.6, and the second string carries on after it. Measuring from
    // 0.45 leaves out the end of the note.
    EXPECT_LT(Peak(Between(tune, 0.45, 0.6)), 0.005);
    EXPECT_NEAR(Hertz(Between(tune, 0.6, 0.8)), 2 * 233.1, 6);
}

TEST_F(AudioClipTest, FiltersPickTheirSideOfTwoTones) {
    for (const auto& [filter, hertz] : {std::pair{R"("hz": 400)", 200},
                                        {R"("kind": "HighPass", "hz": 3000)", 6000},
                                        {R"("kind": "BandPass", "hz": 6000, "q": 4)", 6000}}) {
        const auto samples = Render(
            fmt::format(R"("wave": "Sine", "pitch": 200, "partials": [[1, 1], [30, 1]], "filters": [{{{}}}])", filter));
        EXPECT_NEAR(Hertz(samples), hertz, 10) << filter;
    }
}

TEST_F(AudioClipTest, DecayFallsByFortyDecibelsAndReverbRingsOn) {
    constexpr std::string_view kPluck = R"("wave": "Sine", "pitch": 1000, "decay": 0.2)";
    const auto dry = Render(kPluck);
    // Forty decibels are a factor of 0.01, reached after the decay's 0.2 seconds; after 0.4 it is
    // 0.01 * 0.01 = 1e-4.
    EXPECT_NEAR(Peak(Between(dry, 0.2, 0.21)) / Peak(dry), 0.01, 0.002);
    EXPECT_LT(Peak(Between(dry, 0.4, 0.5)), 1e-4);
    EXPECT_GT(Peak(Between(Render(kPluck, R"("reverb": 0.5,)"), 0.4, 0.5)), 0.003);
}

TEST_F(AudioClipTest, ALoopsOverhangSoundsAtItsStart) {
    const auto loop = Render(R"("wave": "Sine", "pitch": 300, "at": [0.9], "length": 0.3)", R"("loop": true,)");
    // The sound lasts from 0.9 to 1.2 in a clip of one second, so its last 0.2 seconds wrap round
    // to the start.
    EXPECT_NEAR(Hertz(Between(loop, 0, 0.2)), 300, 6);
    EXPECT_NEAR(loop.back(), loop.front(), 0.06);
}

TEST_F(AudioClipTest, MistakesInARecipeAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("notes": ["A4 H2"])", "H2"}, {R"("wave": "Saw")", "pitch"},
        {R"("at": [-1])", "outside"},    {R"("notes": ["x x x x x"])", "outside"},
        {R"("decay": 0)", "decay"},      {R"("filters": [{"hz": 90, "q": 0}])", "q must"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Render(mistake.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(mistake.second)));
    }
}

TEST_F(AudioClipTest, NoShippedSoundClipsClicksOrIsCutShort) {
    constexpr std::size_t kEdge = kSampleRate / 100;
    Problems problems;
    int heard = 0;
    for (const std::string& path : Slot<AssetLibrary>().AllPaths(problems)) {
        const auto clip = path.starts_with("sounds/") ? LoadAsset<Asset>(path).As<AudioClip>() : nullptr;
        if (!clip) continue;
        SCOPED_TRACE(path);
        ++heard;
        const std::vector<float> samples = clip->Samples();
        const std::span<const float> all = samples;
        EXPECT_THAT(Peak(all), testing::AllOf(testing::Gt(0.1), testing::Lt(0.96)));
        // A mean away from zero would be a constant offset, which costs headroom and can click at
        // either end.
        EXPECT_NEAR(std::reduce(all.begin(), all.end()) / static_cast<float>(all.size()), 0, 0.005);
        if (clip->loop) {
            // The step across the seam is no larger than those that lead up to it.
            std::vector<float> steps(kEdge);
            std::adjacent_difference(all.end() - kEdge, all.end(), steps.begin());
            // The first element that adjacent_difference writes is a plain sample and not a step,
            // so it is left out.
            EXPECT_LE(std::abs(all.front() - all.back()), Peak(std::span(steps).subspan(1)) + 1e-4);
        } else {
            EXPECT_LT(std::abs(all.front()), 1e-3);
            EXPECT_LT(Peak(all.last(kEdge)), 0.01);
        }
    }
    // Without this the test would pass if no clip were found at all.
    EXPECT_GT(heard, 0);
}

}  // namespace
}  // namespace Engine
