/*
 * Turns scene and template data into live objects in two passes. The first makes the objects and
 * components and queues their fields; the second reads the fields, once the objects that their
 * paths may name exist. Finished trees wait in `_held` while problems and unfilled required fields
 * are gathered. `ThrowIfFailed` belongs before `Release`, which gives the trees up and starts
 * their callbacks; trees that are never released are destroyed with the builder.
 */
#include "engine/scene/SceneBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Registry.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/ObjectProperties.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

/// Calls `visit(name, value)` for each member of what must be a JSON object.
template <class Visitor>
void ForEachMember(const Value& data, const Reader& reader, Visitor visit) {
    const auto* members = data.If<ValueMap>();
    if (!members) return reader.Expected("an object", data);
    for (const ValueEntry& member : *members) visit(std::string_view(member.key.As<std::string>()), member.value);
}

// Compares registered classes exactly, so a derived class does not match its base. Of several
// components of the class, the first is taken.
Component* FindComponent(const SceneObject& object, std::string_view type) {
    const Registry& registry = Slot<Registry>();
    const TypeInfo* wanted = registry.Find(type);
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (wanted && registry.Find(typeid(component)) == wanted) return &component;
    }
    return nullptr;
}

}  // namespace

SceneBuilder::~SceneBuilder() {
    // `Release` empties `_held`. After a failure or a `Check` the trees are still listed and go
    // here.
    if (!_held.empty()) Slot<Scenes>().DestroyTrees(_held);
}

void SceneBuilder::Build(const SceneAsset& asset) {
    const Reader& reader = Keep({asset.Source(), _problems});
    File file;
    ForEachMember(asset.Data(), reader, [&](std::string_view key, const Value& value) {
        if (key == "type") return;
        const Reader& place = Keep(reader.At(key));
        if (key != "objects") return place.Fail("unknown member; a scene has only \"objects\"");
        const auto* objects = value.If<ValueList>();
        if (!objects) return place.Expected("a list", value);
        for (std::size_t i = 0; i < objects->items.size(); ++i) {
            SceneObject* root = BuildObject(objects->items[i], nullptr, file, Keep(place.At(i)));
            if (root) file.roots.push_back(root);
        }
    });
    // Waits for the last root, since a field of the first object may refer to the last one.
    ReadFields(file);
}

SceneObject* SceneBuilder::Build(const Template& asset, SceneObject* parent) {
    // A template gets a `File` of its own, so paths that start at the roots stay within it. Its
    // fields are also read before those of the file that places it, which lets the placing file
    // override them.
    File file;
    // Other templates are placed while this entry stands, so meeting the same one again means that
    // it contains itself. Two copies side by side are allowed, as the entry is gone by the second.
    _placing.push_back(&asset);
    SceneObject* root = BuildObject(asset.Data(), parent, file, Keep({asset.Source(), _problems}));
    _placing.pop_back();
    if (!root) return nullptr;
    // Stands in only for a missing name. A "name" beside the "template" member is applied after
    // this returns, and wins.
    if (!asset.Data().Members()->Member("name")) root->SetName(asset.Name());
    file.roots.push_back(root);
    ReadFields(file);
    return root;
}

SceneObject* SceneBuilder::BuildObject(const Value& data, SceneObject* parent, File& file, const Reader& reader) {
    const auto* members = data.If<ValueMap>();
    if (!members) reader.Expected("an object", data);
    if (!members) return nullptr;

    const Value* placed = members->Member("template");
    SceneObject* object =
        placed ? Place(*placed, parent, reader.At("template")) : &Slot<Scenes>().MakeObject("", parent, _scene);
    if (!object) return nullptr;
    // Besides objects without a parent, the first object built is a top, even if it hangs below an
    // existing parent. A placed template's root was already held by the inner `BuildObject`, and
    // the exchange keeps it from being listed twice.
    const bool isTop = !parent || _held.empty();
    if (isTop && !std::exchange(object->_held, true)) _held.emplace_back(object);

    // Children come last whatever the order in the file: they take their parent's layer.
    ForEachMember(data, reader, [&](std::string_view key, const Value& value) {
        constexpr std::array<std::string_view, 6> kReadElsewhere{"template", "children", "set",
                                                                 "under",    "abstract", "type"};
        if (std::ranges::find(kReadElsewhere, key) != kReadElsewhere.end()) return;
        if (key == "components") {
            const Reader& place = Keep(reader.At(key));
            ForEachMember(value, place, [&](std::string_view type, const Value& fields) {
                Configure(*object, type, fields, file, Keep(place.At(type)));
            });
        } else if (!ReadObjectProperty(*object, key, value, reader.At(key))) {
            reader.At(key).Fail(
                "unknown member; expected one of name, tag, layer, active, position, rotation, scale, components, "
                "children, template, set");
        }
    });
    if (const Value* children = members->Member("children")) {
        BuildChildren(*object, *children, file, Keep(reader.At("children")));
    }
    // Comes after the children, so that its paths can name them. Its fields also queue behind
    // theirs and are read later, so they have the last word.
    if (const Value* overrides = members->Member("set")) {
        const Reader& place = Keep(reader.At("set"));
        ForEachMember(*overrides, place, [&](std::string_view key, const Value& value) {
            Override(*object, key, value, file, Keep(place.At(key)));
        });
    }
    return object;
}

