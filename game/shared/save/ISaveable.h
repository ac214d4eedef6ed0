#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace Tarnholt::SaveSystem {

/// A component with state in the save file. It needs a `SaveableEntity` on its object.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// The key of its state in the file. Existing files depend on it, so it never changes.
    virtual std::string_view SavedTypeName() const = 0;
    virtual Engine::Value CaptureState() const = 0;
    /// Takes back what `CaptureState` gave. For a state of another shape it throws before it has changed anything, as
    /// `Value::As` and `FromValue` do. It is not called for a stored none.
    virtual void RestoreState(const Engine::Value& state) = 0;
};

}  // namespace Tarnholt::SaveSystem
