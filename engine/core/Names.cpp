/*
 * Turns the compiler's type information into readable names, the short form being cut from the
 * full one.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    // `A::B<C::D>` gives `B`: the colons at depth 0 drop `A`, while those inside the brackets are
    // skipped.
    for (const char c : FullTypeName(type)) {
        if (c == '<' || c == '>') {
            depth += c == '<' ? 1 : -1;
        } else if (depth == 0 && c == ':') {
            name.clear();
        } else if (depth == 0) {
            name += c;
        }
    }
    return name;
}

}  // namespace Engine
