/*
 * Builds an asset from a JSON description: a data asset with named parts if it has a "type",
 * otherwise a tree of scene objects. Both are made in two passes, first creating the objects and
 * then filling their fields, so that a reference can lead to something described later in the
 * file. The base reader calls back into Resolve for references and Constant for "$" names, and
 * these rely on m_Parts, m_Root and m_Node being set by the pass in progress.
 */
#include "engine/content/private/DescriptionReader.h"

#include "engine/content/Resources.h"
#include "engine/content/private/NodeReferences.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"

#include <cctype>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view CONSTANTS_PATH = "Constants.json";

/// The values that "$name" stands for.
struct Constants final : Asset {
    Json values;
};

bool IsChildKey(std::string_view key) {
    return key.starts_with('/');
}

bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// "Row#2" is the second "Row".
struct NumberedName {
    std::string_view name;
    int number = 1;

    explicit NumberedName(std::string_view key) : name(key) {
        const std::size_t mark = key.rfind('#');
        // "Row#2" gives "Row" and 2. If what follows the mark is no number, the whole key stays
        // the name and the number is 1.
        if (const auto parsed = mark == key.npos ? std::nullopt : Strings::ParseInt(key.substr(mark + 1))) {
            name = key.substr(0, mark);
            number = *parsed;
        }
    }

    /// None if it would be the next one to add.
    template <class T>
    Ptr<T> FindAmong(std::span<const Ptr<T>> items, auto hasName) const {
        // With two rows present, "Row#2" finds the second, "Row#3" returns null so that the caller
        // may add it, and "Row#4" throws because the next would be #3. "Row#0" throws too.
        int count = 0;
        for (const Ptr<T>& item : items) {
            if (hasName(*item) && ++count == number)
                return item;
        }
        if (number != count + 1)
            throw FormatException(fmt::format("the next {} would be #{}", name, count + 1));
        return nullptr;
    }
};

Ptr<SceneObject> FindChild(const SceneObject& parent, std::string_view step) {
    const NumberedName wanted(step);
    return wanted.FindAmong(parent.Children(), [&](const SceneObject& child) { return child.Name() == wanted.name; });
}

/// The node at "/a/b"; the empty path is `node` itself.
SceneObject& Descend(SceneObject& node, std::string_view path) {
    SceneObject* current = &node;
    for (const std::string& step : Strings::Split(path, '/', Strings::EmptyParts::Drop)) {
        const Ptr<SceneObject> child = FindChild(*current, step);
        if (!child)
            throw FormatException(fmt::format("{} has no child \"{}\"", current->Name(), step));
        current = child.Get();
    }
    return *current;
}

Component& GetOrAddComponent(SceneObject& node, std::string_view key) {
    const NumberedName wanted(key);
    const TypeInfo& type = CreatableClass(wanted.name, TypeOf<Component>());
    // A node already has its transform, so that one is returned and never a second one added.
    if (type.IsInstance(node.GetTransform().Get()))
        return *node.GetTransform();
    const Ptr<Component> found = wanted.FindAmong(
        node.Components(), [&](const Component& component) { return component.GetTypeInfo() == type; });
    return found ? *found : *node.AddComponent(type);
}

} // namespace

Ptr<Asset> DescriptionReader::Load(ContentFile& file) {
    const Json json = Json::Parse(file.Text(), Json::RepeatedNames::Reject);
    // The constants are kept as raw JSON. They skip the reader, whose Constant function loads this
    // very file.
    if (file.Path() == CONSTANTS_PATH) {
        const Ptr<Constants> constants = Make<Constants>();
        constants->values = json.AsObject();
        return constants;
    }

    DescriptionReader reader(file);
    Ptr<Asset> asset;
    reader.NamingThePlace([&] {
        if (json.Contains("type"))
            asset = reader.ReadDataAsset(json);
        else
            asset = reader.ReadTemplate(json);
    });
    return asset;
}

Ptr<Asset> DescriptionReader::ReadDataAsset(const Json& json) {
    // The main asset is stored under "#", so a part can refer back to it by that alone.
    const Ptr<Asset> asset = m_Parts["#"] = CreateObject(json, TypeOf<Asset>()).Cast<Asset>();
    Json::Members parts;
    Json::Members fields;
    for (const Json::Member& member : json.AsObject())
        (member.first.starts_with('#') ? parts : fields).push_back(member);

    // Every part exists before any is filled, so parts may refer to each other in any order.
    for (const auto& [key, description] : parts) {
        At(key, [&] {
            if (key == "#")
                throw FormatException("a part needs a name");
            const Ptr<Asset> part = m_Parts[key] = CreateObject(description, TypeOf<Asset>()).Cast<Asset>();
            part->SetName(key.substr(1));
            // Ties the life of the part to the main asset, even if no field refers to it.
            asset->KeepAlive(part);
        });
    }
    try {
        for (const auto& [key, description] : parts)
            At(key, [&] { FillObject(description, m_Parts.at(key)); });
        FillObject(Json(std::move(fields)), asset);
    } catch (...) {
        // Parts that own one another would keep each other alive after the failure, so their
        // fields are reset before the exception goes on.
        ForgetReferences();
        throw;
    }
    return asset;
}

/// Parts that were refused may own one another.
void DescriptionReader::ForgetReferences() {
    for (const auto& [key, part] : m_Parts) {
        for (const FieldInfo& field : part->GetTypeInfo().Fields())
            field.Type().Reset(field.Address(*part));
    }
}

