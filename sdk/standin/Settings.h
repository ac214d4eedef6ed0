#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/core/Value.h"

namespace Sdk {

/// The class of assets/sdk.json.
class SettingsAsset final : public Engine::DocumentAsset {};

/// A time that the settings give, from `Least` seconds to a minute. Only a call that is silenced never answers, and a
/// time of nothing could be spent again at every frame where `Least` is more.
template <int Least>
struct SecondsFrom {
    static constexpr double kLeast = Least;
    static constexpr double kMost = 60;

    operator double() const { return value; }

    double value = 0;
};

/// How long a stand-in takes to act.
using Seconds = SecondsFrom<0>;

/// A number of seconds from `least` to `most`; none, after reporting what was found, for anything else.
std::optional<double> ReadSeconds(const Engine::Value& value, const Engine::Reader& reader, double least, double most);

}  // namespace Sdk

namespace Engine {

template <int Least>
struct Codec<Sdk::SecondsFrom<Least>> {
    using Seconds = Sdk::SecondsFrom<Least>;

    static void Read(Seconds& target, const Value& value, const Reader& reader) {
        if (const auto seconds = Sdk::ReadSeconds(value, reader, Seconds::kLeast, Seconds::kMost))
            target.value = *seconds;
    }
    static Value Write(const Seconds& source) { return source.value; }
};

}  // namespace Engine

namespace Sdk {

/// The keys that every stand-in's section takes.
struct StandInKeys {
    static void Describe(Engine::Fields<StandInKeys>& fields);

    Seconds delay{0.05};
    /// By call, in the place of `delay`.
    std::map<std::string, Seconds, std::less<>> delays;
    /// Calls, or "*" for all.
    std::vector<std::string> fail;
    std::vector<std::string> silent;
};

/// How the stand-ins behave: `Engine::Slot<Settings>()`. It is assets/sdk.json, overridden key by key by sdk.json in
/// the data folder. Each section is checked against what its stand-in has said it takes: a key of the wrong kind, or
/// one that it does not know, is an error line and is left out, while the rest applies. Once loaded, any thread may
/// use it.
class Settings {
public:
    /// The section holds the fields of K, each of which may be left out.
    template <class K>
    void Expect(std::string section) {
        Expect(std::move(section), [](std::string_view key, const Engine::Value& value, const Engine::Reader& reader) {
            const std::size_t before = reader.ProblemCount();
            K scratch{};
            Engine::DescriptionOf<K>().ReadMember(&scratch, key, value, reader);
            return reader.ProblemCount() == before ? value : Engine::Value();
        });
    }
    /// The section holds a K under each key, whose names are free.
    template <class K>
    void ExpectEach(std::string section) {
        Expect(std::move(section), [](std::string_view, const Engine::Value& value, const Engine::Reader& reader) {
            return Kept<K>(value, reader);
        });
    }

    /// The sections that have been described, in the order of their names.
    std::vector<std::string> Sections();

    /// Reads both files, unless that has been done. Throws `Engine::DataError` when the shipped file has a mistake;
    /// what is wrong in the override is logged and left out.
    void Load();

    /// One key of one section; none when it is not set.
    Engine::Value Get(std::string_view section, std::string_view key);
    /// All the keys of a section.
    Engine::ValueMap Section(std::string_view section);
    /// The keys of a section that K describes, over K's own defaults. Throws `Engine::DataError` when one does not fit,
    /// which the checks on loading leave to a K that is not the section's own.
    template <class K>
    K Read(std::string_view section) {
        K keys{};
        Engine::Problems problems;
        const Engine::Reader reader(section, problems);
        const Engine::Description& description = Engine::DescriptionOf<K>();
        for (const auto& [key, value] : Section(section)) {
            const auto* name = key.template If<std::string>();
            if (const Engine::Field* field = name ? description.FindField(*name) : nullptr) {
                field->Read(&keys, value, reader.At(*name));
            }
        }
        if (!problems.empty()) throw Engine::DataError(std::move(problems));
        return keys;
    }

    /// Whatever of the settings does not fit what its section takes; nothing, unless the checks themselves are wrong.
    Engine::Problems Mistakes();
    /// Forgets both files, which the next use reads again.
    void Reset();

    /// Overrides further, from now on: `Override(R"({"firebase": {"fail": ["Fetch"]}})")`. What fits is applied;
    /// throws `Engine::DataError` for the rest, and changes nothing unless the text is a JSON object.
    void Override(std::string_view json);

private:
    /// What of one key's value fits, after reporting the rest to the reader; none when nothing does.
    using Check = Engine::Value (*)(std::string_view key, const Engine::Value& value, const Engine::Reader& reader);

    /// A record keeps the members that fit.
    template <class K>
    static Engine::Value Kept(const Engine::Value& value, const Engine::Reader& reader) {
        const std::size_t before = reader.ProblemCount();
        if constexpr (Engine::Described<K>) {
            const Engine::ValueMap* members = value.Members();
            if (!members) {
                reader.Expected("an object", value);
                return {};
            }
            Engine::ValueMap kept;
            for (const auto& [name, member] : *members) {
                const std::size_t fitted = reader.ProblemCount();
                const auto* text = name.template If<std::string>();
                if (!text) {
                    reader.Expected("the name of a field", name);
                    continue;
                }
                K scratch{};
                Engine::DescriptionOf<K>().ReadMember(&scratch, *text, member, reader.At(*text));
                if (reader.ProblemCount() == fitted) kept.Set(name, member);
            }
            if (reader.ProblemCount() == before) return value;
            return kept.empty() ? Engine::Value() : Engine::Value(std::move(kept));
        } else {
            K scratch{};
            Engine::Codec<K>::Read(scratch, value, reader);
            return reader.ProblemCount() == before ? value : Engine::Value();
        }
    }

    void Expect(std::string section, Check check);
    /// Applies what fits of an object of sections, and gives a line for each key that does not.
    Engine::Problems Merge(const Engine::Value& overrides, std::string_view source);

    std::recursive_mutex _mutex;
    std::map<std::string, Check, std::less<>> _checks;
    Engine::ValueMap _sections;
    bool _loaded = false;
};

}  // namespace Sdk
