/*
 * Puts a turning aim image on each locked enemy in front of the camera. Registering a lock-on
 * subscribes to its changes and enlarges the pool of images; a change of locks then shows or hides
 * the whole marker. Each frame step pairs image i with locked enemy i and places, turns or hides
 * it.
 */
#include "ingame/statuswindows/UIMultiLockonMarker.h"

#include "actors/character/Character.h"
#include "actors/skills/MultiLockon.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIMultiLockonMarker) {
    VELK_FIELDS(m_AimImageRoot);
}

void UIMultiLockonMarker::WhenCreated() {
    m_AimObjList.reserve(INITIAL_CAPACITY);
    SetShown(false);
}

void UIMultiLockonMarker::WhenDestroyed() {
    if (m_MultiLockon)
        m_MultiLockon->onChangeLockedTarget.RemoveAll(this);
}

void UIMultiLockonMarker::RegisterMultiLockon(const Ptr<MultiLockon>& multiLockon) {
    // The old subscription goes first, because the field that leads to it is overwritten below. A
    // null lock-on therefore amounts to unregistering.
    UnregisterMultiLockon(m_MultiLockon);
    if (!multiLockon)
        return;
    m_MultiLockon = multiLockon;
    multiLockon->onChangeLockedTarget.Add(this, &UIMultiLockonMarker::OnChangeLockedTarget);
    const Handle<Camera> camera = FindMainCamera();
    m_MainCameraTrans = camera ? camera->GetTransform() : nullptr;
    if (!m_AimImageRoot)
        return;
    // Adds just the shortfall: a pool of 3 and a limit of 5 makes two more images, and a later
    // limit of 4 makes none. Surplus images stay hidden, as no locked enemy has their index.
    while (static_cast<int>(m_AimObjList.size()) < multiLockon->MaxLockonNum) {
        const Handle<SceneObject> aim = Instantiate(m_AimImageRoot, GetTransform());
        aim->SetActive(false);
        m_AimObjList.push_back(RectTransform::Of(*aim));
    }
}

// The argument is ignored: whichever lock-on is registered is dropped.
void UIMultiLockonMarker::UnregisterMultiLockon(const Ptr<MultiLockon>& /*multiLockon*/) {
    if (!m_MultiLockon)
        return;
    m_MultiLockon->onChangeLockedTarget.RemoveAll(this);
    m_MultiLockon = nullptr;
}

void UIMultiLockonMarker::OnChangeLockedTarget() {
    if (m_MultiLockon && m_MultiLockon->HasLockedEnemy()) {
        // Records that images may be showing, so that ResetAims goes through the pool once and
        // returns early after that.
        m_IsVisibleAimObj = true;
        SetShown(true);
        return;
    }
    ResetAims();
    SetShown(false);
}

void UIMultiLockonMarker::ResetAims() {
    if (!m_IsVisibleAimObj)
        return;
    for (const Handle<RectTransform>& aim : m_AimObjList)
        if (aim)
            aim->GetSceneObject()->SetActive(false);
    m_IsVisibleAimObj = false;
}

void UIMultiLockonMarker::SetShown(bool shown) {
    if (GetSceneObject()->IsActiveSelf() != shown)
        GetSceneObject()->SetActive(shown);
}

void UIMultiLockonMarker::AfterFrameStep() {
    if (!m_MultiLockon) {
        ResetAims();
        SetShown(false);
        return;
    }
    const Vector3 forward = m_MainCameraTrans ? m_MainCameraTrans->Forward() : Vector3::Forward();
    const Vector3 camera = m_MainCameraTrans ? m_MainCameraTrans->Position() : Vector3::Zero();
    const std::vector<Handle<Character>>& locked = m_MultiLockon->GetLockonList();
    for (std::size_t i = 0; i < m_AimObjList.size(); ++i) {
        const Handle<RectTransform>& aim = m_AimObjList[i];
        if (!aim)
            continue;
        const Handle<SceneObject>& object = aim->GetSceneObject();
        const Handle<Character> enemy = i < locked.size() ? locked[i] : Handle<Character>();
        const Vector3 p = enemy ? enemy->Component::GetTransform()->Position() : Vector3::Zero();
        // Compares directions on the ground plane, so height plays no part. With the camera at the
        // origin looking along +z, an enemy at z 5 gives 5 and is shown; one at z -5, or exactly
        // level with the camera at 0, is hidden.
        if (!enemy || forward.x * (p.x - camera.x) + forward.z * (p.z - camera.z) <= 0) {
            if (object->IsActiveSelf())
                object->SetActive(false);
            continue;
        }
        // An image coming back starts upright instead of at the angle it was hidden with.
        if (!object->IsActiveSelf()) {
            object->SetActive(true);
            aim->SetLocalRotation(Quaternion::Identity());
        }
        if (CameraManager::IsValid())
            aim->SetAnchoredPosition(
                CameraManager::I()->WorldToUIScreenPosition_Scene(enemy->GetBulletTargetPosition()));
        // The turn goes by frames, not time: -2 degrees takes 180 frames for a full circle, 3
        // seconds at 60 frames per second and 6 at 30.
        aim->Rotate({0, 0, AIM_TURN_PER_FRAME});
    }
}

} // namespace Velk
