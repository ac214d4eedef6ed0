/*
 * Checks the key phrase of the encrypted stores while its asset loads, so a malformed phrase is
 * reported against its own field.
 */
#include "framework/store/VaultraConfig.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace QuorvaneGames::VaultraModule {
namespace {

constexpr std::size_t kPhraseLength = 100;

// Spelled out as ranges because `std::isalnum` follows the locale and is undefined for negative
// `char` values.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void VaultraConfig::Describe(Engine::Fields<VaultraConfig>& fields) {
    fields.Add("KEY_PHRASE", &VaultraConfig::KEY_PHRASE).Required().Secret();
}

void VaultraConfig::OnLoad(const Engine::Reader& reader) {
    if (KEY_PHRASE.size() != kPhraseLength || !std::ranges::all_of(KEY_PHRASE, IsLetterOrDigit)) {
        reader.At("KEY_PHRASE").Fail("expected 100 ASCII letters and digits");
    }
}

}  // namespace QuorvaneGames::VaultraModule
