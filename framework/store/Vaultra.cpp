#include "framework/store/Vaultra.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/formats/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/store/Encryptor.h"
#include "framework/store/VaultraUtils.h"

namespace QuorvaneGames::VaultraModule {
namespace {

Engine::ValueMap Decode(std::string_view blob) {
    return VaultraUtils::Deserialize(Encryptor::Decrypt(blob));
}

void TellKept(std::string_view id, const std::filesystem::path& copy) {
    Engine::LogWarning(Engine::Format("What the store {0} held is kept as {1}.", id, copy));
}

class VaultraPreferences final : public Vaultra {
public:
    explicit VaultraPreferences(std::string id) : Vaultra(std::move(id)) {}

private:
    std::string ReadBlob() override {
        return VaultraUtils::BlobFromBase64(Engine::Slot<Engine::Preferences>().GetString(Id()));
    }

    void WriteBlob(std::string_view blob) override {
        auto& preferences = Engine::Slot<Engine::Preferences>();
        preferences.SetString(Id(), Engine::ToBase64(blob));
        preferences.Save();
    }

    /// The entry's text, in a file named after the preferences and the store.
    void KeepStored() override {
        const auto& preferences = Engine::Slot<Engine::Preferences>();
        const std::string text = preferences.GetString(Id());
        if (text.empty()) return;
        std::filesystem::path entry = preferences.File();
        entry += "." + Id();
        TellKept(Id(), Engine::Slot<Engine::Files>().Keep(entry, text));
    }
};

class VaultraPersistentPath final : public Vaultra {
public:
    explicit VaultraPersistentPath(std::string id) : Vaultra(std::move(id)) {}

private:
    std::string ReadBlob() override {
        const std::filesystem::path file = VaultraUtils::GetPersistentPath(Id());
        Engine::LogInfo(file.string());
        try {
            return VaultraUtils::ReadFromDisk(file);
        } catch (const Engine::FileError&) {
            _unread = true;
            throw;
        }
    }

    void WriteBlob(std::string_view blob) override {
        try {
            Engine::Slot<Engine::Files>().Write(VaultraUtils::GetPersistentPath(Id()), blob);
        } catch (const Engine::FileError& error) {
            Engine::LogInfo(Engine::Format("VaultraPersistentPath.Save() operation raised an error. {0}", error));
        }
    }

    /// A file that could not be read is moved aside, whatever it is; one that could is copied.
    void KeepStored() override {
        const Engine::Files& files = Engine::Slot<Engine::Files>();
        const std::filesystem::path file = VaultraUtils::GetPersistentPath(Id());
        const auto kept = _unread ? files.SetAside(file) : files.KeepCopy(file, VaultraUtils::MaxFileBytes);
        _unread = false;
        if (kept) TellKept(Id(), *kept);
    }

    bool _unread = false;
};

}  // namespace

std::unique_ptr<Vaultra> Vaultra::Preferences(std::string id, VaultraErrorHandler onError, bool autosave) {
    std::unique_ptr<Vaultra> store = std::make_unique<VaultraPreferences>(std::move(id));
    store->Open(std::move(onError), autosave);
    return store;
}

std::unique_ptr<Vaultra> Vaultra::PersistentPath(std::string id, VaultraErrorHandler onError, bool autosave) {
    std::unique_ptr<Vaultra> store = std::make_unique<VaultraPersistentPath>(std::move(id));
    store->Open(std::move(onError), autosave);
    return store;
}

void Vaultra::Open(VaultraErrorHandler onError, bool autosave) {
    _errorCallback = std::move(onError);
    _autoSave = autosave;
    try {
        const std::string blob = ReadBlob();
        if (blob.empty()) return Engine::LogInfo("Vaultra : No save file found. Creating new one.");
        storedValues = Decode(blob);
    } catch (const std::exception& error) {
        _keepBeforeWriting = true;
        ReportCorruption("Error raised at deserialization process {0}", error);
    }
}

void Vaultra::SetValue(std::string_view key, Engine::Value value) {
    storedValues.Set(key, std::move(value));
    if (_autoSave) Save();
}

void Vaultra::Reset(std::string_view key, const std::exception& error) {
    Engine::LogWarning(Engine::Format("The stored \"{0}\" of the store {1} is of the wrong kind and starts afresh: {2}",
                                      key, _id, error));
    storedValues.Remove(key);
    _keepBeforeWriting = true;
}

void Vaultra::Save() {
    const std::string blob = ToEncryptedBytes(storedValues);
    if (blob.empty()) return;
    if (_keepBeforeWriting) {
        try {
            KeepStored();
        } catch (const Engine::FileError& error) {
            return Engine::LogWarning(Engine::Format(
                "The store {0} was not saved, as what it held before could not be kept: {1}", _id, error));
        }
        _keepBeforeWriting = false;
    }
    WriteBlob(blob);
}

Engine::ValueMap Vaultra::FromDecryptedBytes(std::string_view bytes) const {
    try {
        return Decode(bytes);
    } catch (const std::exception& error) {
        ReportCorruption("Error raised at deserialization process {0}", error);
        return {};
    }
}
std::string Vaultra::ToEncryptedBytes(const Engine::ValueMap& value) const {
    try {
        return Encryptor::Encrypt(VaultraUtils::Serialize(value));
    } catch (const std::exception& error) {
        ReportCorruption("Error raised at serialization process {0}", error);
        return {};
    }
}

void Vaultra::ReportCorruption(std::string_view line, const std::exception& error) const {
    Engine::LogInfo(Engine::Format(line, error));
    _errorCallback(VaultraError::CorruptedFile);
}

}  // namespace QuorvaneGames::VaultraModule
