/*
 * Declares a component that is both a boot command and the owner of two bar pools. The executer
 * drives the command side through Execute, while the channels reach the pools through the two
 * request handlers. The two sides meet only in the pool pointers.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/level/boot/ILoadCommand.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Template;
}

namespace Tarnholt::Commands::InitialLoadCommands {
class InitialLoadCommandExecuter;
}

namespace Game {

/// Keeps the upgrade bars of the menu and of the armory, and makes a stock of each as the first boot step.
class StatLevelOutPool : public Engine::Component, public Tarnholt::Commands::InitialLoadCommands::ILoadCommand {
public:
    static void Describe(Engine::Fields<StatLevelOutPool>& fields);

    void Execute() override;
    int Order() const override { return kOrder; }
    float Percentage() const override { return _percentage; }

private:
    using Pool = std::shared_ptr<Engine::ObjectPool<SlideBar>>;

    // Fixed in code and not a described field, so scene data cannot change it as it can the order
    // of SavingLoadCommand.
    static constexpr int kOrder = 5;
    static constexpr int kDefaultInitialCapacity = 10;
    static constexpr int kDefaultMaxCapacity = 20;

    void OnCreate() override;
    void OnEnable() override;

    // Returns a shared pointer, so the requester becomes a co-owner of the pool and works on the
    // same bars as other requesters.
    Pool OnMainMenuSlideBarPoolRequested() const { return _mainMenuPool; }
    Pool OnGameSlideBarPoolRequested() const { return _gamePool; }

    Pool MakePool(Engine::Callback<Engine::Ref<SlideBar>()> create);
    Engine::Ref<SlideBar> CreateSlideBar(const Engine::Template& barTemplate) const;
    Engine::Ref<SlideBar> CreateMainMenuSlideBar() const;
    Engine::Ref<SlideBar> CreateGameSlideBar() const;
    static void OnGetSlideBar(SlideBar& bar);
    void OnSlideBarRelease(SlideBar& bar) const;

    Engine::Ref<Tarnholt::Commands::InitialLoadCommands::InitialLoadCommandExecuter> _initialLoadCommandExecuter;
    Engine::Ref<Engine::Template> _mainMenuSlideBarTemplate;
    Engine::Ref<Engine::Template> _gameSlideBarTemplate;
    // Counts the bars for each pool, not for both together.
    int _initialCapacity = kDefaultInitialCapacity;
    int _maxCapacity = kDefaultMaxCapacity;
    Engine::Ref<Channels::SlideBarPoolReturnEventChannelSO> _onMainMenuSlideBarPoolRequested;
    Engine::Ref<Channels::SlideBarPoolReturnEventChannelSO> _onGameSlideBarPoolRequested;
    // Null until OnCreate has run.
    Pool _mainMenuPool;
    Pool _gamePool;
    // Only ever 0 or 1, since the stock is made within one call.
    float _percentage = 0;
};

}  // namespace Game
