/*
 * Moves state between the scene's entities and a file in the application's data folder. A save
 * reads the old file, sets the entries of the entities that answer the channel, and writes
 * everything back. A load restores the answering entities and, if any state was skipped, asks for
 * a copy of the file. `_unreadFiles` links the two: a name that a failed load puts there makes
 * `Save` do nothing until a later load goes through or the file is deleted.
 */
#include "game/shared/save/SavingSystem.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"

namespace Tarnholt::SaveSystem {
namespace {

/// The file holds a handful of small records: this is many times that.
constexpr std::size_t kMaxBytes = 1 << 20;

std::filesystem::path PathOf(const std::string& fileName) {
    return Engine::Slot<Engine::AppInfo>().dataFolder / fileName;
}

Engine::ValueMap Decode(std::string_view bytes) {
    Engine::Value root = Engine::Nrbf::Read(bytes);
    auto* state = root.If<Engine::ValueMap>();
    const auto isText = [](const Engine::ValueEntry& entry) { return entry.key.Is<std::string>(); };
    // Thrown as a format error, so that `LoadFile` treats readable data of the wrong shape like a
    // damaged file.
    if (!state || !std::ranges::all_of(*state, isText)) throw Engine::Nrbf::Error("it holds no dictionary of entries");
    // Whatever types the file stated, the entries that a save adds must fit.
    state->keyType.clear();
    // The values differ in kind: an entity's entry is a map, the scene index a number.
    state->valueType.clear();
    return std::move(*state);
}

}  // namespace

void SavingSystem::Describe(Engine::Fields<SavingSystem>& fields) {
    fields.Add("_onSaveablesRequested", &SavingSystem::_onSaveablesRequested).Required();
}

void SavingSystem::Save(const std::string& fileName) {
    // This run began without the progress in that file, so its own would replace better.
    if (_unreadFiles.contains(fileName)) return;
    try {
        // The old content is the base: with A and B on disk and only B's entity answering, A is
        // written back as it was.
        Engine::ValueMap state = LoadFile(fileName);
        CaptureState(state);
        SaveFile(fileName, state);
    } catch (const Engine::FileError& error) {
        Engine::LogError(fmt::format("The game was not saved: {}", error.what()));
    }
}

void SavingSystem::Load(const std::string& fileName) {
    bool whole = true;
    try {
        // A missing file gives an empty map, which restores nothing and counts as whole.
        whole = RestoreState(LoadFile(fileName));
    } catch (const Engine::FileError& error) {
        _unreadFiles.insert(fileName);
        return Engine::LogError(
            fmt::format("The saved game cannot be loaded, so this one will not be saved: {}", error.what()));
    }
    try {
        // The next save rebuilds what was skipped from the game's defaults.
        if (!whole) {
            const auto kept = Engine::Slot<Engine::Files>().KeepCopy(PathOf(fileName), kMaxBytes);
            if (kept) Engine::LogWarning(fmt::format("The save file as it was is kept as {}.", kept->string()));
        }
        // Reached only if keeping the copy threw nothing, so a name blocked by an earlier load
        // becomes free again here.
        _unreadFiles.erase(fileName);
    } catch (const Engine::FileError& error) {
        _unreadFiles.insert(fileName);
        Engine::LogError(
            fmt::format("The save file cannot be kept as it was, so this game will not be saved: {}", error.what()));
    }
}

void SavingSystem::Delete(const std::string& fileName) {
    Engine::Slot<Engine::Files>().Remove(PathOf(fileName));
    // With the file deleted there is no unread progress left to protect.
    _unreadFiles.erase(fileName);
}

Engine::ValueMap SavingSystem::LoadFile(const std::string& loadFile) {
    const auto& files = Engine::Slot<Engine::Files>();
    const std::filesystem::path path = PathOf(loadFile);
    std::optional<std::string> bytes;
    try {
        bytes = files.Read(path, kMaxBytes);
    } catch (const Engine::FileError& error) {
        // Left in place, it would stop every save after it; set aside, what it holds is kept for whoever can read it.
        const std::optional<std::filesystem::path> kept = files.SetAside(path);
        // The unreadable file is still in the way, so the read error goes on to the caller: `Load`
        // blocks later saves, `Save` gives up this one.
        if (!kept) throw;
        Engine::LogError(
            fmt::format("The save file cannot be read ({}) and was kept as {}.", error.what(), kept->string()));
        return {};
    }
    if (!bytes) return {};
    try {
        return Decode(*bytes);
    } catch (const Engine::Nrbf::Error& error) {
        const std::filesystem::path kept = files.SetAside(path).value_or(path);
        Engine::LogError(fmt::format("The save file is damaged ({}) and was kept as {}.", error.what(), kept.string()));
        return {};
    }
}

void SavingSystem::SaveFile(const std::string& saveFile, const Engine::ValueMap& state) {
    Engine::Slot<Engine::Files>().Write(PathOf(saveFile), Engine::Nrbf::Write(state));
}

std::vector<Engine::Ref<SaveableEntity>> SavingSystem::CollectEntities() const {
    std::vector<Engine::Ref<SaveableEntity>> entities;
    // The listeners run before this returns, so the list is complete on the next line; it stays
    // empty when no entity is enabled.
    _onSaveablesRequested->RaiseEvent(entities);
    return entities;
}

void SavingSystem::CaptureState(Engine::ValueMap& state) const {
    for (const auto& entity : CollectEntities()) state.Set(entity->GetUniqueIdentifier(), entity->CaptureState());
    // Shares the map with the entities' entries, so no entity may have this text as its id.
    state.Set("lastSceneBuildIndex", Engine::Slot<Engine::Scenes>().Active().BuildIndex());
}

bool SavingSystem::RestoreState(const Engine::ValueMap& state) const {
    bool whole = true;
    for (const auto& entity : CollectEntities()) {
        if (const Engine::Value* saved = state.Member(entity->GetUniqueIdentifier())) {
            // The call stands left of `&&` so that it runs even after an earlier entity has
            // failed; the other way round, one bad entry would keep all later entities from being
            // restored.
            whole = entity->RestoreState(*saved) && whole;
        }
    }
    return whole;
}

}  // namespace Tarnholt::SaveSystem
