#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Velk {

class UIModelRenderer;

/// The limits of a model viewer's camera: its pitch, its yaw and its orthographic size.
struct UIModelRendererCameraControllerSetting {
    bool IsLimitAngleHorizontal = true;
    float AngleHorizontalMin = 0;
    float AngleHorizontalMax = 89.99f;
    bool IsLimitAngleVirtical = false;
    float AngleVirticalMin = 0;
    float AngleVirticalMax = 360;
    float ZoomMin = 0.5f;
    float ZoomMax = 1.2f;
};

/// The viewer settings of a screen's layout, by kind of model.
class UIModelRendererCameraControllerExtendSettings final : public Component {
public:
    /// None for a mount type past the array: the screen takes the defaults then.
    const UIModelRendererCameraControllerSetting* MountMonsterSetting(int32_t mountType) const;

    UIModelRendererCameraControllerSetting CharacterSetting;
    std::vector<UIModelRendererCameraControllerSetting> MountMonsterSettings;
    UIModelRendererCameraControllerSetting OptionMonsterSetting;

private:
    VELK_REFLECT(UIModelRendererCameraControllerExtendSettings);
};

/// Turns a renderer's camera around the model on show, keeping its distance, and zooms it. It does not follow a
/// model that replaces this one.
class UIModelRendererCameraController final : public Object {
public:
    UIModelRendererCameraController(Handle<UIModelRenderer> renderer, Handle<SceneObject> model,
                                    const UIModelRendererCameraControllerSetting* setting);

    /// Adds to the yaw and the pitch, each wrapped by `fmod` (which keeps the sign) and clamped where limited.
    void RotateAround(float addAngleV, float addAngleH);
    void SetPosition(float angleV, float angleH);
    /// Shrinks the orthographic size by `subSize`, within the zoom limits.
    void Zoom(float subSize);
    void Move(const Vector3& offset);
    Vector3 GetTargetPosition() const;

    float AngleVirtical() const { return m_AngleVirtical; }
    float AngleHorizontal() const { return m_AngleHorizontal; }
    const UIModelRendererCameraControllerSetting& Setting() const { return m_Setting; }

private:
    Handle<UIModelRenderer> m_ModelRenderer;
    Handle<SceneObject> m_Model;
    Vector3 m_StartCameraPosition;
    Vector3 m_StartModelPosition;
    Handle<Engine::Camera> m_Camera;
    Handle<Transform> m_CameraTransform;
    Handle<Transform> m_ModelTransform;
    UIModelRendererCameraControllerSetting m_Setting;
    Vector3 m_BasePosition;
    float m_AngleVirtical = 0;
    float m_AngleHorizontal = 0;
};

} // namespace Velk
