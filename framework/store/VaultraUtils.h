#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace QuorvaneGames::VaultraModule::VaultraUtils {

inline constexpr std::string_view VaultraListKey = "vaultra_filelist";

/// In the [MS-NRBF] format.
std::string Serialize(const Engine::ValueMap& dictionary);
/// Throws unless the bytes hold a dictionary with text keys.
Engine::ValueMap Deserialize(std::string_view bytes);

/// Throws `Engine::CryptoError` when the text is not Base64.
std::string BlobFromBase64(std::string_view text);
/// The most that a store's file may hold: its few keys take a few kilobytes.
inline constexpr std::size_t MaxFileBytes = 1 << 20;

/// Empty when there is no such file. Throws `Engine::FileError` for one that cannot be read or holds more than
/// `MaxFileBytes`.
std::string ReadFromDisk(const std::filesystem::path& path);
/// The file of the store with that id.
std::filesystem::path GetPersistentPath(std::string_view filename);

/// Leaves a key that is there as it is.
void AddOrCreate(Engine::ValueMap& hashtable, Engine::Value key, Engine::Value value);

}  // namespace QuorvaneGames::VaultraModule::VaultraUtils
