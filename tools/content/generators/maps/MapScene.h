#pragma once

#include "engine/core/format/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The engine scene of a map: its model, colliders, lights and environment, as a scene file.
namespace ContentBuilder::Maps {

using namespace Engine;

int LayerObstacles();
int LayerObstacleThroughCamera();

/// One environment parameter set.
struct FadeLook {
    std::string name;
    std::string fogColor;
    Vector2 fogRange;
    Vector3 lightAngles;
    std::string lightColor;
    float lightIntensity = 1;
};

class MapScene {
public:
    /// The model "./<modelName>" of the scene's bundle; none for an empty name.
    explicit MapScene(std::string modelName) : m_ModelName(std::move(modelName)) {}

    const std::string& ModelName() const { return m_ModelName; }

    void SetEnvironment(const std::string& ambientSky, const std::string& ambientGround);
    /// A part of the model that enemies and players stand on.
    void AddGround(const std::string& part);
    /// A part of the model that blocks, on that layer: the part's own mesh, or the mesh that `collisionMesh` names.
    void AddSolid(const std::string& part, int layer, const std::string& collisionMesh = {});
    /// A second collider for the part, of `collisionMesh`, that queries alone meet: it stops no body and no trigger
    /// hears of it.
    void AddSightVolume(const std::string& part, const std::string& collisionMesh);
    void AddModelPart(const std::string& part);
    void TagPlacementRoot(const std::string& part);
    void AddMainLight();
    void AddPointLight(const std::string& name, Vector3 position, const std::string& color, float intensity,
                       float range);
    /// The first look whose name is `defaultLook` is the default set.
    void AddMapSetting(const std::vector<FadeLook>& looks, const std::string& defaultLook);
    /// A box whose local x runs from the begin set to the end set.
    void AddFader(const std::string& name, Vector3 position, Vector3 angles, Vector3 size, const std::string& begin,
                  const std::string& end);
    /// An empty object "Marks/<name>" at the position: a place that a journey steers to.
    void AddMark(const std::string& name, Vector3 position);

    Json ToJson() const;

private:
    Json& Part(const std::string& part);

    std::string m_ModelName;
    Json m_Environment;
    Json m_Model = Json::Members{};
    Json m_MainLight;
    Json m_Lights = Json::Members{};
    Json m_MapSetting;
    Json m_Marks = Json::Members{};
};

} // namespace ContentBuilder::Maps
