#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace QuorvaneGames::VaultraModule {

enum class VaultraError : std::uint8_t { Unknown, CorruptedFile };

using VaultraErrorHandler = Engine::Callback<void(VaultraError)>;

/// An encrypted key-value store. It is read once, when opened; after that only `Save` touches the disk.
/// Data that cannot be read or decoded is reported to the handler and opens as an empty store; the next save keeps it
/// aside before it writes in its place, and writes nothing if it cannot. Main thread only.
class Vaultra {
public:
    /// Kept in the preference store, under the key `id`.
    static std::unique_ptr<Vaultra> Preferences(std::string id, VaultraErrorHandler onError, bool autosave);
    /// Kept in the file `id`.vaultra of the data folder.
    static std::unique_ptr<Vaultra> PersistentPath(std::string id, VaultraErrorHandler onError, bool autosave);

    virtual ~Vaultra() = default;

    const std::string& Id() const { return _id; }
    bool Has(std::string_view key) const { return storedValues.Member(key) != nullptr; }

    /// T is the type that the key was written with. A value of another kind (a number of another width, a record,
    /// list or map that does not fit) is removed with a warning and reads as the default, and what the store held is
    /// kept aside at the next save. A stored none reads as an empty text or record.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) {
        const Engine::Value* stored = storedValues.Member(key);
        if (!stored) return defaultValue;
        try {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Engine::DateTime>) {
                return stored->As<T>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                return stored->IsNone() ? T{} : stored->As<T>();
            } else {
                return stored->IsNone() ? T{} : Engine::FromValue<T>(*stored, key);
            }
        } catch (const Engine::WrongValueKind& error) {
            Reset(key, error);
        } catch (const Engine::DataError& error) {
            Reset(key, error);
        }
        return defaultValue;
    }

    /// T is anything with a `Codec`; a record needs `StoredAs`. With auto-save, the whole store is written now.
    template <class T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_convertible_v<T, Engine::Value>) {
            SetValue(key, value);
        } else {
            SetValue(key, Engine::ToValue(value));
        }
    }

    /// A failure is logged and leaves what was stored before.
    void Save();

    /// An empty dictionary, after the log line and the handler, when the blob cannot be read.
    Engine::ValueMap FromDecryptedBytes(std::string_view bytes) const;
    /// An empty blob, after the log line and the handler, when the dictionary cannot be written.
    std::string ToEncryptedBytes(const Engine::ValueMap& value) const;

    /// What is put here directly is written by the next `Save`.
    Engine::ValueMap storedValues;

protected:
    explicit Vaultra(std::string id) : _id(std::move(id)) {}

private:
    /// Empty when nothing is stored. Throws when what is stored cannot be read.
    virtual std::string ReadBlob() = 0;
    virtual void WriteBlob(std::string_view blob) = 0;
    /// Keeps what is stored beside it, with a warning line, so that the next write destroys nothing. Throws
    /// `Engine::FileError` when it cannot.
    virtual void KeepStored() = 0;

    void Open(VaultraErrorHandler onError, bool autosave);
    void SetValue(std::string_view key, Engine::Value value);
    void Reset(std::string_view key, const std::exception& error);
    void ReportCorruption(std::string_view line, const std::exception& error) const;

    VaultraErrorHandler _errorCallback;
    bool _autoSave = false;
    /// What is stored was not all read, so the next write must keep it first.
    bool _keepBeforeWriting = false;
    std::string _id;
};

}  // namespace QuorvaneGames::VaultraModule
