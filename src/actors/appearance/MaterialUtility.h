#pragma once

namespace Engine {
class Material;
class Renderer;
class Scene;
class SceneObject;
} // namespace Engine

namespace Velk {

/// The shared materials used under a scene, a scene object (inactive parts too) or a renderer, in order, empty slots
/// left out and repeats kept.
class MaterialUtility {
public:
    static std::vector<Ptr<Material>> Collect(const Scene& scene);
    static std::vector<Ptr<Material>> Collect(const Handle<SceneObject>& sceneObject);
    static std::vector<Ptr<Material>> Collect(const Handle<Renderer>& renderer);

private:
    static void Append(std::vector<Ptr<Material>>& list, const Handle<Renderer>& renderer);
};

} // namespace Velk
