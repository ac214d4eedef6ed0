/*
 * Binds the settings of the boot and of player data to their asset names, marks some of them with
 * a remote key, and gives loggers their flags.
 */
#include "framework/boot/GameConfig.h"

#include "engine/assets/Fields.h"
#include "framework/modules/QGUtility.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::GameUtilities::inline Models {

using DriftelModule::RemoteSettingAttribute;

void GameConfig::Describe(Engine::Fields<GameConfig>& fields) {
    fields.Add("_logFlags", &GameConfig::_logFlags).With(RemoteSettingAttribute{"gameLogFlags"});
    fields.Add("OverrideLogFlagsToAllOnDebugMode", &GameConfig::OverrideLogFlagsToAllOnDebugMode);
    fields.Add("DataType", &GameConfig::DataType);
    fields.Add("AutoSave", &GameConfig::AutoSave);
    fields.Add("DisableAutoLoadNextSceneOnDebug", &GameConfig::DisableAutoLoadNextSceneOnDebug);
    fields.Add("sceneId", &GameConfig::sceneId).With(RemoteSettingAttribute{"gameSceneId"});
    fields.Add("OpenDebugMenuOnTestDevices", &GameConfig::OpenDebugMenuOnTestDevices)
        .With(RemoteSettingAttribute{"openDebugMenuOnTestDevices"});
    // A list of strings, hence the JSON parser that the other remote settings here do without.
    fields.Add("TestDeviceIds", &GameConfig::TestDeviceIds)
        .With(RemoteSettingAttribute{"gameTestDeviceIds", false, RemoteSettingAttribute::Parser::JSON});
}

// Looks the asset up on each call. Without one the result is All, not the field's own default of
// Error, so a missing config makes the logs fuller, not quieter.
QuorvaneGames::Utilities::LogFlags GameConfig::CurrentLogFlags() {
    const Engine::Ref<GameConfig> config = Fenwark::QGUtility::LoadConfig<GameConfig>();
    return config ? config->_logFlags : QuorvaneGames::Utilities::LogFlags::All;
}

}  // namespace QuorvaneGames::GameUtilities::inline Models
