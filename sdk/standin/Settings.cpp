#include "sdk/standin/Settings.h"

#include <fmt/format.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace Sdk {
namespace {

/// The most that the data folder's sdk.json may hold.
constexpr std::size_t kMaxOverrideBytes = 1 << 20;

}  // namespace

void StandInKeys::Describe(Engine::Fields<StandInKeys>& fields) {
    fields.Add("delay", &StandInKeys::delay);
    fields.Add("delays", &StandInKeys::delays);
    fields.Add("fail", &StandInKeys::fail);
    fields.Add("silent", &StandInKeys::silent);
}

void Settings::Expect(std::string section, Check check) {
    const std::scoped_lock lock(_mutex);
    // A second registration for the same section replaces the first. Values already merged are not
    // checked again.
    _checks.insert_or_assign(std::move(section), check);
}

std::vector<std::string> Settings::Sections() {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (const auto& [name, check] : _checks) names.push_back(name);
    return names;
}

void Settings::Load() {
    const std::scoped_lock lock(_mutex);
    // The flag has to be set before merging, not after: Merge calls Section, which calls Load
    // again on the same thread. That inner call returns here instead of recursing without end.
    if (std::exchange(_loaded, true)) return;
    const Engine::Value shipped = Engine::LoadAsset<SettingsAsset>("sdk")->Data();
    if (Engine::Problems problems = Merge(shipped, "assets/sdk.json"); !problems.empty()) {
        throw Engine::DataError(std::move(problems));
    }

    const std::filesystem::path file = Engine::Slot<Engine::AppInfo>().dataFolder / "sdk.json";
    Engine::Value overrides;
    try {
        const auto text = Engine::Slot<Engine::Files>().Read(file, kMaxOverrideBytes);
        // No override file is a normal case, and the shipped settings then stand alone.
        if (!text) return;
        overrides = Engine::ParseJson(*text);
        // Thrown into the handler below, so that well-formed JSON of the wrong shape is logged and
        // ignored just like a file that does not parse. It also keeps Merge's precondition that it
        // is given an object.
        if (!overrides.Members()) throw Engine::JsonError("it is not an object of sections");
    } catch (const std::exception& error) {
        Engine::LogError(file.string() + " is ignored: " + error.what());
        return;
    }
    for (const std::string& problem : Merge(overrides, file.string())) {
        Engine::LogError(problem + "; it is ignored");
    }
}

Engine::Value Settings::Get(std::string_view section, std::string_view key) {
    const std::scoped_lock lock(_mutex);
    Load();
    const Engine::Value* keys = _sections.Member(section);
    // A missing section, a section that is not an object and a missing key all end as null here,
    // and so read as none.
    const Engine::Value* value = keys && keys->Members() ? keys->Members()->Member(key) : nullptr;
    return value ? *value : Engine::Value();
}

Engine::ValueMap Settings::Section(std::string_view section) {
    const std::scoped_lock lock(_mutex);
    Load();
    const Engine::Value* keys = _sections.Member(section);
    return keys && keys->Members() ? *keys->Members() : Engine::ValueMap();
}

// Runs the checks once more over what has been merged. Since Merge stores only what a check gave
// back, running the same check on it should return it unchanged.
Engine::Problems Settings::Mistakes() {
    const std::scoped_lock lock(_mutex);
    Load();
    Engine::Problems found;
    const Engine::Reader top("settings", found);
    for (const auto& [name, keys] : _sections) {
        const auto* section = name.If<std::string>();
        const auto check = section ? _checks.find(*section) : _checks.end();
        if (check == _checks.end() || !keys.Members()) {
            top.Fail("a section that is not described, or not an object");
            continue;
        }
        for (const auto& [key, value] : *keys.Members()) {
            const auto* text = key.If<std::string>();
            // The comparison catches a check that trims a value it had let through before: given a
            // stored record with fields a and b, giving back only a counts as a mistake.
            if (!text || check->second(*text, value, top.At(*section).At(*text)) != value) {
                top.At(*section).Fail("a key that was kept in part");
            }
        }
    }
    return found;
}

void Settings::Reset() {
    const std::scoped_lock lock(_mutex);
    // The checks stay registered, as the next load needs them to accept any section.
    _sections = {};
    _loaded = false;
}

void Settings::Override(std::string_view json) {
    const Engine::Value parsed = Engine::ParseJson(json);
    if (!parsed.Members()) throw Engine::DataError({"sdk.json: expected an object of sections"});
    const std::scoped_lock lock(_mutex);
    // The files have to be in place first. Were they loaded later, they would be merged over this
    // override and undo it.
    Load();
    if (Engine::Problems problems = Merge(parsed, "sdk.json"); !problems.empty()) {
        throw Engine::DataError(std::move(problems));
    }
}

// Expects an object, which it dereferences without a test. The mutex must be held by the caller.
Engine::Problems Settings::Merge(const Engine::Value& overrides, std::string_view source) {
    Engine::Problems lines;
    // One line for each key, however many mistakes its value holds.
    const std::string prefix = std::string(source) + ": ";
    const auto report = [&](const Engine::Problems& found) {
        if (found.empty()) return;
        std::string line = found.front();
        for (std::size_t index = 1; index < found.size(); ++index) {
            const std::string_view more = found[index];
            line += "; ";
            // The source is named once per line: "sdk.json: A" and "sdk.json: B" become "sdk.json:
            // A; B".
            line += more.starts_with(prefix) ? more.substr(prefix.size()) : more;
        }
        lines.push_back(std::move(line));
    };
    for (const auto& [name, keys] : *overrides.Members()) {
        const auto* section = name.If<std::string>();
        // So that a copy of the shipped file is a good override.
        if (section && *section == "type") continue;
        Engine::Problems found;
        const Engine::Reader top(source, found);
        const auto check = section ? _checks.find(*section) : _checks.end();
        if (check == _checks.end()) {
            std::vector<std::string_view> known;
            for (const auto& [expected, unused] : _checks) known.push_back(expected);
            top.At(section ? *section : Engine::ToJson(name))
                .Fail(fmt::format("unknown section; expected one of {}", fmt::join(known, ", ")));
            report(found);
            continue;
        }
        const Engine::Reader place = top.At(*section);
        const Engine::ValueMap* members = keys.Members();
        if (!members) {
            place.Expected("an object", keys);
            report(found);
            continue;
        }
        // Starts from the section as it stands, so that keys the override leaves out survive. With
        // delay 0.05 and a fail list in place, an override of delay 2 changes the delay and keeps
        // the list.
        Engine::ValueMap merged = Section(*section);
        for (const auto& [key, value] : *members) {
            // The readers write into this same list, so it is emptied for each key to keep one
            // key's mistakes out of the next one's line.
            found.clear();
            const auto* text = key.If<std::string>();
            if (!text) {
                place.Expected("the name of a key", key);
            } else if (Engine::Value kept = check->second(*text, value, place.At(*text)); !kept.IsNone()) {
                merged.Set(key, std::move(kept));
            }
            report(found);
        }
        _sections.Set(*section, std::move(merged));
    }
    return lines;
}

}  // namespace Sdk

namespace Sdk {

// Both bounds are included: from 0 to 60, 60 is accepted and 61 is reported. NaN fails both
// comparisons and is reported too.
std::optional<double> ReadSeconds(const Engine::Value& value, const Engine::Reader& reader, double least, double most) {
    const auto seconds = value.ToNumber();
    if (seconds && *seconds >= least && *seconds <= most) return seconds;
    reader.Expected(fmt::format("seconds from {} to {}", least, most), value);
    return std::nullopt;
}

}  // namespace Sdk
