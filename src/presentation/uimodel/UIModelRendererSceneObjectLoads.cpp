// The models that a UI model renderer shows as plain scene objects: eggs and farm buildings.
#include "actors/assembly/CharacterLoader.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/farm/FarmRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "ingame/LayerDefine.h"
#include "outgame/breeding/hatching/EggProduction.h"
#include "outgame/farm/training/FarmTrainingObjectBase.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

namespace {

constexpr const char* EGG_ROOT_NAME = "EggRoot";
constexpr const char* EGG_CHILD_NAME = "egg";
constexpr const char* BUILDING_ROOT_NAME = "BuildingRoot";

// The keep mode goes straight to SetParent, so the callers decide which of the new object's pose
// values survive the parenting and set the others themselves afterwards.
Handle<SceneObject> NewChild(const char* name, const Handle<Transform>& parent, KeepPose keep) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent, keep);
    return object;
}

} // namespace

Handle<SceneObject> UIModelRenderer::SetupEggObject(const Ptr<SceneObject>& asset, const Ptr<MonsterEggModel>& egg,
                                                    const OnSceneObject& onComplete) {
    if (!m_UI3DCamera)
        return nullptr;
    const Handle<SceneObject> root = NewChild(EGG_ROOT_NAME, m_UI3DCamera->GetTransform(), KeepPose::World);
    root->GetTransform()->SetLocalScale(Vector3::One());
    // Puts the egg at that distance along the camera's local z axis: a distance of 10 gives (0, 0,
    // 10). When extend settings exist, the last step below replaces the whole position, depth
    // included.
    root->GetTransform()->SetLocalPosition({0, 0, m_CameraToModelRelativeDistance});
    root->GetTransform()->SetLocalRotation(Quaternion::Identity());
    const Handle<SceneObject> instance = Instantiate(Handle<SceneObject>(asset), root->GetTransform());
    instance->GetTransform()->SetLocalScale(Vector3::One());
    instance->GetTransform()->SetLocalPosition(Vector3::Zero());
    // Runs after the instance hangs under the root, because the recursion reaches only what is
    // attached by now.
    SetLayerRecursively(root->GetTransform(), LayerDefine::UI3D);
    // The caller gets the root before the egg is coloured and before any effect plays. The
    // renderer's own listeners are told later, through the counter.
    onComplete(root);

    const auto counter =
        Make<ParallelProcessHandler>(Action<>{this, [this, root] { OnLoadCompleteSceneObject(root); }});
    // This count belongs to the method itself and is given back by the Sub below. It keeps the
    // total above zero while the effect is registered, so an effect that ends at once can't report
    // completion too early. With a rare effect the count goes 1, 2, 1 and reaches 0 when the
    // effect calls back; without one it goes 1, 0 and the listeners hear within this call.
    counter->Add();
    // A model without its "egg" child keeps its own texture.
    const Handle<Transform> shell = TransformExtension::FindChildByName(instance->GetTransform(), EGG_CHILD_NAME);
    // A missing child, a child without a renderer and a renderer without a material all end in a
    // null material and share the warning below. A missing colour is different: the texture stays
    // as it is and nothing is logged.
    const Handle<MeshRenderer> mesh = shell ? shell->GetComponent<MeshRenderer>() : nullptr;
    if (const Ptr<Material> material = mesh ? mesh->GetMaterial() : nullptr) {
        if (const Ptr<Texture> color = m_EggProduction->GetColor(egg))
            material->SetMainTexture(color);
    } else {
        VELK_LOG_WARNING(VelkLog::UI(), "The egg model {0} has no \"egg\" shell to colour", instance->Name());
    }
    // An empty name means the egg has no rare effect, so nothing is added to the counter. The
    // effect is played on the renderer's own transform, not on the egg's root.
    if (std::string effect = m_EggProduction->GetRareEffect(egg); !effect.empty()) {
        counter->Add();
        PlayEffect(std::move(effect), GetTransform(), counter->SubCallback());
    }
    counter->Sub();
    SetImageEnabled(true);
    if (m_ExtendSetting) {
        // Without extend settings the camera is not set up here and the root keeps the depth given
        // above.
        SetupCamera(m_ExtendSetting->ModelRendererCameraProjectionEgg, m_ExtendSetting->ModelRendererCameraSizeEgg);
        root->GetTransform()->SetLocalPosition(m_ExtendSetting->ModelRendererOffsetPosEgg);
    }
    return root;
}

