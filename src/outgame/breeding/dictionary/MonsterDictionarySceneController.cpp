/*
 * Stands one monster model on the dictionary's stage, with the camera posed for its mount type.
 * Both Setup overloads turn their model into a builder and go through Show, which poses the camera
 * and starts LoadMonsterModel; Place then swaps the finished model in. Loads can overlap, and
 * m_MonsterLoading names the current one: a routine that wakes up to find another load there
 * leaves that field alone. InitMapSetting and RestoreMapSetting form a pair around the time the
 * stage is in use.
 */
#include "outgame/breeding/dictionary/MonsterDictionarySceneController.h"

#include "actors/assembly/BuildParams.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/companions/OptionMonsterController.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapSetting.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

// These are the stage's own parts; the monster, its load and the map setting handle are run-time
// state and are left out. The code below copes with any of these fields being unset.
VELK_REGISTER(MonsterDictionarySceneController) {
    VELK_FIELDS(m_MonsterNodes, m_Camera, m_CameraNodes, m_SilhouetteMaterial, m_Ground, m_MapSetting);
}

namespace {

// Uses the enum's value as an index. With three nodes, value 1 gives nodes[1], while value 5 or an
// empty slot falls back to nodes[0]. The result can still be null, when the list is empty or its
// first slot is unset.
Handle<Transform> NodeOf(const std::vector<Handle<Transform>>& nodes, MountType mountType) {
    const auto index = static_cast<std::size_t>(mountType);
    if (index < nodes.size() && nodes[index])
        return nodes[index];
    return nodes.empty() ? nullptr : nodes[0];
}

} // namespace

float MonsterDictionarySceneController::FitFieldOfView(float defaultFoV, float aspect) {
    // Scales up by how much narrower the screen is: a default of 45 at 4:3 becomes 45 * 1.778 /
    // 1.333 = 60. At 16:9 or wider it stays 45. The test for a positive aspect also keeps a zero
    // from being divided by.
    return aspect > 0 && aspect < DefaultAspectRatio ? defaultFoV * DefaultAspectRatio / aspect : defaultFoV;
}

void MonsterDictionarySceneController::WhenCreated() {
    if (!m_Camera)
        return;
    // Saved before the camera is changed, so DefaultFoV() gives the unfitted value and fitting
    // again from it does not scale twice. Without a camera it remains 0.
    m_DefaultFoV = m_Camera->fieldOfView;
    m_Camera->fieldOfView = FitFieldOfView(m_DefaultFoV, m_Camera->Aspect());
}

void MonsterDictionarySceneController::WhenDestroyed() {
    // Covers a stage that is destroyed while its setting is still pushed; after an earlier restore
    // the handle is null and nothing is popped.
    RestoreMapSetting();
}

void MonsterDictionarySceneController::InitMapSetting() {
    // The returned handle is what the pop needs, and there is room for one, so call
    // RestoreMapSetting before pushing again.
    if (m_MapSetting && GraphicsManager::IsValid())
        m_PostProcessProfileHandle = GraphicsManager::I()->PushOutGameMapSetting(m_MapSetting);
}

void MonsterDictionarySceneController::RestoreMapSetting() {
    if (m_PostProcessProfileHandle && GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_PostProcessProfileHandle);
    // Cleared even when the graphics manager is already gone, so a later call does not pop the
    // same setting twice.
    m_PostProcessProfileHandle = nullptr;
}

void MonsterDictionarySceneController::SetActiveGround(bool active) {
    if (m_Ground)
        m_Ground->SetActive(active);
}

Handle<Transform> MonsterDictionarySceneController::GetCameraTransform(MountType mountType) const {
    return NodeOf(m_CameraNodes, mountType);
}

Handle<Transform> MonsterDictionarySceneController::GetMonsterTransform(MountType mountType) const {
    return NodeOf(m_MonsterNodes, mountType);
}

void MonsterDictionarySceneController::SetCameraTransform(const Vector3& position, const Quaternion& rotation) {
    if (!m_Camera)
        return;
    m_Camera->GetTransform()->SetPosition(position);
    m_Camera->GetTransform()->SetRotation(rotation);
}

Ptr<Future<bool>> MonsterDictionarySceneController::Setup(const Ptr<MountMonsterModel>& mountMonster,
                                                          bool isSilhouette) {
    // A null model answers false at once and leaves the stage, the camera and any running load
    // untouched.
    if (!mountMonster)
        return Future<bool>::FromValue(false);
    return Show(CharacterBuilder::SimpleMountMonster(MountMonsterBuildParam(*mountMonster)), mountMonster->MountType,
                isSilhouette, false);
}

