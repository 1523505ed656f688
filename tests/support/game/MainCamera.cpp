/*
 * Registers a JSON prefab in memory, then loads and instantiates it, so that the manager comes
 * with its camera reference set by the prefab itself.
 */
#include "support/game/MainCamera.h"

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "presentation/camera/CameraManager.h"

namespace Testing {

using namespace Velk;

Handle<CameraManager> StartMainCamera() {
    Resources::Add("Test/MainCamera.json", R"({
        "CameraManager": {"m_MainCamera": "#Main"},
        "/Main": {"Camera": {"isMain": true}}
    })");
    return Instantiate(Resources::Load<SceneObject>("Test/MainCamera"))->GetComponent<CameraManager>();
}

} // namespace Testing
