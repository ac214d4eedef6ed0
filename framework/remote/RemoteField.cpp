/*
 * Finds the annotated fields of a settings asset and moves their values between the asset and the
 * stored form used by the cache and the providers. Reading turns a JSON field into text, and
 * writing parses that text back. The field's type decides which kind a provider is asked for and
 * which kind a write accepts.
 */
#include "framework/remote/RemoteField.h"

#include "engine/assets/Registry.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace QuorvaneGames::DriftelModule {

// A blank key on the field "Ids" of an asset named "Shop" gives "Shop_Ids", so unkeyed fields of
// differently named assets do not collide in the cache.
std::string DriftelUtility::GetCacheId(const std::string& key, const Engine::Asset& asset, const Engine::Field& field) {
    return Engine::IsBlank(key) ? std::string(asset.Name()) + "_" + field.name : key;
}

Engine::Value DriftelUtility::ExtractValue(const Engine::Asset& asset, const Engine::Field& field,
                                           RemoteSettingAttribute::Parser parser) {
    // The cast to void yields the address of the complete object, which can differ from that of
    // its Asset base.
    Engine::Value value = field.Get(dynamic_cast<const void*>(&asset));
    if (parser == RemoteSettingAttribute::Parser::JSON) return Engine::ToJson(value);
    return value;
}

std::vector<RemoteField> RemoteField::AllOf(const Engine::Ref<Engine::Asset>& asset) {
    std::vector<RemoteField> bound;
    for (const Engine::Field& field : Engine::DescriptionOf(*asset).fields) {
        if (const auto* attribute = field.Attribute<RemoteSettingAttribute>())
            bound.push_back({asset, field, *attribute});
    }
    return bound;
}

// JSON is tested first because such a field travels as text whatever its C++ type is. A type that
// matches none of the tests is asked for as text too.
ValueKind RemoteField::Kind() const {
    if (IsJson()) return ValueKind::Text;
    if (_field->codec->isEnum) return ValueKind::Enumeration;
    const std::type_info& type = _field->codec->type;
    if (type == typeid(bool)) return ValueKind::Bool;
    if (type == typeid(std::int32_t)) return ValueKind::Int32;
    if (type == typeid(std::int64_t)) return ValueKind::Int64;
    if (type == typeid(float)) return ValueKind::Float;
    if (type == typeid(double)) return ValueKind::Double;
    return ValueKind::Text;
}

std::optional<Engine::Value::Kind> RemoteField::StoredKind() const {
    using enum Engine::Value::Kind;
    switch (Kind()) {
        case ValueKind::Bool: return Bool;
        case ValueKind::Int32: return Int32;
        case ValueKind::Int64: return Int64;
        case ValueKind::Float: return Float;
        case ValueKind::Double: return Double;
        // Written from any integer: a provider may give one of another width, which the cache then refuses.
        case ValueKind::Enumeration:
        case ValueKind::Text: return std::nullopt;
    }
    return std::nullopt;
}

void RemoteField::Write(const Engine::Value& value) const {
    // The original exception leaves unchanged for an ordinary field. For a secret one it is
    // replaced by a message that holds only the field's name.
    try {
        WriteOrThrow(value);
    } catch (const std::exception&) {
        // The reader's own message quotes what it found.
        if (IsSecret()) throw Engine::DataError({Name() + ": the secret value does not fit the field"});
        throw;
    }
}

void RemoteField::WriteOrThrow(const Engine::Value& value) const {
    void* object = dynamic_cast<void*>(&*_asset);
    if (!IsJson()) {
        // A missing value empties a text field. For a boolean or a number it fails the kind check
        // below instead: an Int32 field refuses none just as it refuses an Int64 of 5.
        if (value.IsNone() && Kind() == ValueKind::Text) return _field->Set(object, "");
        // A number of another width is refused even where it would fit, so that the caller puts the field's own in its
        // place.
        if (const std::optional<Engine::Value::Kind> own = StoredKind(); own && value.GetKind() != *own) {
            throw Engine::DataError({Name() + ": " + Engine::EnumName(value.GetKind()) + " is not the field's kind, " +
                                     Engine::EnumName(*own)});
        }
        return _field->Set(object, value);
    }
    if (value.IsNone() || value == "") return;
    // Parsing comes before the write, so malformed text throws while the field still has its old
    // value.
    _field->Set(object, Engine::ParseJson(value.As<std::string>()));
}

}  // namespace QuorvaneGames::DriftelModule
