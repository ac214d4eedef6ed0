/*
 * Times reading and rewriting a save in memory, and, for comparison, one PBKDF2 key derivation.
 * The file is read before the loop, so no disk work is timed.
 */
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <string>

#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "tests/support/World.h"

namespace {

/// What every save request does besides its disk work.
void SaveRoundTrip(benchmark::State& state) {
    const std::string save = Engine::Files().Read(Testing::TestData("Xsave"), Testing::kAnyFileSize).value();
    // Each pass parses the same bytes afresh and writes out the result, so both directions are in
    // the time.
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(Engine::Nrbf::Write(Engine::Nrbf::Read(save)));
}
BENCHMARK(SaveRoundTrip)->Unit(benchmark::kMicrosecond);

/// The yardstick: the key derivation that no encrypted store can save without.
void Pbkdf2Alone(benchmark::State& state) {
    constexpr int kIterations = 1000;
    constexpr int kPhraseLength = 100;
    constexpr int kKeySize = 32;
    const std::string phrase(kPhraseLength, 'p');
    const std::array<unsigned char, kKeySize> salt{};
    std::array<unsigned char, kKeySize> key{};
    for ([[maybe_unused]] auto pass : state) {
        // The key size serves twice, as the length of the salt and as that of the output.
        PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), kPhraseLength, salt.data(), kKeySize, kIterations, kKeySize, key.data());
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(Pbkdf2Alone)->Unit(benchmark::kMicrosecond);

}  // namespace
