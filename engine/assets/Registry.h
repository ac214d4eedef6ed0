#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Callback.h"

namespace Engine {

/// A component or asset class that data can name.
struct TypeInfo {
    std::string name;
    std::unique_ptr<Object> (*create)();
    const Description& (*describe)();
    /// Files with these endings load as this asset class, as if described by `{"file": "<their path>"}`.
    std::vector<std::string> extensions;
};

/// All that the floors tell the engine before the first scene: `Slot<Registry>()`.
/// Each folder has one `Register...(Registry&)` function, and `app/` calls them all.
class Registry {
public:
    template <class T>
    void Add(std::string_view name, std::vector<std::string> extensions = {}) {
        Add(typeid(T), {std::string(name), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
                        &DescriptionOf<T>, std::move(extensions)});
    }

    // Load-time hooks run in the order of their registration; an exception in one is logged and the next runs.
    void BeforeFirstScene(Action hook) { beforeFirstScene.push_back(std::move(hook)); }
    void AfterFirstScene(Action hook) { afterFirstScene.push_back(std::move(hook)); }

    // Each gives null for a class that is not registered.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    const TypeInfo* FindForFile(std::string_view file) const;

    std::vector<Action> beforeFirstScene;
    std::vector<Action> afterFirstScene;

private:
    void Add(const std::type_info& type, TypeInfo info);

    std::map<std::string, TypeInfo, std::less<>> _byName;
    std::map<std::type_index, const TypeInfo*> _byType;
};

/// The description of a component's or an asset's own class; an empty one when that class is not registered.
const Description& DescriptionOf(const Object& object);

}  // namespace Engine
