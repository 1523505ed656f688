/*
 * Collects a map's scene as JSON in separate sections, which ToJson joins into one object without
 * changing them. Calls that concern the same model part meet in one node, so a part can gain
 * colliders, a renderer and a tag one after another. Names serve as keys, so a repeated name
 * replaces what was stored under it. The sections can be filled in any order, but within the map
 * setting the looks must come before the faders.
 */
#include "content/generators/maps/MapScene.h"

#include "ingame/LayerDefine.h"

namespace ContentBuilder::Maps {
namespace {

Json Vector(Vector3 value) {
    return Json::Elements{value.x, value.y, value.z};
}

Json Vector(Vector2 value) {
    return Json::Elements{value.x, value.y};
}

} // namespace

// Lets callers name the layer without including LayerDefine.h, which MapScene.h leaves out.
int LayerObstacles() {
    return Velk::LayerDefine::Obstacles;
}

int LayerObstacleThroughCamera() {
    return Velk::LayerDefine::ObstacleThroughCamera;
}

void MapScene::SetEnvironment(const std::string& ambientSky, const std::string& ambientGround) {
    m_Environment =
        Json::Members{{"SceneEnvironment", Json::Members{{"environment", Json::Members{{"sky", "Stage/Sky"},
                                                                                       {"ambientSky", ambientSky},
                                                                                       {"ambientGround", ambientGround},
                                                                                       {"fog", true}}}}}};
}

// Finds the part's node or creates it. A new entry starts out null and is made an object here, so
// that callers can set keys on it. The name has to be that of a mesh in the model: "Ground" gives
// the key "/Ground".
Json& MapScene::Part(const std::string& part) {
    Json& node = m_Model["/" + part];
    if (node.IsNull())
        node = Json::Members{};
    return node;
}

void MapScene::AddGround(const std::string& part) {
    AddSolid(part, Velk::LayerDefine::Ground);
}

void MapScene::AddSolid(const std::string& part, int layer, const std::string& collisionMesh) {
    Json& node = Part(part);
    node["layer"] = layer;
    // Starts the collider afresh, so a mesh named by an earlier call does not linger.
    node["MeshCollider"] = Json::Members{};
    if (!collisionMesh.empty())
        node["MeshCollider"]["mesh"] = collisionMesh;
}

void MapScene::AddSightVolume(const std::string& part, const std::string& collisionMesh) {
    // The suffix gives the second collider a key of its own beside AddSolid's, since both sit in
    // one object. No layer is set here: the node has one layer, which AddSolid writes.
    Part(part)["MeshCollider#2"] = Json::Members{{"mesh", collisionMesh}, {"isTrigger", true}, {"isQueryOnly", true}};
}

// Gives the part neither collider nor layer, so by itself this call makes nothing that blocks.
void MapScene::AddModelPart(const std::string& part) {
    Part(part)["MeshRenderer"] = Json::Members{{"castShadows", false}};
}

void MapScene::TagPlacementRoot(const std::string& part) {
    Part(part)["tag"] = "PlacementRoot";
}

void MapScene::AddMainLight() {
    m_MainLight =
        Json::Members{{"tag", "MainLight"}, {"rotation", Json::Elements{50, 40, 0}}, {"Light", Json::Members{}}};
}

// Lights are keyed by name, so several of a kind need distinct names, as the town's numbered
// lanterns have. A shadow strength of 0 keeps them from casting shadows.
void MapScene::AddPointLight(const std::string& name, Vector3 position, const std::string& color, float intensity,
                             float range) {
    m_Lights["/" + name] = Json::Members{
        {"position", Vector(position)},
        {"Light",
         Json::Members{
             {"type", "Point"}, {"color", color}, {"intensity", intensity}, {"range", range}, {"shadowStrength", 0}}}};
}

// Replaces the whole section, faders included, so it has to run before AddFader. The default look
// must be one of `looks`: "Plaza" becomes "#MapSetting/Plaza", the node that the loop adds as
// "/Plaza".
void MapScene::AddMapSetting(const std::vector<FadeLook>& looks, const std::string& defaultLook) {
    m_MapSetting = Json::Members{
        {"MapSetting", Json::Members{{"defaultParam", "#MapSetting/" + defaultLook}, {"windPower", 0.15f}}}};
    for (const FadeLook& look : looks) {
        m_MapSetting["/" + look.name] =
            Json::Members{{"MapSettingFadeParam", Json::Members{{"profile", "Stage/Daylight"},
                                                                {"fogColor", look.fogColor},
                                                                {"fogRange", Vector(look.fogRange)},
                                                                {"heightFogColorToTop", look.fogColor},
                                                                {"heightFogColorToBottom", look.fogColor},
                                                                {"directionalLightRotation", Vector(look.lightAngles)},
                                                                {"directionalLightColor", look.lightColor},
                                                                {"directionalLightIntensity", look.lightIntensity}}}};
    }
}

// Both ends name looks given to AddMapSetting. Faders and looks share one set of keys, so a fader
// must not take a look's name. The town's fader, centred at z 25 with a local x size of 12 turned
// to run north, blends from z 19 to z 31.
void MapScene::AddFader(const std::string& name, Vector3 position, Vector3 angles, Vector3 size,
                        const std::string& begin, const std::string& end) {
    m_MapSetting["/" + name] = Json::Members{
        {"position", Vector(position)},
        {"rotation", Vector(angles)},
        {"BoxCollider", Json::Members{{"isTrigger", true}, {"size", Vector(size)}}},
        {"MapSettingFader", Json::Members{{"beginParam", "#MapSetting/" + begin}, {"endParam", "#MapSetting/" + end}}}};
}

void MapScene::AddMark(const std::string& name, Vector3 position) {
    m_Marks["/" + name] = Json::Members{{"position", Vector(position)}};
}

Json MapScene::ToJson() const {
    Json scene = Json::Members{};
    // Sections that start null are tested for null, while lights and marks start as empty objects
    // and are tested by size. Either way an unused section leaves no node.
    if (!m_Environment.IsNull())
        scene["/Environment"] = m_Environment;
    if (!m_ModelName.empty()) {
        // The template is set on a copy, as this method is const. It names the .glb that AddMap
        // writes beside the scene. Without a model name, the parts are left out as well.
        Json model = m_Model;
        model["template"] = "./" + m_ModelName;
        scene["/" + m_ModelName] = model;
    }
    if (!m_MainLight.IsNull())
        scene["/MainLight"] = m_MainLight;
    if (m_Lights.Size() > 0)
        scene["/Lights"] = m_Lights;
    if (!m_MapSetting.IsNull())
        scene["/MapSetting"] = m_MapSetting;
    if (m_Marks.Size() > 0)
        scene["/Marks"] = m_Marks;
    return scene;
}

} // namespace ContentBuilder::Maps
