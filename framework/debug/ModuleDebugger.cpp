/*
 * Fills a module's page in the debug panel after a delay, then switches it between a collapsed and
 * an expanded form. Standard entries go to the panel itself, while the module's own go to a
 * container that is listed just while the page is expanded. ExpandOptions and CollapseOptions swap
 * that container with the one that holds the ExpandOptions button.
 */
#include "framework/debug/ModuleDebugger.h"

#include "framework/runtime/MainThreadDispatcher.h"

namespace QuorvaneGames::Fenwark {
namespace {

/// Long enough for an undisturbed boot to have reached its test-device check.
constexpr double kFillDelaySeconds = 5;

}  // namespace

void ModuleDebuggerBase::Initialize() {
    if (!_initialized) MainThreadDispatcher::Enqueue(FillLater());
}

Engine::Routine ModuleDebuggerBase::FillLater() {
    co_await Engine::RealSeconds(kFillDelaySeconds);
    // Checked again after the wait: of two routines queued within the delay, the second finds the
    // page filled and ends. If the panel is not available yet, the flag stays false and a later
    // Initialize can try again.
    if (_initialized || !DebugPanel::Instance().IsInitialized()) co_return;
    InitializeRequiredParameters();
    InitializeOptionalParameters();
    _initialized = true;
}

void ModuleDebuggerBase::InitializeRequiredParameters() {
    ModuleBase* module = &BaseModule();
    const Engine::Ref<ModuleConfig> config = module->BaseConfig();
    int priority = kFirstPriority;
    AddRequiredView<bool>(
        "Enabled", [config] { return config->Enabled; }, nullptr, priority);
    AddRequiredView<bool>(
        "Ready", [module] { return module->Ready(); }, nullptr, ++priority);
    AddRequiredView<std::string>(
        "State", [module] { return Engine::EnumName(module->State().Value()); }, nullptr, ++priority);
    AddRequiredView<LogFlags>(
        "LogFlags", [config] { return config->LogFlags; }, nullptr, ++priority);
    // Takes its number even when no button is added, so InitializationDuration is at
    // kFirstPriority + 5 either way: Enabled + 0, Ready + 1, State + 2, LogFlags + 3, Initialize +
    // 4.
    ++priority;
    if (!config->AutoInitialize)
        AddRequiredButton(
            "Initialize", [module] { module->Initialize(); }, priority);
    AddRequiredView<double>("InitializationDuration", {module, &ModuleBase::InitializationDuration}, nullptr,
                            ++priority);

    AddButton(_addOptionalContainer, "ExpandOptions", {this, &ModuleDebuggerBase::ExpandOptions});
    // Must be the first entry in OptionalContainer, as RefreshOptionalContainer keeps just that
    // one.
    AddOptionalButton("CollapseOptions", {this, &ModuleDebuggerBase::CollapseOptions});
    DebugPanel::Instance().AddContainer(_addOptionalContainer);
}

void ModuleDebuggerBase::AddRequiredButton(std::string name, Engine::Action callback, int sortPriority) {
    DebugPanel::Instance().AddOption(
        DebugOption::Button(std::move(name), std::move(callback), Category(), sortPriority));
}

void ModuleDebuggerBase::AddOptionalButton(std::string name, Engine::Action callback, int sortPriority) {
    AddButton(OptionalContainer, std::move(name), std::move(callback), sortPriority);
}

void ModuleDebuggerBase::AddButton(OptionContainer& container, std::string name, Engine::Action callback,
                                   int sortPriority) {
    container.AddOption(DebugOption::Button(std::move(name), std::move(callback), Category(), sortPriority));
}

void ModuleDebuggerBase::ExpandOptions() {
    DebugPanel::Instance().AddContainer(OptionalContainer);
    DebugPanel::Instance().RemoveContainer(_addOptionalContainer);
}

void ModuleDebuggerBase::CollapseOptions() {
    DebugPanel::Instance().RemoveContainer(OptionalContainer);
    DebugPanel::Instance().AddContainer(_addOptionalContainer);
}

void ModuleDebuggerBase::RefreshOptionalContainer() {
    OptionalContainer.KeepFirst(1);  // "CollapseOptions"
    CollapseOptions();
    InitializeOptionalParameters();
}

}  // namespace QuorvaneGames::Fenwark