SceneObject* SceneBuilder::Place(const Value& path, SceneObject* parent, const Reader& reader) {
    Ref<Template> placed;
    if (!path.Is<std::string>()) reader.Expected("the path of a template", path);
    if (path.Is<std::string>()) Codec<Ref<Template>>::Read(placed, path, reader);
    if (!placed) return nullptr;
    // Only templates still being placed are searched, not all that were used before.
    if (std::ranges::find(_placing, placed.Get()) == _placing.end()) return Build(*placed, parent);
    reader.Fail(placed->Path() + " is placed within itself");
    return nullptr;
}

void SceneBuilder::BuildChildren(SceneObject& object, const Value& list, File& file, const Reader& reader) {
    const auto* children = list.If<ValueList>();
    if (!children) return reader.Expected("a list", list);
    for (std::size_t i = 0; i < children->items.size(); ++i) {
        const Value& child = children->items[i];
        const Reader& place = Keep(reader.At(i));
        std::string under;
        if (const Value* path = child.Members() ? child.Members()->Member("under") : nullptr) {
            Codec<std::string>::Read(under, *path, place.At("under"));
        }
        // An empty `under` is `object` itself. The path is resolved child by child, so it can name
        // what a placed template or an earlier child brought, but not a later child.
        if (SceneObject* parent = ResolvePath(object, under, place)) BuildObject(child, parent, file, place);
    }
}

void SceneBuilder::Override(SceneObject& root, std::string_view key, const Value& value, File& file,
                            const Reader& reader) {
    // "Panel/Icon:Image.color" parts into the path "Panel/Icon", the class "Image" and the field
    // "color". Without a colon, the target is the whole key and the object is `root`.
    const std::size_t colon = key.rfind(':');
    SceneObject* object = colon == std::string_view::npos ? &root : ResolvePath(root, key.substr(0, colon), reader);
    const std::string_view target = key.substr(colon + 1);
    if (!object || ReadObjectProperty(*object, target, value, reader)) return;

    const std::size_t dot = target.rfind('.');
    // The whole target is tried as a class first, so a class name with a dot in it is not cut
    // apart. A target without a dot also goes this way, and `AddComponent` reports it if it is
    // unknown.
    if (Slot<Registry>().Find(target) || dot == std::string_view::npos) {
        Configure(*object, target, value, file, reader);
    } else if (Component* component = FindComponent(*object, target.substr(0, dot))) {
        // A single field needs a component that is already there, whereas the class form above
        // adds one.
        file.fields.push_back({component, &DescriptionOf(*component), target.substr(dot + 1), &value, &reader});
    } else {
        reader.Fail(fmt::format("the object \"{}\" has no {}", object->Name(), target.substr(0, dot)));
    }
}

void SceneBuilder::Configure(SceneObject& object, std::string_view type, const Value& data, File& file,
                             const Reader& reader) {
    // Each item of a list adds a new component, even if the object has one of that class. A plain
    // object configures the first existing one and adds one only when there is none: a list of two
    // on an object with one makes three.
    if (const auto* several = data.If<ValueList>()) {
        for (std::size_t i = 0; i < several->items.size(); ++i) {
            const Reader& place = Keep(reader.At(i));
            if (Component* added = AddComponent(object, type, place))
                QueueFields(*added, several->items[i], file, place);
        }
        return;
    }
    Component* component = FindComponent(object, type);
    if (!component) component = AddComponent(object, type, reader);
    if (component) QueueFields(*component, data, file, reader);
}

