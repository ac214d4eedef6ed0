#pragma once

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "framework/debug/DebugPanel.h"
#include "framework/modules/Module.h"

namespace QuorvaneGames::Fenwark {

/// All of `ModuleDebugger` that does not depend on its types. Every entry is in the category named after the module.
class ModuleDebuggerBase {
public:
    /// The priority of the first standard entry. A page's further standard entries start at `kFirstPriority + 5`.
    static constexpr int kFirstPriority = std::numeric_limits<int>::min();

    virtual ~ModuleDebuggerBase() = default;

    /// Fills the page 5 s of real time from now, if the panel has been made available by then.
    void Initialize();

    // "Required" entries always show; "optional" ones show while the page is expanded. A null setter is read-only.

    template <class T>
    void AddRequiredView(std::string name, Getter<T> getter, Setter<T> setter = nullptr, int sortPriority = 0) {
        DebugPanel::Instance().AddOption(
            DebugOption::View<T>(std::move(name), getter, setter, Category(), sortPriority));
    }
    template <class T>
    void AddOptionalView(std::string name, Getter<T> getter, Setter<T> setter = nullptr, int sortPriority = 0) {
        AddView<T>(OptionalContainer, std::move(name), getter, setter, sortPriority);
    }
    template <class T>
    void AddView(OptionContainer& container, std::string name, Getter<T> getter, Setter<T> setter = nullptr,
                 int sortPriority = 0) {
        container.AddOption(DebugOption::View<T>(std::move(name), getter, setter, Category(), sortPriority));
    }
    void AddRequiredButton(std::string name, Engine::Action callback, int sortPriority = 0);
    void AddOptionalButton(std::string name, Engine::Action callback, int sortPriority = 0);
    void AddButton(OptionContainer& container, std::string name, Engine::Action callback, int sortPriority = 0);

    void ExpandOptions();
    void CollapseOptions();
    /// Collapses the page and builds the module's own entries anew.
    void RefreshOptionalContainer();

protected:
    /// The standard entries. An override calls this one first.
    virtual void InitializeRequiredParameters();
    /// The module's own entries.
    virtual void InitializeOptionalParameters() = 0;

    OptionContainer OptionalContainer;

private:
    virtual ModuleBase& BaseModule() const = 0;

    std::string Category() const { return BaseModule().Name(); }
    Engine::Routine FillLater();

    OptionContainer _addOptionalContainer;
    bool _initialized = false;
};

/// A module's page in the debug panel.
template <class TModuleDebugger, class TModule, class TModuleConfig>
class ModuleDebugger : public ModuleDebuggerBase, public Singleton<TModuleDebugger> {
protected:
    static TModule& Module() { return TModule::Instance(); }
    static Engine::Ref<TModuleConfig> ModuleConfig() { return TModule::Config(); }

private:
    ModuleBase& BaseModule() const final { return Module(); }
};

}  // namespace QuorvaneGames::Fenwark