Ptr<Future<bool>> MonsterDictionarySceneController::Setup(const Ptr<OptionMonsterModel>& optionMonster,
                                                          bool isSilhouette) {
    if (!optionMonster)
        return Future<bool>::FromValue(false);
    // Option monsters have no mount type of their own, so they use the node and camera pose of
    // MountType::None, or entry 0 if there is none.
    return Show(CharacterBuilder::SimpleMonster(OptionMonsterBuildParam(*optionMonster)), MountType::None, isSilhouette,
                true);
}

Ptr<Future<bool>> MonsterDictionarySceneController::Show(const Ptr<CharacterBuilder>& builder, MountType mountType,
                                                         bool isSilhouette, bool isOptionMonster) {
    SetActiveGround(true);
    // The ground and camera are set before the load starts, so the framing already fits while the
    // model is being built. With no pose for the type, the camera stays where it is.
    if (const Handle<Transform> pose = GetCameraTransform(mountType))
        SetCameraTransform(pose->Position(), pose->Rotation());
    const auto done = Make<Future<bool>>();
    StartRoutine(LoadMonsterModel(builder, mountType, isSilhouette, isOptionMonster, done));
    return done;
}

Routine MonsterDictionarySceneController::LoadMonsterModel(Ptr<CharacterBuilder> builder, MountType mountType,
                                                           bool isSilhouette, bool isOptionMonster,
                                                           Ptr<Future<bool>> done) {
    // The older load is cancelled before its place is taken below. Its routine then sees that it
    // was cancelled and that m_MonsterLoading is no longer its own, so it completes its future
    // without touching the stage.
    if (m_MonsterLoading)
        m_MonsterLoading->Cancel();
    const Ptr<CharacterBuilder::Loading> loading = builder->Build(Handle<Component>(this));
    m_MonsterLoading = loading;
    co_await WaitUntil([loading] { return !loading->KeepWaiting(); });
    if (loading->IsCanceled()) {
        // A newer load took over: it clears what this one would have shown.
        if (m_MonsterLoading == loading) {
            // Reached when the load was cancelled by something other than a newer load or
            // RemoveCharacters, as both of those have already changed m_MonsterLoading.
            DestroyMonster();
            m_MonsterLoading = nullptr;
        }
    } else {
        // If the build fails, Place is not called and the monster from before stays on the stage.
        if (loading->IsSucceeded() && loading->GetValue())
            Place(loading->GetValue(), mountType, isSilhouette, isOptionMonster);
        if (m_MonsterLoading == loading)
            m_MonsterLoading = nullptr;
    }
    // Completed for cancelled and failed builds too, so a waiter is not left hanging. The value
    // marks the end of the load; Monster() tells what stands on the stage.
    done->Success(true);
}

void MonsterDictionarySceneController::Place(const Handle<Character>& built, MountType mountType, bool isSilhouette,
                                             bool isOptionMonster) {
    // The old monster is removed only now that the new one is built, so the stage is not empty
    // during a load.
    DestroyMonster();
    m_Monster = built;
    // The model is only on display: its character component and its collision capsule are both
    // switched off so that neither moves it from the node.
    built->SetEnabled(false);
    if (const Handle<CharacterController> capsule = built->GetCharacterController())
        capsule->SetEnabled(false);
    // Without a silhouette material the model keeps its own look, even when a silhouette was asked
    // for.
    if (isSilhouette && m_SilhouetteMaterial)
        if (const Ptr<CharacterRenderer>& renderer = built->GetCharacterRenderer())
            renderer->SetMaterial(m_SilhouetteMaterial);
    const Handle<SceneObject> object = built->GetSceneObject();
    const Handle<Transform> transform = object->GetTransform();
    // Parenting comes first, because the zero position and identity rotation below are relative to
    // the node. The local scale is left as built.
    transform->SetParent(GetMonsterTransform(mountType), KeepPose::Local);
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    // Applied to the children as well, so that the whole model is on the stage's layer.
    SetLayerRecursively(transform, GetSceneObject()->Layer());
    // Comes after the material, pose and layer, so a model that was built inactive first appears
    // in its finished state.
    object->SetActive(true);
    if (isOptionMonster)
        object->AddComponent<OptionMonsterHeightCanceler>();
}

void MonsterDictionarySceneController::RemoveCharacters() {
    if (m_MonsterLoading)
        m_MonsterLoading->Cancel();
    // Cleared at once and not left to the waiting routine, which then finds the load is not its
    // own and leaves the stage alone.
    m_MonsterLoading = nullptr;
    DestroyMonster();
}

void MonsterDictionarySceneController::DestroyMonster() {
    // Destroys the whole scene object, not just the character component. Clearing the handle lets
    // this be called again with nothing on the stage.
    if (m_Monster)
        Destroy(m_Monster->GetSceneObject());
    m_Monster = nullptr;
}

} // namespace Velk
