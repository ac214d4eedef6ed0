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

class VaultraPreferences final : public Vaultra {
public:
    explicit VaultraPreferences(std::string id) : Vaultra(std::move(id)) {}

private:
    std::string ReadBlob() const override {
        return VaultraUtils::BlobFromBase64(Engine::Slot<Engine::Preferences>().GetString(Id()));
    }

    void WriteBlob(std::string_view blob) override {
        auto& preferences = Engine::Slot<Engine::Preferences>();
        preferences.SetString(Id(), Engine::ToBase64(blob));
        preferences.Save();
    }
};

class VaultraPersistentPath final : public Vaultra {
public:
    explicit VaultraPersistentPath(std::string id) : Vaultra(std::move(id)) {}

private:
    std::string ReadBlob() const override {
        const std::filesystem::path file = VaultraUtils::GetPersistentPath(Id());
        Engine::LogInfo(file.string());
        return VaultraUtils::ReadFromDisk(file);
    }

    void WriteBlob(std::string_view blob) override {
        try {
            Engine::Slot<Engine::Files>().Write(VaultraUtils::GetPersistentPath(Id()), blob);
        } catch (const Engine::FileError& error) {
            Engine::LogInfo(Engine::Format("VaultraPersistentPath.Save() operation raised an error. {0}", error));
        }
    }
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
    std::string blob;
    try {
        blob = ReadBlob();
    } catch (const std::exception& error) {
        return ReportCorruption("Error raised at deserialization process {0}", error);
    }
    if (blob.empty()) return Engine::LogInfo("Vaultra : No save file found. Creating new one.");
    storedValues = FromDecryptedBytes(blob);
}

void Vaultra::SetValue(std::string_view key, Engine::Value value) {
    storedValues.Set(key, std::move(value));
    if (_autoSave) Save();
}

void Vaultra::Save() {
    if (const std::string blob = ToEncryptedBytes(storedValues); !blob.empty()) WriteBlob(blob);
}

Engine::ValueMap Vaultra::FromDecryptedBytes(std::string_view bytes) const {
    try {
        return VaultraUtils::Deserialize(Encryptor::Decrypt(bytes));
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
