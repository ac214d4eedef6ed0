/*
 * Views the part of the path after its last slash or hash.
 */
#include "engine/assets/Asset.h"

namespace Engine {

std::string_view Asset::Name() const {
    // With neither, npos + 1 wraps to 0 and the whole path is the name.
    return std::string_view(_path).substr(_path.find_last_of("/#") + 1);
}

}  // namespace Engine
