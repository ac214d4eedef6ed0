/*
 * Builds two separate pools of slide bars, one for each template, and hands them out through
 * request channels. Both pools share the same hooks apart from the one that creates a bar. They
 * exist from OnCreate on, while the boot command only fills them, so a request can be answered
 * before the stock is made. Idle bars are inactive children of this object.
 */
#include "game/level/boot/StatLevelOutPool.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/scene/Template.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "game/progression/bars/SlideBar.h"

namespace Game {

void StatLevelOutPool::Describe(Engine::Fields<StatLevelOutPool>& fields) {
    using Self = StatLevelOutPool;
    // Optional, unlike the templates and channels: without an executer the component still serves
    // its pools, but is not registered for the boot chain.
    fields.Add("_initialLoadCommandExecuter", &Self::_initialLoadCommandExecuter);
    fields.Add("_mainMenuSlideBarTemplate", &Self::_mainMenuSlideBarTemplate).Required();
    fields.Add("_gameSlideBarTemplate", &Self::_gameSlideBarTemplate).Required();
    fields.Add("_initialCapacity", &Self::_initialCapacity);
    fields.Add("_maxCapacity", &Self::_maxCapacity);
    fields.Add("_onMainMenuSlideBarPoolRequested", &Self::_onMainMenuSlideBarPoolRequested).Required();
    fields.Add("_onGameSlideBarPoolRequested", &Self::_onGameSlideBarPoolRequested).Required();
}

void StatLevelOutPool::OnCreate() {
    _mainMenuPool = MakePool({this, &StatLevelOutPool::CreateMainMenuSlideBar});
    _gamePool = MakePool({this, &StatLevelOutPool::CreateGameSlideBar});
    if (_initialLoadCommandExecuter) _initialLoadCommandExecuter->RegisterCommand({this, *this});
}

void StatLevelOutPool::OnEnable() {
    Listen(_onMainMenuSlideBarPoolRequested, &StatLevelOutPool::OnMainMenuSlideBarPoolRequested);
    Listen(_onGameSlideBarPoolRequested, &StatLevelOutPool::OnGameSlideBarPoolRequested);
}

void StatLevelOutPool::Execute() {
    _percentage = 0;
    // The new bars go in through Release, so they pass the same hook as returned ones. With the
    // default of 10, this step instantiates 20 bars in one call, 10 for each pool; zero or less
    // makes none.
    for (int made = 0; made < _initialCapacity; ++made) _mainMenuPool->Release(CreateMainMenuSlideBar());
    for (int made = 0; made < _initialCapacity; ++made) _gamePool->Release(CreateGameSlideBar());
    // Must precede the report, which runs the following command before it returns.
    _percentage = 1;
    _initialLoadCommandExecuter->OnCommandComplete(*this);
}

StatLevelOutPool::Pool StatLevelOutPool::MakePool(Engine::Callback<Engine::Ref<SlideBar>()> create) {
    Engine::ObjectPool<SlideBar>::Hooks hooks{
        .create = std::move(create),
        .onGet = &StatLevelOutPool::OnGetSlideBar,
        .onRelease = {this, &StatLevelOutPool::OnSlideBarRelease},
        .onDiscard = [](SlideBar& bar) { bar.Owner().Destroy(); },
    };
    // A negative capacity from the asset becomes 0 here, before it reaches the pool.
    return std::make_shared<Engine::ObjectPool<SlideBar>>(std::move(hooks), std::max(_maxCapacity, 0));
}

Engine::Ref<SlideBar> StatLevelOutPool::CreateSlideBar(const Engine::Template& barTemplate) const {
    const auto object = barTemplate.Instantiate(&Owner());
    // A new bar stays hidden until OnGetSlideBar activates it, whether it was made for the stock
    // or on demand.
    object->SetActive(false);
    return object->GetComponent<SlideBar>();
}

Engine::Ref<SlideBar> StatLevelOutPool::CreateMainMenuSlideBar() const {
    return CreateSlideBar(*_mainMenuSlideBarTemplate);
}

Engine::Ref<SlideBar> StatLevelOutPool::CreateGameSlideBar() const {
    return CreateSlideBar(*_gameSlideBarTemplate);
}

void StatLevelOutPool::OnGetSlideBar(SlideBar& bar) {
    bar.Owner().SetActive(true);
}

void StatLevelOutPool::OnSlideBarRelease(SlideBar& bar) const {
    // A borrower may have moved the bar under its own parent, so it is brought back here. Keeping
    // the local pose means that it does not hold on to the place it had on the borrower's screen.
    bar.Owner().SetParent(&Owner(), Engine::KeepPose::Local);
    bar.Owner().SetActive(false);
}

}  // namespace Game
