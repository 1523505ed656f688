/*
 * Turns a behaviour's computed property into the main camera's pose, with an optional timed blend
 * on the way. Execute runs in a fixed order: OnExecute fills the property, StepBlend overwrites it
 * with the mixed values, and WriteToCamera copies it out. The blend reads and writes the same
 * property object that the behaviour and any operator hold, so whether its ends are copies or
 * shared objects decides what it blends between.
 */
#include "presentation/camera/CameraBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/CameraSettings.h"

namespace Velk {

namespace {

Ptr<CameraProperty> PropertyOf(const Handle<Camera>& camera) {
    if (!camera)
        return Make<CameraProperty>();
    const Handle<Transform>& transform = camera->GetTransform();
    return Make<CameraProperty>(transform->Position(), transform->Rotation(), camera->fieldOfView);
}

} // namespace

CameraBehaviourBase::CameraBehaviourBase(Ptr<CameraParameter> parameter, bool isOperated)
    : m_Parameter(std::move(parameter)), m_Property(PropertyOf(m_Parameter->camera)), m_IsOperated(isOperated) {}

void CameraBehaviourBase::Execute() {
    OnExecute();
    if (m_Blend && !StepBlend())
        m_Blend.reset();
    if (!m_HasReflected)
        WriteToCamera();
    m_HasReflected = false;
}

void CameraBehaviourBase::StartBlend(const Ptr<CameraProperty>& previous, float duration, const Curve* curve) {
    if (duration < 0) {
        m_Blend.reset();
        return;
    }
    Blend blend;
    // When a behaviour blends from its own property, the start must be a copy: StepBlend writes
    // into that property and would move the start along with it.
    blend.start = previous == m_Property ? previous->Clone() : previous;
    blend.duration = duration;
    if (curve) {
        blend.curve = *curve;
        blend.hasCurve = true;
    }
    m_Blend = std::move(blend);
}

void CameraBehaviourBase::RemoveBlend() {
    m_Blend.reset();
}

void CameraBehaviourBase::FinishBlend() {
    // The destination is null until the first StepBlend, hence the test of `started`.
    if (m_Blend && m_Blend->started && m_Blend->destination != m_Property) {
        m_Property->position = m_Blend->destination->position;
        m_Property->rotation = m_Blend->destination->rotation;
        m_Property->fov = m_Blend->destination->fov;
    }
    RemoveBlend();
}

void CameraBehaviourBase::ReflectImmediate() {
    RemoveBlend();
    WriteToCamera();
    m_HasReflected = true;
}

void CameraBehaviourBase::WriteToCamera() const {
    const Handle<Camera>& camera = m_Parameter->camera;
    if (!camera)
        return;
    camera->GetTransform()->SetPositionAndRotation(m_Property->position, m_Property->rotation);
    camera->fieldOfView = m_Property->fov;
}

bool CameraBehaviourBase::StepBlend() {
    Blend& blend = *m_Blend;
    const double now = Clock::Time();
    if (!blend.started) {
        blend.started = true;
        blend.startTime = now;
        blend.endTime = now + blend.duration;
        if (!blend.hasCurve && m_Parameter->CommonSetting)
            blend.curve = m_Parameter->CommonSetting->EaseInOutCurve;
        // Nothing recomputes an operated property each frame, so its goal is copied before the
        // blend overwrites it. Other behaviours share the property itself, which OnExecute
        // refreshes before each step, so the blend follows a moving goal.
        blend.destination = m_IsOperated ? m_Property->Clone() : m_Property;
    }
    // This comes before the division below, so a duration of 0 ends here on its first step.
    if (now >= blend.endTime) {
        if (blend.destination != m_Property) {
            m_Property->position = blend.destination->position;
            m_Property->rotation = blend.destination->rotation;
            m_Property->fov = blend.destination->fov;
        }
        return false;
    }
    // Begun at 10 s with a duration of 2, the blend has t = 0.25 at 10.5 s; without a curve that
    // is also the weight.
    const float t = static_cast<float>((now - blend.startTime) / blend.duration);
    const float a = Math::Clamp01(blend.curve.IsEmpty() ? t : blend.curve.Evaluate(t));
    const CameraProperty& from = *blend.start;
    const CameraProperty& to = *blend.destination;
    const Vector3 position = from.position + (to.position - from.position) * a;
    const Quaternion rotation = Quaternion::Slerp(from.rotation, to.rotation, a);
    const float fov = Math::Lerp(from.fov, to.fov, a);
    m_Property->position = position;
    m_Property->rotation = rotation;
    m_Property->fov = fov;
    blend.progress = t;
    return true;
}

void OperatingCamera::Enter() {
    m_Parameter->cameraTransform.target = nullptr;
    m_Parameter->cameraTransform.targetCharacter = nullptr;
}

void FarmFollowCamera::SetParam(Vector3 localPos, Vector3 localEularAngle) {
    const Handle<SceneObject> node = SceneObject::Create("cameraNode");
    m_CameraNode = node->GetTransform();
    m_CameraNode->SetParent(m_Parameter->cameraTransform.target, KeepPose::Local);
    m_CameraNode->SetLocalPosition(localPos);
    m_CameraNode->SetLocalEulerAngles(localEularAngle);
}

void FarmFollowCamera::OnExecute() {
    if (!m_CameraNode)
        return;
    m_Property->position = m_CameraNode->Position();
    m_Property->rotation = m_CameraNode->Rotation();
    m_Property->fov = FIELD_OF_VIEW;
}

void FarmFollowCamera::Exit() {
    // The node hangs under the followed transform, not under the camera, so it would stay in the
    // scene after a switch.
    if (m_CameraNode)
        Destroy(m_CameraNode->GetSceneObject());
    m_CameraNode = nullptr;
}

} // namespace Velk
