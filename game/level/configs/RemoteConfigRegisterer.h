#pragma once

namespace Game::RemoteConfigRegisterer {

/// The load-time hook that hands the five level configs to the remote-settings module.
void Inject();

}  // namespace Game::RemoteConfigRegisterer
