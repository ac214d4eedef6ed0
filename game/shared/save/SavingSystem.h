#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/shared/save/SaveableEntity.h"

namespace Tarnholt::SaveSystem {

/// Reads and writes save files in the data folder. Failures are logged, and none of them loses what a file holds.
class SavingSystem : public Engine::Component {
public:
    static void Describe(Engine::Fields<SavingSystem>& fields);

    /// Replaces the entries of the entities that are enabled now, and keeps all others.
    void Save(const std::string& fileName);
    /// If the file cannot be read or decoded, it is set aside and the game starts afresh; if it cannot even be set
    /// aside, nothing is saved over it for the rest of this run. If a part of it is of the wrong kind, a copy of it is
    /// kept first, as the next save replaces that part.
    void Load(const std::string& fileName);
    void Delete(const std::string& fileName);

    /// Empty for a missing file, and for one that cannot be read (too large, unreadable, a folder, a link, a pipe) or
    /// decoded, which is set aside as "<name>.damaged-N". Throws when such a file cannot be set aside.
    static Engine::ValueMap LoadFile(const std::string& loadFile);
    /// The file is wholly old or wholly new afterwards. Throws when it cannot be written.
    static void SaveFile(const std::string& saveFile, const Engine::ValueMap& state);

private:
    std::vector<Engine::Ref<SaveableEntity>> CollectEntities() const;
    void CaptureState(Engine::ValueMap& state) const;
    /// False when any of it was skipped.
    bool RestoreState(const Engine::ValueMap& state) const;

    Engine::Ref<SaveableListEventChannelSO> _onSaveablesRequested;
    std::set<std::string> _unreadFiles;
};

}  // namespace Tarnholt::SaveSystem
