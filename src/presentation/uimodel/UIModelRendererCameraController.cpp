/*
 * Orbits a renderer's camera around a model, using two stored angles in degrees: "Virtical" is the
 * yaw about the y axis and "Horizontal" the pitch about x. The constructor records where camera
 * and model start, and the target point is worked out from those on every move. RotateAround and
 * Move both end in SetPosition, which places the camera and turns it to the target, while Zoom
 * changes only the orthographic size.
 */
#include "presentation/uimodel/UIModelRendererCameraController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

VELK_REGISTER(UIModelRendererCameraControllerSetting) {
    VELK_FIELDS(IsLimitAngleHorizontal, AngleHorizontalMin, AngleHorizontalMax, IsLimitAngleVirtical, AngleVirticalMin,
                AngleVirticalMax, ZoomMin, ZoomMax);
}

VELK_REGISTER(UIModelRendererCameraControllerExtendSettings) {
    VELK_FIELDS(CharacterSetting, MountMonsterSettings, OptionMonsterSetting);
}

namespace {

/// The start size of the orthographic camera, between the zoom limits.
constexpr float START_ZOOM_RATE = 0.7f;

} // namespace

const UIModelRendererCameraControllerSetting* UIModelRendererCameraControllerExtendSettings::MountMonsterSetting(
    int32_t mountType) const {
    // The sign is tested before the cast, which would turn a negative type into a huge index.
    if (mountType < 0 || static_cast<std::size_t>(mountType) >= MountMonsterSettings.size())
        return nullptr;
    return &MountMonsterSettings[static_cast<std::size_t>(mountType)];
}

// The renderer, its camera and the model must exist, as they are used unchecked. A null setting
// keeps the defaults, which give a start size of (0.5 + 1.2) * 0.7 = 1.19.
UIModelRendererCameraController::UIModelRendererCameraController(Handle<UIModelRenderer> renderer,
                                                                 Handle<SceneObject> model,
                                                                 const UIModelRendererCameraControllerSetting* setting)
    : m_ModelRenderer(std::move(renderer)), m_Model(std::move(model)) {
    m_Camera = m_ModelRenderer->GetCamera();
    m_CameraTransform = m_Camera->GetTransform();
    m_ModelTransform = m_Model->GetTransform();
    m_StartCameraPosition = m_CameraTransform->Position();
    m_StartModelPosition = m_ModelTransform->Position();
    if (setting)
        m_Setting = *setting;
    const Vector3 euler = m_CameraTransform->Rotation().EulerAngles();
    m_AngleVirtical = euler.y;
    m_AngleHorizontal = euler.x;
    m_Camera->orthographicSize = (m_Setting.ZoomMin + m_Setting.ZoomMax) * START_ZOOM_RATE;
}

// Shifts the camera's start x and y by how far the model point has moved since the start, and
// takes z from the point itself. With the camera starting at x 2 and the model moved from x 2 to
// 3, the target x is 2 - (2 - 3) = 3. A character's height node replaces its root only when it
// sits above its parent.
Vector3 UIModelRendererCameraController::GetTargetPosition() const {
    Vector3 point = m_ModelTransform->Position();
    if (const Handle<Character> character = m_Model->GetComponent<Character>())
        if (const Ptr<CharacterTransform> nodes = character->Transforms())
            if (const Handle<Transform> height = nodes->Height(); height && height->LocalPosition().y > 0)
                point = height->Position();
    return {m_StartCameraPosition.x - (m_StartModelPosition.x - point.x) + m_BasePosition.x,
            m_StartCameraPosition.y - (m_StartModelPosition.y - point.y) + m_BasePosition.y,
            point.z + m_BasePosition.z};
}

// Wrapping comes before clamping: with limits of 0 to 360, a yaw of 355 plus 10 becomes 5 instead
// of sticking at 360. A pitch of 80 plus 20 stops at the default 89.99, short of looking straight
// down.
void UIModelRendererCameraController::RotateAround(float addAngleV, float addAngleH) {
    float angleV = std::fmod(m_AngleVirtical + addAngleV, 360.0f);
    if (m_Setting.IsLimitAngleVirtical)
        angleV = std::clamp(angleV, m_Setting.AngleVirticalMin, m_Setting.AngleVirticalMax);
    float angleH = std::fmod(m_AngleHorizontal + addAngleH, 360.0f);
    if (m_Setting.IsLimitAngleHorizontal)
        angleH = std::clamp(angleH, m_Setting.AngleHorizontalMin, m_Setting.AngleHorizontalMax);
    SetPosition(angleV, angleH);
}

// Applies no limits; RotateAround clamps before calling.
void UIModelRendererCameraController::SetPosition(float angleV, float angleH) {
    const Vector3 target = GetTargetPosition();
    m_AngleVirtical = angleV;
    m_AngleHorizontal = angleH;
    // Has to be measured before the camera is moved below.
    const float distance = Vector3::Distance(m_CameraTransform->Position(), target);
    const float v = angleV * Math::DEG_TO_RAD;
    const float h = angleH * Math::DEG_TO_RAD;
    // This vector is exactly as long as the distance. At yaw 0 and pitch 0 with distance 5 it is
    // (0, 0, -5); at yaw 90 it is (5, 0, 0).
    const Vector3 offset(std::cos(h) * std::sin(v) * distance, std::sin(h) * distance,
                         -std::cos(h) * std::cos(v) * distance);
    m_CameraTransform->SetPosition(target + offset);
    m_CameraTransform->LookAt(target);
}

void UIModelRendererCameraController::Zoom(float subSize) {
    m_Camera->orthographicSize = std::clamp(m_Camera->orthographicSize - subSize, m_Setting.ZoomMin, m_Setting.ZoomMax);
}

void UIModelRendererCameraController::Move(const Vector3& offset) {
    m_BasePosition += offset;
    // A turn by zero puts the camera in place around the shifted target.
    RotateAround(0, 0);
}

} // namespace Velk