Ptr<SceneObject> DescriptionReader::ReadTemplate(const Json& json) {
    // m_Root must be set before the fields are read, since Resolve searches the tree from it. The
    // file's name serves when the JSON gives none.
    m_Root = CreateNode(json, json.Get("name", m_File.Name()).AsString());
    AddStructure(json, *m_Root);
    ReadNodeFields(json, *m_Root);
    return m_Root;
}

Ptr<SceneObject> DescriptionReader::CreateNode(const Json& json, std::string name) {
    // A bare string is short for an object with just a "template". The loaded asset is copied, so
    // that changes to this node do not reach other users of it.
    const Json* base = json.IsString() ? &json : json.Find("template");
    if (!base)
        return SceneObject::CreateTemplate(std::move(name));
    const Ptr<SceneObject> copy = CopyAsTemplate(*m_File.Load<SceneObject>(base->AsString()));
    copy->SetName(std::move(name));
    return copy;
}

void DescriptionReader::AddStructure(const Json& json, SceneObject& node) {
    if (json.IsString())
        return;
    for (const auto& [key, value] : json.AsObject()) {
        if (IsChildKey(key))
            At(key, [&] { AddChild(key, value, node); });
        else if (IsComponentKey(key))
            At(key, [&] { GetOrAddComponent(node, key); });
    }
}

// For "/Panel/Title" the last slash is at 6, so the step is "Title" and the parent is found at
// "/Panel". That parent must already exist, from a template or an earlier key. For "/Title" the
// parent path is empty, which means the node itself.
void DescriptionReader::AddChild(std::string_view key, const Json& json, SceneObject& node) {
    const std::size_t slash = key.rfind('/');
    const std::string_view step = key.substr(slash + 1);
    if (step.empty() || json.Contains("name"))
        throw FormatException("a child gets its name from its key, as in \"/Title\"");

    SceneObject& parent = Descend(node, key.substr(0, slash));
    Ptr<SceneObject> child = FindChild(parent, step);
    if (!child) {
        // The number only selects the child, so "Row#2" creates an object named "Row".
        child = CreateNode(json, std::string(NumberedName(step).name));
        child->SetParent(&parent, KeepPose::Local);
    } else if (json.IsString() || json.Contains("template")) {
        throw FormatException("this child is already there, so it cannot start from a template");
    }
    // Also runs for a child that came with a template, which is extended in place.
    AddStructure(json, *child);
}

void DescriptionReader::ReadNodeFields(const Json& json, SceneObject& node) {
    if (json.IsString())
        return;
    for (const auto& [key, value] : json.AsObject()) {
        // Set again for every key, because reading a child leaves m_Node on that child or one
        // below it, and references are resolved from m_Node.
        m_Node = &node;
        At(key, [&] { ReadNodeKey(key, value, node); });
    }
}

void DescriptionReader::ReadNodeKey(const std::string& key, const Json& json, SceneObject& node) {
    Transform& transform = *node.GetTransform();
    if (IsChildKey(key)) {
        ReadNodeFields(json, Descend(node, key));
    } else if (IsComponentKey(key)) {
        // AddStructure has already added the component, so this finds the same one.
        Component& component = GetOrAddComponent(node, key);
        ReadFields(json, component);
        component.FieldsWritten();
    } else if (key == "active") {
        node.SetActive(json.AsBool());
    } else if (key == "layer") {
        node.SetLayer(ReadAs<int>(json));
    } else if (key == "tag") {
        node.SetTag(json.AsString());
    } else if (key == "position") {
        transform.SetLocalPosition(ReadAs(json, transform.LocalPosition()));
    } else if (key == "rotation") {
        transform.SetLocalRotation(ReadAs(json, transform.LocalRotation()));
    } else if (key == "scale") {
        transform.SetLocalScale(ReadAs(json, transform.LocalScale()));
    } else if (key != "name" && key != "template") {
        // "name" and "template" were used up when the node was created, so they are passed over
        // here.
        throw FormatException("a node has no such key; a component's starts with a capital and a child's with \"/\"");
    }
}

// The value comes in as it stands, so JSON that names only some fields keeps the rest: {"y": 5} on
// a position of (1, 2, 3) gives (1, 5, 3).
template <class T>
T DescriptionReader::ReadAs(const Json& json, T value) {
    Read(json, TypeOf<T>(), &value);
    return value;
}

// Without "#" the reference leads to another file. With it, a part of the right type is tried
// first and then the scene tree. A data asset has no m_Root, so the tree is skipped and m_Node is
// not used.
Ptr<Object> DescriptionReader::Resolve(const std::string& reference, const TypeInfo& type) {
    if (!reference.starts_with('#'))
        return m_File.Load(reference, type);
    if (const auto part = m_Parts.find(reference); part != m_Parts.end() && type.IsInstance(part->second.Get()))
        return part->second;
    if (const Ptr<Object> found = m_Root ? FindInTemplate(*m_Root, *m_Node, reference.substr(1), type) : nullptr)
        return found;
    throw FormatException(fmt::format("\"{}\" leads to no {}", reference, type.Name()));
}

Json DescriptionReader::Constant(std::string_view name) {
    const Ptr<Constants> constants = Resources::Load<Constants>(CONSTANTS_PATH);
    // A constant whose value is null counts as missing.
    const Json value = constants ? constants->values.Get(name) : Json();
    if (value.IsNull())
        throw FormatException(fmt::format("{} has no \"{}\"", CONSTANTS_PATH, name));
    // Looks in the printed JSON for a quote followed by "$", which finds such a string at any
    // depth. Refusing it means constants cannot refer to each other in a circle.
    if (Strings::Contains(value.ToString(), "\"$"))
        throw FormatException(fmt::format("the constant \"{}\" may not use other constants", name));
    return value;
}

} // namespace Engine