// Waits for two things in turn: the egg's asset, then the production data that holds colours and
// effects. The returned loading covers only the asset, so it can be finished while the egg is
// still not set up; onComplete is the signal for the egg itself. A null egg asks for model id 0.
Ptr<UIModelRenderer::SceneObjectLoading> UIModelRenderer::SetupEgg(const Ptr<MonsterEggModel>& egg,
                                                                   OnSceneObject onComplete) {
    const Ptr<SceneObjectLoading> loading = CharacterLoader().LoadEgg(egg ? egg->ModelId : 0);
    // Raised before the cancel check, so that even a load that fails at once gives the listeners a
    // start before its completion.
    OnLoadStart();
    // Every load ends: after a failure the caller and the renderer's listeners hear of none.
    const auto fail = [this, onComplete](const std::string& why) {
        VELK_LOG_WARNING(VelkLog::UI(), "The UI model renderer's egg did not load: {0}", why);
        onComplete(nullptr);
        OnLoadCompleteSceneObject(nullptr);
    };
    // A load cancelled before it starts (no resources to load from) would tell no one.
    if (loading->IsCanceled()) {
        fail("nothing to load it from");
        return loading;
    }
    loading->AddCompleted({this, [this, egg, onComplete, fail](const Ptr<SceneObject>& asset, const Error& error) {
                               if (error || !asset)
                                   return fail(error ? error.Message() : "no model");
                               // Copies what it needs, since it may run long after this callback
                               // has returned, when the production data arrives.
                               const auto setup = [this, egg, onComplete, asset] {
                                   SetupEggObject(asset, egg, onComplete);
                               };
                               // SetupEggObject reads the colour and the rare effect from this
                               // data, so it must not run before the data is loaded. Once loaded,
                               // later eggs are set up directly.
                               if (m_EggProduction->IsLoaded())
                                   return setup();
                               m_EggProduction->Load()->Observe(this, [setup, fail](const Error& productionError) {
                                   if (productionError)
                                       fail(productionError.Message());
                                   else
                                       setup();
                               });
                           }});
    return loading;
}

// Builds a root with a ground and the training object under it, then moves the camera to the
// building, where an egg is instead hung in front of the camera. Both preconditions are tested
// before anything is created, and the null result is what the caller reports as a failed load.
Handle<SceneObject> UIModelRenderer::SetupFarmBuildingObject(const Handle<SceneObject>& loaded) {
    // Inactive children are searched too, because the loaded object is only activated near the end
    // of this method.
    const Handle<FarmTrainingObjectBase> training =
        loaded ? loaded->GetComponentInChildren<FarmTrainingObjectBase>(Inactive::Include) : nullptr;
    if (!training || !m_UI3DCamera)
        return nullptr;
    const Handle<SceneObject> root = NewChild(BUILDING_ROOT_NAME, GetTransform(), KeepPose::World);
    root->GetTransform()->SetLocalPosition(Vector3::Zero());
    root->GetTransform()->SetLocalRotation(Quaternion::Identity());
    const Handle<SceneObject> ground = NewChild(GROUND_NAME, root->GetTransform(), KeepPose::Local);
    ground->GetTransform()->SetLocalPosition(Vector3::Zero());
    ground->GetTransform()->SetLocalRotation(Quaternion::Identity());
    const Handle<BoxCollider> box = ground->AddComponent<BoxCollider>();
    box->SetSize(GROUND_SIZE);
    box->SetCenter(GROUND_CENTER);
    const Handle<Transform> trainingTransform = training->Component::GetTransform();
    trainingTransform->SetParent(root->GetTransform(), KeepPose::Local);
    trainingTransform->SetLocalPosition(Vector3::Zero());
    trainingTransform->SetLocalRotation(Quaternion::Identity());
    training->SetActiveCharacters(true);
    // The node's local x scale carries the field of view: a scale of 30 there gives a field of
    // view of 30. The node's world pose is read, so this follows the placing of the training
    // object. Without a node the camera stays as it was.
    if (const Handle<Transform> node = training->CameraNode()) {
        m_UI3DCamera->GetTransform()->SetPositionAndRotation(node->Position(), node->Rotation());
        m_UI3DCamera->fieldOfView = node->LocalScale().x;
    }
    SetLayerRecursively(root->GetTransform(), LayerDefine::UI3D);
    // Must follow the recursive call, which has just put the ground on the UI3D layer with
    // everything else under the root.
    ground->SetLayer(LayerDefine::Ground);
    loaded->SetActive(true);
    // Characters are put back and the training starts only after the object is placed, has a
    // ground and is active.
    training->ResetCharactersPosition();
    training->StartTraining();
    ApplyMapSetting();
    SetImageEnabled(true);
    return root;
}

Ptr<UIModelRenderer::TrainingObjectLoading> UIModelRenderer::SetupFarmBuilding(const Ptr<FarmBuildingModel>& building,
                                                                               OnSceneObject onComplete) {
    const Ptr<TrainingObjectLoading> loading = FarmTrainingObjectLoader::Load(building);
    OnLoadStart();
    // One observer serves both outcomes: an error, or an object that can't be set up, becomes a
    // null root, and both the caller and the listeners are told either way, the caller first.
    loading->Observe(this, [this, onComplete](const Handle<SceneObject>& loaded, const Error& error) {
        const Handle<SceneObject> root = error ? nullptr : SetupFarmBuildingObject(loaded);
        if (!root)
            VELK_LOG_WARNING(VelkLog::UI(), "The UI model renderer's farm building did not load: {0}",
                             error ? error.Message() : std::string("no training object"));
        onComplete(root);
        OnLoadCompleteSceneObject(root);
    });
    return loading;
}

// Only starts the load: it sets nothing up and raises no load events. The name comes without its
// extension, so "Barn" asks for "Barn.prefab" in the farm bundle.
Ptr<UIModelRenderer::SceneObjectLoading> UIModelRenderer::LoadFarmBuilding(const std::string& name) {
    return ResourceManager::I()->Load<SceneObject>(
        AssetPath::AssetPathData{AssetPath::FarmAsset::AssetBundleName(FARM_ASSET_NUMBER), name + ".prefab"});
}

} // namespace Velk
