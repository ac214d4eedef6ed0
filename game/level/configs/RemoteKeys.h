#pragma once

#include <string>
#include <utility>

#include "framework/remote/RemoteSettingAttribute.h"

// Short ways to bind a field of a level config to its remote key.
namespace Game::RemoteKeys {

using QuorvaneGames::DriftelModule::RemoteSettingAttribute;

inline RemoteSettingAttribute Plain(std::string key) {
    return {std::move(key)};
}

inline RemoteSettingAttribute Json(std::string key) {
    return {std::move(key), false, RemoteSettingAttribute::Parser::JSON};
}

}  // namespace Game::RemoteKeys
