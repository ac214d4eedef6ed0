#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Description.h"
#include "engine/core/Ref.h"
#include "framework/remote/IRemoteSettingsService.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::DriftelModule {

namespace DriftelUtility {

/// The key; for a blank one, the asset's name, "_" and the field's.
std::string GetCacheId(const std::string& key, const Engine::Asset& asset, const Engine::Field& field);
/// The form in which the field's value is cached: an enumeration as an Int32, a JSON field as JSON text.
Engine::Value ExtractValue(const Engine::Asset& asset, const Engine::Field& field,
                           RemoteSettingAttribute::Parser parser);

}  // namespace DriftelUtility

/// A field of one settings asset that is bound to a remote key.
class RemoteField {
public:
    /// In the order of their description.
    static std::vector<RemoteField> AllOf(const Engine::Ref<Engine::Asset>& asset);

    const std::string& Key() const { return _attribute->Name; }
    const std::string& Name() const { return _field->name; }
    std::string CacheId() const { return DriftelUtility::GetCacheId(Key(), *_asset, *_field); }
    bool UseAsDefault() const { return _attribute->UseAsDefault; }
    bool IsJson() const { return _attribute->ParserType == RemoteSettingAttribute::Parser::JSON; }
    bool IsSecret() const { return _field->secret; }
    /// What to ask a provider for.
    ValueKind Kind() const;

    Engine::Value StoredForm() const { return DriftelUtility::ExtractValue(*_asset, *_field, _attribute->ParserType); }
    /// Writes a stored form, all or nothing: it throws, and leaves the field, unless the value is of the field's own
    /// kind and fits. No value, or an empty text, leaves a JSON field as it is.
    void Write(const Engine::Value& value) const;

private:
    RemoteField(Engine::Ref<Engine::Asset> asset, const Engine::Field& field, const RemoteSettingAttribute& attribute)
        : _asset(asset), _field(&field), _attribute(&attribute) {}

    void WriteOrThrow(const Engine::Value& value) const;
    /// What a value written to the field must be; none where the field's reader decides.
    std::optional<Engine::Value::Kind> StoredKind() const;

    Engine::Ref<Engine::Asset> _asset;
    const Engine::Field* _field;
    const RemoteSettingAttribute* _attribute;
};

}  // namespace QuorvaneGames::DriftelModule
