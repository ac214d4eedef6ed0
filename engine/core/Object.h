#pragma once

#include "engine/core/Handle.h"

namespace Engine {

/// What a type's `Describe` fills in. Headers need only this declaration; see engine/assets/Fields.h.
template <class T>
class Fields;

/// Anything a `Ref` can point at, a callback can be tied to and a routine can be hosted on.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True until this object is destroyed.
    Handle Life() const { return _life.Watch(); }
    /// True until this object is next deactivated or destroyed; false from the start if it is inactive now.
    virtual Handle Activity() const { return Life(); }

protected:
    /// Counts as destroyed from now on, though the memory is freed later.
    void EndLife() { _life.End(); }

private:
    Lifetime _life;
};

}  // namespace Engine
