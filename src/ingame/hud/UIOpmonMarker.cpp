/*
 * Keeps a UI marker over a companion by projecting its world position through the camera.
 * SetTarget switches the marker's object on or off; AfterFrameStep then decides whether the
 * position must be worked out again and whether the canvas draws. Place does the projection and
 * the fade.
 */
#include "ingame/hud/UIOpmonMarker.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIOpmonMarker) {
    VELK_FIELDS(m_Marker);
}

void UIOpmonMarker::WhenCreated() {
    m_RectTransform = RectTransform::Of(*GetSceneObject());
    m_Canvas = GetSceneObject()->GetComponent<Canvas>();
    if (const Handle<Transform> parent = GetTransform()->Parent())
        m_Parent = parent.As<RectTransform>();
    m_MainCamera = FindMainCamera();
}

void UIOpmonMarker::SetTarget(const Handle<Character>& target) {
    m_Target = target;
    // Forgetting the last point forces a placement on the next step, even if the new companion
    // stands exactly where the old one did.
    m_PlacedAt.reset();
    GetSceneObject()->SetActive(static_cast<bool>(target));
}

void UIOpmonMarker::AfterFrameStep() {
    // A companion that is gone takes its marker off the screen, free for the next one.
    if (!m_Target) {
        SetTarget(nullptr);
        return;
    }
    if (!m_Target->Transforms())
        return;
    if (!m_MainCamera)
        m_MainCamera = FindMainCamera();
    const Handle<Transform> root = m_Target->Transforms()->State00();
    const Vector3 point = root ? root->Position() : m_Target->Component::GetTransform()->Position();
    // With no camera this is true on each step, so the marker is placed every time.
    const bool isViewChanged = !m_MainCamera || m_View.HasChanged(*m_MainCamera);
    if (isViewChanged || m_PlacedAt != point) {
        m_PlacedAt = point;
        m_IsInFront = Place(point);
    }
    // A companion waits out of sight until its skill brings it out; its marker waits with it.
    const bool drawn = m_IsInFront && m_Target->GetSceneObject()->IsActiveInHierarchy();
    // The canvas is switched, not the object: an inactive object would make the manager hand this
    // marker to another companion.
    if (m_Canvas && m_Canvas->IsEnabled() != drawn)
        m_Canvas->SetEnabled(drawn);
}

bool UIOpmonMarker::Place(Vector3 point) {
    const Handle<Transform> eye = m_MainCamera ? m_MainCamera->GetTransform() : nullptr;
    const Vector3 c = eye ? eye->Position() : Vector3::Zero();
    const Vector3 f = eye ? eye->Forward() : Vector3::Forward();
    if (Vector3::Dot(f, point - c) <= 0)
        return false;
    // The distance stays squared, which saves a root: 4 units away gives 16, and (16 - 6) / 12.25
    // is an alpha of about 0.82.
    m_Color.a = AlphaAt((point - c).SqrMagnitude());
    if (m_Marker)
        m_Marker->SetColor(m_Color);
    if (CameraManager::IsValid())
        m_RectTransform->SetAnchoredPosition(CameraManager::I()->WorldToUIScreenPosition_Scene(point));
    return true;
}

} // namespace Velk
