#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <string_view>

namespace Engine {

void ThrowMissingReference(const char* where, bool wasDestroyed) {
    // `where` is the signature of Ref<T>::operator->, which ends in "T = Game::Door]".
    constexpr std::string_view kMarker = "T = ";
    std::string_view type = where;
    type.remove_prefix(type.find(kMarker) + kMarker.size());
    type.remove_suffix(1);
    throw MissingReference(
        fmt::format("A reference to {} was followed, but {}.", type, wasDestroyed ? "it is destroyed" : "it is empty"));
}

}  // namespace Engine
