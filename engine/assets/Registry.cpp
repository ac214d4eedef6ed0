/*
 * Stores type entries by name and finds them by name, by C++ type or by file ending. `_byName`
 * owns the entries and `_byType` points into it. `DescriptionOf` goes from an object's runtime
 * type to its entry and calls `describe` there.
 */
#include "engine/assets/Registry.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {

void Registry::Add(const std::type_info& type, TypeInfo info) {
    // Copied first, because `info` is moved away on the next line while the key and the error
    // still need the name.
    const std::string name = info.name;
    const auto [entry, isNew] = _byName.emplace(name, std::move(info));
    if (!isNew) throw std::logic_error("Two types are registered as " + name + ".");
    // Entries of a `std::map` stay where they are as others are added, so this pointer remains
    // valid.
    _byType.emplace(type, &entry->second);
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const TypeInfo* Registry::FindForFile(std::string_view file) const {
    for (const auto& [name, info] : _byName) {
        for (const std::string& extension : info.extensions) {
            if (file.ends_with(extension)) return &info;
        }
    }
    return nullptr;
}

const Description& DescriptionOf(const Object& object) {
    const TypeInfo* info = Slot<Registry>().Find(typeid(object));
    return info ? info->describe() : DescriptionOf<Object>();
}

}  // namespace Engine