Component* SceneBuilder::AddComponent(SceneObject& object, std::string_view type, const Reader& reader) {
    const TypeInfo* info = Slot<Registry>().Find(type);
    std::unique_ptr<Object> made = info ? info->create() : nullptr;
    // The cast also gives null for a null pointer, so an unknown name and a class that is no
    // component end in the same report.
    if (!dynamic_cast<Component*>(made.get())) {
        reader.Fail(fmt::format("{} is not a component class", type));
        return nullptr;
    }
    std::unique_ptr<Component> owned(static_cast<Component*>(made.release()));
    Component* component = owned.get();
    object.Attach(std::move(owned));
    // Required fields count as missing from the start, and `ReadFields` strikes them off. A
    // template may therefore leave one open for the file that places it to fill.
    for (const Field& field : info->describe().fields) {
        if (field.required) _missing.push_back({component, &field, &reader});
    }
    return component;
}

void SceneBuilder::QueueFields(Component& component, const Value& data, File& file, const Reader& reader) {
    const Description& description = DescriptionOf(component);
    ForEachMember(data, reader, [&](std::string_view name, const Value& value) {
        // `Keep` is needed because the queue stores the reader's address and uses it only in
        // `ReadFields`.
        file.fields.push_back({&component, &description, name, &value, &Keep(reader.At(name))});
    });
}

void SceneBuilder::ReadFields(const File& file) {
    for (const auto& [component, description, name, value, place] : file.fields) {
        // Paths in the value start from the component's own object or from the roots of the file
        // that wrote the value.
        const Reader reader = place->Within({&component->Owner(), &file.roots});
        // The switch is common to all components and in no description; a class that describes its
        // own "enabled" gets the value instead.
        if (name == "enabled" && !description->FindField(name)) {
            Codec<bool>::Read(component->_enabled, *value, reader);
            continue;
        }
        const Field* field = description->ReadMember(dynamic_cast<void*>(component), name, *value, reader);
        if (!field || !field->required) continue;
        std::erase_if(_missing, [field, given = component](const MissingField& missing) {
            // Both must match, since two components of one class share the same field description.
            return missing.component == given && missing.field == field;
        });
    }
}

void SceneBuilder::ReportMissingFields() {
    // Taking the list out first keeps a second call from reporting the same fields again.
    for (const MissingField& missing : std::exchange(_missing, {})) {
        if (!_dormant(*missing.component)) ReportMissing(*missing.field, *missing.reader);
    }
}

void SceneBuilder::ThrowIfFailed() {
    ReportMissingFields();
    // One error carries all the problems gathered, not just the first.
    if (!_problems.empty()) throw DataError(_problems);
}

std::vector<Component*> SceneBuilder::FinishBuilding() {
    std::vector<Component*> components;
    for (const Ref<SceneObject>& root : _held) {
        root->_held = false;
        // `_built` is still false, so `Synchronize` returns at once and the new flags cannot start
        // a callback yet.
        root->UpdateActiveFlags();
        root->Visit([&](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (!_dormant(*component)) components.push_back(component.get());
            }
        });
    }
    // Runs only after the components of all trees are collected, so an `OnBuilt` that changes a
    // tree does not disturb the walk.
    for (Component* component : components) Guarded([&] { component->OnBuilt(); });
    return components;
}

void SceneBuilder::Release() {
    const std::vector<Component*> components = FinishBuilding();
    // Gives the trees up before the first `OnCreate`, so the destructor leaves them alone.
    _held.clear();
    // All are marked before the first is synchronized. An `OnCreate` that enables another
    // component can then start it at once, and that one's own turn below finds nothing left to do.
    for (Component* component : components) component->_built = true;
    for (Component* component : components) component->Synchronize();
}

void SceneBuilder::Check(const Reader& reader, bool isAbstract) {
    if (!isAbstract) ReportMissingFields();
    reader.Include(_problems);
    // An abstract asset may leave required fields open, so its components are neither built nor
    // checked. Otherwise `OnBuilt` runs here, but `_built` stays false and nothing is created.
    if (isAbstract || !_problems.empty()) return;
    for (Component* component : FinishBuilding()) {
        const std::string place = component->Owner().Path() + ":" + TypeName(typeid(*component));
        try {
            component->Check(reader.At(place));
        } catch (const std::exception& failure) {
            reader.At(place).Fail(failure.what());
        }
    }
}

}  // namespace Engine
