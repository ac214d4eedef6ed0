#include "tests/fuzz/Entries.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Nrbf.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/MarkdownView.h"
#include "framework/remote/RemoteField.h"
#include "framework/store/Encryptor.h"
#include "framework/store/Vaultra.h"
#include "framework/store/VaultraUtils.h"
#include "sdk/applovin/SimulatedUnit.h"
#include "sdk/standin/RemoteValue.h"
#include "sdk/standin/Settings.h"
#include "services/localization/DataUtility.h"
#include "services/localization/DefaultLocalizeService.h"

namespace Fuzzing {
namespace {

using Engine::Value;
using Engine::ValueMap;

/// A graph that was read must be written back as it came, or the next save loses it.
void TakeNrbf(std::string_view input) {
    Value root;
    try {
        root = Engine::Nrbf::Read(input);
    } catch (const Engine::Nrbf::Error&) {
        return;
    }
    std::string written;
    try {
        written = Engine::Nrbf::Write(root);
    } catch (const Engine::Nrbf::Error&) {
        return;
    }
    if (Engine::Nrbf::Write(Engine::Nrbf::Read(written)) != written) throw Fault("the graph reads back otherwise");
}

/// The first byte chooses the form: the text kept in the preferences, the bytes of a store's file, or what such a file
/// holds once decrypted, which random bytes would hardly ever reach through the cipher.
void TakeStoreBlob(std::string_view input) {
    if (input.empty()) return;
    constexpr int kForms = 3;
    const int form = static_cast<unsigned char>(input.front()) % kForms;
    input.remove_prefix(1);

    std::string blob;
    if (form == 0) {
        try {
            blob = QuorvaneGames::VaultraModule::VaultraUtils::BlobFromBase64(input);
        } catch (const Engine::CryptoError&) {
            return;
        }
    } else {
        blob = form == 1 ? std::string(input) : QuorvaneGames::VaultraModule::Encryptor::Encrypt(input);
    }
    using QuorvaneGames::VaultraModule::Vaultra;
    const auto store = Vaultra::PersistentPath(
        "fuzzed", [](QuorvaneGames::VaultraModule::VaultraError) {}, false);
    const ValueMap opened = store->FromDecryptedBytes(blob);
    // What opened is saved again as it is, and must open again the same.
    const std::string sealed = store->ToEncryptedBytes(opened);
    if (sealed.empty()) return;
    const ValueMap reopened = store->FromDecryptedBytes(sealed);
    using QuorvaneGames::VaultraModule::VaultraUtils::Serialize;
    if (Serialize(reopened) != Serialize(opened)) throw Fault("the store reads back otherwise");
}

/// What is read must be written so that it reads back the same.
void TakePreferences(std::string_view input) {
    ValueMap values;
    try {
        values = Engine::Preferences::Parse(input);
    } catch (const Engine::JsonError&) {
        return;
    }
    if (Engine::Preferences::Parse(Engine::ToJson(values, 4)) != values) throw Fault("the file reads back otherwise");
}

/// The first byte chooses a remote field of the shipped settings, and the rest is written into it as a remote value of
/// every kind that a provider may hand over. A value that does not fit leaves the field as it was.
void TakeRemoteValue(std::string_view input) {
    if (input.empty()) return;
    const std::vector<QuorvaneGames::DriftelModule::RemoteField> fields = ShippedRemoteFields();
    const auto& field = fields.at(static_cast<unsigned char>(input.front()) % fields.size());
    input.remove_prefix(1);

    std::vector<Value> offered{Value(std::string(input))};
    try {
        offered.push_back(Engine::ParseJson(input));
    } catch (const Engine::JsonError&) {
    }
    const std::size_t parsed = offered.size();
    for (std::size_t index = 0; index < parsed; ++index) {
        const Sdk::RemoteValue remote("fuzzed", offered[index]);
        const auto offer = [&](auto read) {
            try {
                offered.emplace_back(read());
            } catch (const std::exception&) {
            }
        };
        offer([&] { return remote.BooleanValue(); });
        offer([&] { return remote.LongValue(); });
        offer([&] { return remote.DoubleValue(); });
        offer([&] { return remote.StringValue(); });
    }

    const Value shipped = field.StoredForm();
    for (const Value& value : offered) {
        try {
            field.Write(value);
        } catch (const std::exception&) {
            if (field.StoredForm() != shipped) throw Fault(field.Name() + " was changed by a value that failed");
        }
        field.Write(shipped);
    }
}

/// A language file, as a device's copy and as a sheet of the tools.
void TakeLanguageFile(std::string_view input) {
    QuorvaneGames::Localization::DefaultLocalizeService service;
    service.ReadTranslations(input);

    const std::filesystem::path sheet = Engine::Slot<Engine::AppInfo>().dataFolder / "fuzzed.tsv";
    std::ofstream(sheet, std::ios::binary | std::ios::trunc).write(input.data(), std::streamsize(input.size()));
    QuorvaneGames::Localization::DataUtility::TextTable table;
    try {
        QuorvaneGames::Localization::DataUtility::Parse(sheet, '\t', false, table);
    } catch (const Engine::FileError&) {
    }
}

/// As the policy pop-up shows it: converted, read for its tags and laid out in a narrow column.
void TakeMarkdown(std::string_view input) {
    Engine::Ref<Engine::MarkdownView> view = Engine::Slot<Engine::Scenes>().FindFirst<Engine::MarkdownView>();
    if (!view) {
        Engine::Slot<Engine::AssetLibrary>().Define("fuzzed/Markdown", R"({"components": {"Canvas": {}}, "children": [
            {"name": "Markdown", "components": {"Rect": {"size": [300, 400]}, "MarkdownView": {"fitHeight": true}}}]})");
        view = Engine::LoadAsset<Engine::Template>("fuzzed/Markdown")
                   ->Instantiate()
                   ->Find("Markdown")
                   ->GetComponent<Engine::MarkdownView>();
    }
    view->SetSource(input);
    view->ShownText();
    view->TextSize();
}

