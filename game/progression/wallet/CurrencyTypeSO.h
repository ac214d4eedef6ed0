#pragma once

#include "game/shared/save/IDSO.h"

namespace Tarnholt::Currency {

/// One currency. Two assets with the same guid are the same currency.
class CurrencyTypeSO : public Util::IDSO {};

}  // namespace Tarnholt::Currency
