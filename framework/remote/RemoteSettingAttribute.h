#pragma once

#include <string>

namespace QuorvaneGames::DriftelModule::inline Attributes {

/// Binds a field of a settings asset to a remote key. It takes effect once the asset is given to
/// `Driftel::RegisterConfig` and the key has a provider in Config/DriftelConfig.json.
///
///     fields.Add("AppToken", &Config::AppToken).With(RemoteSettingAttribute{"adjustAppToken"}).Secret();
///     fields.Add("Ids", &Config::Ids).With(RemoteSettingAttribute{"ids", false,
///     RemoteSettingAttribute::Parser::JSON});
struct RemoteSettingAttribute {
    enum class Parser {
        /// For a boolean, a 32- or 64-bit integer, a float, a double, a text or an enumeration.
        None,
        /// The value travels, and is cached, as JSON text.
        JSON,
    };

    /// The remote key.
    std::string Name;
    /// Of several fields with one key the first gives its default, unless a later one says this.
    bool UseAsDefault = false;
    Parser ParserType = Parser::None;
};

/// A field annotation that the module takes no notice of.
struct UseAsDefaultValueAttribute {};

}  // namespace QuorvaneGames::DriftelModule::inline Attributes
