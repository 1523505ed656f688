#pragma once

#include "engine/content/ContentFile.h"
#include "engine/content/private/FieldReader.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Builds what a JSON content file describes (docs/content.md): a data asset, or a tree of nodes as a template.
/// Nothing is in the world while it is built, so an exception leaves nothing behind.
class DescriptionReader final : private FieldReader {
public:
    static Ptr<Asset> Load(ContentFile& file);

private:
    explicit DescriptionReader(ContentFile& file) : m_File(file) {}

    // A data asset and its parts are all made before any is read, so that they can refer to one another.
    Ptr<Asset> ReadDataAsset(const Json& json);
    void ForgetReferences();

    // A tree is read in two passes, so that a field can refer to a node further down the file.
    Ptr<SceneObject> ReadTemplate(const Json& json);
    Ptr<SceneObject> CreateNode(const Json& json, std::string name);
    void AddStructure(const Json& json, SceneObject& node);
    void AddChild(std::string_view key, const Json& json, SceneObject& node);
    void ReadNodeFields(const Json& json, SceneObject& node);
    void ReadNodeKey(const std::string& key, const Json& json, SceneObject& node);
    template <class T>
    T ReadAs(const Json& json, T value = {});

    Ptr<Object> Resolve(const std::string& reference, const TypeInfo& type) override;
    Json Constant(std::string_view name) override;

    ContentFile& m_File;
    /// By their references: "#" is the data asset itself.
    std::map<std::string, Ptr<Asset>> m_Parts;
    Ptr<SceneObject> m_Root;
    /// The node whose fields are being read.
    Handle<SceneObject> m_Node;
};

} // namespace Engine
