/*
 * Puts a randomly drawn string from a list into a text field, and has a check that reports an
 * empty list as a failure.
 */
#include "game/progression/shell/TipContextFiller.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/text/Text.h"

namespace Game {

void TipContextFiller::Describe(Engine::Fields<TipContextFiller>& fields) {
    fields.Add("_contexts", &TipContextFiller::_contexts).Required();
    fields.Add("_tipText", &TipContextFiller::_tipText).Required();
}

void TipContextFiller::Check(const Engine::Reader& reader) {
    if (_contexts.empty()) reader.At("_contexts").Fail("there is no tip to show");
}

void TipContextFiller::FillTipContext() {
    // An empty list would make `at` throw, which is why Check refuses one.
    _tipText->SetText(_contexts.at(Engine::RandomRange(0, static_cast<int>(_contexts.size()))));
}

}  // namespace Game
