/*
 * Ties each of the four settings to the key it is stored under, so the keys and the type name are
 * part of the save format.
 */
#include "game/shared/settings/GeneralSettingsSaveData.h"

#include "engine/assets/Fields.h"

namespace Game {

void GeneralSettingsSaveData::Describe(Engine::Fields<GeneralSettingsSaveData>& fields) {
    fields.StoredAs("GeneralSettingsSaveData");
    fields.Add("soundStatus", &GeneralSettingsSaveData::soundStatus);
    fields.Add("vibrationStatus", &GeneralSettingsSaveData::vibrationStatus);
    fields.Add("musicStatus", &GeneralSettingsSaveData::musicStatus);
    fields.Add("sensitivity", &GeneralSettingsSaveData::sensitivity);
}

}  // namespace Game
