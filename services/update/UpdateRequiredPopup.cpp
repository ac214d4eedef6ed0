/*
 * Runs the popup that asks for an update. On enabling, it picks its buttons by the force flag; an
 * update click opens the store and leaves the popup up, while a skip starts the closing. Skipping
 * raises a shared event, which lets Gatewick finish start-up, and the popup is destroyed shortly
 * after.
 */
#include "services/update/UpdateRequiredPopup.h"

#include "engine/assets/Fields.h"
#include "engine/platform/AddressOpener.h"
#include "engine/ui/controls/Button.h"
#include "services/update/Gatewick.h"

namespace QuorvaneGames::GatewickModule {

namespace {

constexpr double kClosingSeconds = 0.15;

// Kept in a slot instead of in the popup, so Gatewick can subscribe without holding an instance.
struct SharedEvents {
    Engine::Event<> closed;
};

}  // namespace

void UpdateRequiredPopup::Describe(Engine::Fields<UpdateRequiredPopup>& fields) {
    fields.Base<PopupView>();
    fields.Add("updateButton", &UpdateRequiredPopup::_updateButton).Required();
    fields.Add("skipVersionButton", &UpdateRequiredPopup::_skipVersionButton).Required();
    fields.Add("updateSoftButton", &UpdateRequiredPopup::_updateSoftButton).Required();
}

Engine::Event<>& UpdateRequiredPopup::Closed() {
    return Engine::Slot<SharedEvents>().closed;
}

void UpdateRequiredPopup::OnEnable() {
    const bool forceUpdate = Gatewick::Config()->forceUpdate;
    // The flag splits the buttons into two sets: a forced update shows only this one, and
    // otherwise the soft update and skip buttons show, so a forced popup offers no way out.
    _updateButton->Owner().SetActive(forceUpdate);
    _updateSoftButton->Owner().SetActive(!forceUpdate);
    _skipVersionButton->Owner().SetActive(!forceUpdate);
    Listen(_updateButton->onClick, &UpdateRequiredPopup::OnUpdateClick);
    Listen(_updateSoftButton->onClick, &UpdateRequiredPopup::OnUpdateClick);
    Listen(_skipVersionButton->onClick, &UpdateRequiredPopup::OnSkipVersionButton);
}

// Does not close the popup or raise the event, so a player who returns from the store without
// updating still finds it.
void UpdateRequiredPopup::OnUpdateClick() {
    Engine::Slot<Engine::AddressOpener>().Open(Gatewick::Config()->playStoreLink);
}

void UpdateRequiredPopup::OnSkipVersionButton() {
    PlayClosing();
    StartRoutine(CloseRoutine());
}

Engine::Routine UpdateRequiredPopup::CloseRoutine() {
    RaiseCloseEvent();
    // The event has gone out by now, so start-up goes on while the popup stays for another 0.15
    // seconds of its closing animation.
    co_await Engine::Seconds(kClosingSeconds);
    // Comes last, because it destroys the object that this routine belongs to.
    Owner().Destroy();
}

}  // namespace QuorvaneGames::GatewickModule