/// As the data folder's sdk.json: it is read whole, and what is kept must be what every stand-in can read.
void TakeSdkSettings(std::string_view input) {
    Engine::Slot<Engine::Files>().Write(Engine::Slot<Engine::AppInfo>().dataFolder / "sdk.json", input);
    Sdk::Settings& settings = Engine::Slot<Sdk::Settings>();
    settings.Reset();
    settings.Load();
    if (const Engine::Problems kept = settings.Mistakes(); !kept.empty()) {
        throw Fault("what was kept does not fit: " + kept.front());
    }
    for (const std::string& section : settings.Sections()) {
        if (section == "remote") continue;
        if (section == Sdk::UnitBehavior::kSection) {
            for (const auto& [unit, behavior] : settings.Section(section)) {
                if (const auto* id = unit.If<std::string>()) Sdk::UnitBehavior::Of(*id);
            }
            continue;
        }
        const auto keys = settings.Read<Sdk::StandInKeys>(section);
        bool waitsTooLong = keys.delay > Sdk::Seconds::kMost;
        for (const auto& [call, delay] : keys.delays) waitsTooLong = waitsTooLong || delay > Sdk::Seconds::kMost;
        if (waitsTooLong) throw Fault(section + " waits longer than it may");
    }
}

constexpr std::array kTargets{
    Target{"nrbf", &TakeNrbf},          Target{"store", &TakeStoreBlob},       Target{"preferences", &TakePreferences},
    Target{"remote", &TakeRemoteValue}, Target{"language", &TakeLanguageFile}, Target{"markdown", &TakeMarkdown},
    Target{"sdk", &TakeSdkSettings},
};

}  // namespace

std::vector<QuorvaneGames::DriftelModule::RemoteField> ShippedRemoteFields() {
    // In the order of their names, so that an input chooses the same field on every machine.
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Slot<Engine::AssetLibrary>().Folder() / "Config"))
        names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    std::vector<QuorvaneGames::DriftelModule::RemoteField> fields;
    for (const std::string& name : names) {
        std::ranges::move(
            QuorvaneGames::DriftelModule::RemoteField::AllOf(Engine::LoadAsset<Engine::Asset>("Config/" + name)),
            std::back_inserter(fields));
    }
    return fields;
}

std::span<const Target> Targets() {
    return kTargets;
}

const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    return found == kTargets.end() ? nullptr : &*found;
}

}  // namespace Fuzzing
