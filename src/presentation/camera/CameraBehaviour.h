#pragma once

#include "presentation/camera/CameraParameter.h"

namespace Velk {

VELK_ENUM(CameraBehaviourType, Follow = 0, Town = 1, Rail = 2, Operating = 3, Animation = 4, FarmFollow = 5, Num = 6);

/// One way of driving the main camera: each frame it computes a property, which the manager writes to the camera.
class CameraBehaviourBase : public Object {
public:
    /// Physics layers 10, 11 and 24, which keep the camera in front of them.
    static constexpr int BLOCKING_LAYER_MASK = 16780288;

    explicit CameraBehaviourBase(Ptr<CameraParameter> parameter, bool isOperated = false);

    virtual void Enter() {}
    virtual void OnExecute() {}
    virtual void Exit() {}

    /// Computes, advances a blend, and writes the property unless it was written already this frame.
    void Execute();
    /// From `previous` to this behaviour's own property; a negative duration removes the blend.
    void StartBlend(const Ptr<CameraProperty>& previous, float duration, const Curve* curve);
    void RemoveBlend();
    /// Ends a running blend where it would have ended: an operated behaviour's property, which the blend overwrites
    /// on its way, takes back the values that it was blending to.
    void FinishBlend();
    /// Writes the property to the camera now, and keeps the next Execute from writing again.
    void ReflectImmediate();

    const Ptr<CameraProperty>& Property() const { return m_Property; }
    bool IsOperated() const { return m_IsOperated; }
    /// The blend's progress, or -1 without one.
    float BlendingRate() const { return m_Blend ? m_Blend->progress : -1; }
    Ptr<CameraProperty> BlendDestProp() const { return m_Blend ? m_Blend->destination : nullptr; }

protected:
    void WriteToCamera() const;

    Ptr<CameraParameter> m_Parameter;
    Ptr<CameraProperty> m_Property;
    bool m_IsOperated = false;
    bool m_HasReflected = false;

private:
    struct Blend {
        Ptr<CameraProperty> start;
        Ptr<CameraProperty> destination;
        float duration = 0;
        Curve curve;
        bool hasCurve = false;
        bool started = false;
        double startTime = 0;
        double endTime = 0;
        float progress = 0;
    };

    /// False once the blend has reached its end.
    bool StepBlend();

    std::optional<Blend> m_Blend;
};

/// A camera whose pose is set from outside through a `CameraOperator`.
class OperatingCamera final : public CameraBehaviourBase {
public:
    explicit OperatingCamera(Ptr<CameraParameter> parameter) : CameraBehaviourBase(std::move(parameter), true) {}
    void Enter() override;
};

/// A handle on one behaviour's property.
class CameraOperator final : public Object {
public:
    explicit CameraOperator(Ptr<CameraBehaviourBase> behaviour) : m_Behaviour(std::move(behaviour)) {}

    void SetPosition(Vector3 position) { m_Behaviour->Property()->position = position; }
    void SetRotation(Quaternion rotation) { m_Behaviour->Property()->rotation = rotation; }
    void SetFov(float fov) { m_Behaviour->Property()->fov = fov; }
    /// Ends any blend and writes the property to the camera at once.
    void ApplyImmediate() { m_Behaviour->ReflectImmediate(); }
    const Ptr<CameraProperty>& Property() const { return m_Behaviour->Property(); }

private:
    Ptr<CameraBehaviourBase> m_Behaviour;
};

/// Views a farm character from a fixed point carried by it: the camera node under the followed transform.
class FarmFollowCamera final : public CameraBehaviourBase {
public:
    static constexpr float FIELD_OF_VIEW = 45;

    using CameraBehaviourBase::CameraBehaviourBase;
    /// Places a new camera node under the followed transform, at that local position and those Euler angles.
    void SetParam(Vector3 localPos, Vector3 localEularAngle);
    /// The node's pose, once there is one.
    void OnExecute() override;
    /// Destroys the node.
    void Exit() override;

    const Handle<Transform>& CameraNode() const { return m_CameraNode; }

private:
    Handle<Transform> m_CameraNode;
};

} // namespace Velk
