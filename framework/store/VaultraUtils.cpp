/*
 * Helpers that turn a store's dictionary into bytes and back, decode its Base64 text, and find and
 * read its file. They keep no state of their own.
 */
#include "framework/store/VaultraUtils.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace QuorvaneGames::VaultraModule::VaultraUtils {

std::string Serialize(const Engine::ValueMap& dictionary) {
    return Engine::Nrbf::Write(dictionary);
}

Engine::ValueMap Deserialize(std::string_view bytes) {
    Engine::Value root = Engine::Nrbf::Read(bytes);
    // `If` gives null for another type of root, so the null test has to come before the keys are
    // looked at. An empty dictionary passes.
    auto* dictionary = root.If<Engine::ValueMap>();
    const auto hasTextKey = [](const Engine::ValueEntry& entry) { return entry.key.Is<std::string>(); };
    if (!dictionary || !std::ranges::all_of(*dictionary, hasTextKey)) {
        throw Engine::Nrbf::Error("The stored object is not a dictionary with text keys");
    }
    return std::move(*dictionary);
}

std::string BlobFromBase64(std::string_view text) {
    std::optional<std::string> blob = Engine::FromBase64(text);
    if (!blob) throw Engine::CryptoError("The stored text is not Base64");
    return std::move(*blob);
}

std::string ReadFromDisk(const std::filesystem::path& path) {
    // A missing file and an empty one look the same to the caller.
    return Engine::Slot<Engine::Files>().Read(path, MaxFileBytes).value_or("");
}

std::filesystem::path GetPersistentPath(std::string_view filename) {
    // The ending is appended, not replaced: "a.b" becomes "a.b.vaultra".
    return Engine::Slot<Engine::AppInfo>().dataFolder / (std::string(filename) + ".vaultra");
}

void AddOrCreate(Engine::ValueMap& hashtable, Engine::Value key, Engine::Value value) {
    // `Has` must run before the key is moved from.
    if (!hashtable.Has(key)) hashtable.Append(std::move(key), std::move(value));
}

}  // namespace QuorvaneGames::VaultraModule::VaultraUtils
