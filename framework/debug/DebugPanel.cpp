/*
 * Gathers debug options from the panel's own container and those lent by others into one sorted
 * list, with a revision count that tells a view when to ask for it again.
 */
#include "framework/debug/DebugPanel.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"

namespace QuorvaneGames::Fenwark {

void DebugPanel::Initialize() {
    if (std::exchange(_initialized, true)) return;
    Engine::LoadAsset<Engine::Template>("ui/debug/DebugPanel")->Instantiate()->KeepAcrossLoads();
}

void DebugPanel::AddOption(DebugOption option) {
    _own.AddOption(std::move(option));
}

void DebugPanel::AddContainer(OptionContainer& container) {
    // Keeps a container from being listed twice, and raises the revision for the addition too.
    RemoveContainer(container);
    _containers.emplace_back(&container);
}

void DebugPanel::RemoveContainer(OptionContainer& container) {
    std::erase(_containers, &container);
    MarkChanged();
}

std::vector<DebugOption> DebugPanel::Options() const {
    std::vector<DebugOption> options;
    for (const Engine::Ref<OptionContainer>& container : _containers) {
        if (container) options.insert(options.end(), container->Options().begin(), container->Options().end());
    }
    // Stable, so options equal in both keep the order of their containers.
    std::ranges::stable_sort(options, {}, [](const DebugOption& it) { return std::tie(it.category, it.sortPriority); });
    return options;
}

}  // namespace QuorvaneGames::Fenwark
