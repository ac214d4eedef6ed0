#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/assets/Description.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Turns the data of one scene or template into objects. They are held back, inactive and unseen by their components,
/// until `Release`; those that are never released are destroyed with the builder.
class SceneBuilder {
public:
    using Filter = Callback<bool(const Component&)>;

    /// The components that `dormant` picks are built but never come to life, and may lack required fields.
    explicit SceneBuilder(Scene& scene, Filter dormant = {}) : _scene(scene), _dormant(std::move(dormant)) {}
    ~SceneBuilder();

    void Build(const SceneAsset& asset);
    /// Null when its data is not even an object.
    SceneObject* Build(const Template& asset, SceneObject* parent);

    /// Throws `DataError` if anything was wrong or a required field is still missing.
    void ThrowIfFailed();
    /// Lets the objects into the game.
    void Release();
    /// Reports the mistakes instead, and runs the components' own checks. An abstract template may be incomplete.
    void Check(const Reader& reader, bool isAbstract);

private:
    /// One field, read once all the objects of its file exist.
    struct PendingField {
        Component* component;
        const Description* description;
        std::string_view name;
        const Value* value;
        const Reader* reader;
    };
    struct MissingField {
        const Component* component;
        const Field* field;
        const Reader* reader;
    };
    /// The file that is being built: what its object paths are resolved against.
    struct File {
        std::vector<SceneObject*> roots;
        std::vector<PendingField> fields;
    };

    SceneObject* BuildObject(const Value& data, SceneObject* parent, File& file, const Reader& reader);
    SceneObject* Place(const Value& path, SceneObject* parent, const Reader& reader);
    void BuildChildren(SceneObject& object, const Value& list, File& file, const Reader& reader);
    void Override(SceneObject& root, std::string_view key, const Value& value, File& file, const Reader& reader);
    void Configure(SceneObject& object, std::string_view type, const Value& data, File& file, const Reader& reader);
    Component* AddComponent(SceneObject& object, std::string_view type, const Reader& reader);
    void QueueFields(Component& component, const Value& data, File& file, const Reader& reader);
    void ReadFields(const File& file);
    void ReportMissingFields();
    std::vector<Component*> FinishBuilding();

    /// Readers borrow their parents, and a pending field's must outlast the call that made it.
    const Reader& Keep(const Reader& reader) { return _readers.emplace_back(reader); }

    Scene& _scene;
    Filter _dormant;
    Problems _problems;
    std::deque<Reader> _readers;
    std::vector<MissingField> _missing;
    std::vector<const Template*> _placing;
    std::vector<Ref<SceneObject>> _held;
};

}  // namespace Engine
