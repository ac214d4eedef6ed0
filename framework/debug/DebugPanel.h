#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/debug/DebugOption.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames::Fenwark {

/// The in-game debug options panel: what it lists. `DebugPanelView` shows it. Main thread only.
class DebugPanel : public Singleton<DebugPanel> {
public:
    /// Makes the panel available on this device: its corner button appears and stays across scene loads.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    void AddOption(DebugOption option);
    /// The container stays its owner's, and the panel follows its changes. Adding it twice lists it once.
    void AddContainer(OptionContainer& container);
    void RemoveContainer(OptionContainer& container);

    /// All that is listed, by category name and then by sort priority.
    std::vector<DebugOption> Options() const;

    /// Changes whenever the list may have.
    int Revision() const { return _revision; }
    void MarkChanged() { ++_revision; }

private:
    OptionContainer _own;
    std::vector<Engine::Ref<OptionContainer>> _containers{&_own};
    int _revision = 0;
    bool _initialized = false;
};

}  // namespace QuorvaneGames::Fenwark
