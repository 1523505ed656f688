#include "ingame/hud/UIOpmonMarker.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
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
    const Handle<Camera> camera = FindMainCamera();
    m_MainCameraTransform = camera ? camera->GetTransform() : nullptr;
}

void UIOpmonMarker::SetTarget(const Handle<Character>& target) {
    m_Target = target;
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
    if (!m_MainCameraTransform)
        if (const Handle<Camera> camera = FindMainCamera())
            m_MainCameraTransform = camera->GetTransform();
    const Handle<Transform> root = m_Target->Transforms()->State00();
    const Vector3 p = root ? root->Position() : m_Target->Component::GetTransform()->Position();
    const Vector3 c = m_MainCameraTransform ? m_MainCameraTransform->Position() : Vector3::Zero();
    const Vector3 f = m_MainCameraTransform ? m_MainCameraTransform->Forward() : Vector3::Forward();
    const bool inFront = Vector3::Dot(f, p - c) > 0;
    if (inFront) {
        m_Color.a = AlphaAt((p - c).SqrMagnitude());
        if (m_Marker)
            m_Marker->SetColor(m_Color);
        if (CameraManager::IsValid())
            m_RectTransform->SetAnchoredPosition(CameraManager::I()->WorldToUIScreenPosition_Scene(p));
    }
    // A companion waits out of sight until its skill brings it out; its marker waits with it.
    const bool drawn = inFront && m_Target->GetSceneObject()->IsActiveInHierarchy();
    if (m_Canvas && m_Canvas->IsEnabled() != drawn)
        m_Canvas->SetEnabled(drawn);
}

} // namespace Velk
