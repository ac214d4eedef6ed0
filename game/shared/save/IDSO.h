#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Tarnholt::Util {

/// An asset known by a guid, which is what the save file holds and what comparisons go by.
class IDSO : public Engine::Asset {
public:
    static void Describe(Engine::Fields<IDSO>& fields);

    /// Always the same object, so its address can stand for the asset as the source of a stat modifier.
    const std::string& Guid() const { return _guid; }
    /// False for no asset.
    bool IsSameAs(const IDSO* other) const { return other && other->_guid == _guid; }

protected:
    IDSO() = default;

private:
    std::string _guid;
};

}  // namespace Tarnholt::Util
