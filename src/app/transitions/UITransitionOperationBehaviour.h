#pragma once

#include "app/transitions/UITransitionOperation.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

/// An operation bound to an object.
class UITransitionOperationBehaviour : public Object {
public:
    void SetOperation(const UITransitionOperation& operation) { m_Operation = operation; }
    /// Binds, and remembers the property's present value as its base.
    void Initialize(SceneObject& target);
    /// `time` is on the clock of the whole animation.
    void Apply(float time);
    /// Puts the base value back.
    void SetDefault();
    /// From now on it neither reads nor writes.
    void SetDisable() { m_Disable = true; }

protected:
    virtual void OnInitialize(SceneObject& target) = 0;
    virtual float GetDefaultValue() const = 0;
    virtual void ApplyValue(float value) = 0;

private:
    UITransitionOperation m_Operation;
    float m_BaseValue = 0;
    bool m_Disable = false;
};

/// An animation bound to an object. Every operation is applied at every time, in order.
class UITransitionOperationBehaviourSet : public Object {
public:
    explicit UITransitionOperationBehaviourSet(std::span<const UITransitionOperation> operations);

    float Length() const { return m_Length; }
    void Initialize(SceneObject& target);
    void Apply(float time);
    void SetDefault();
    /// Runs once from start to end by the scaled frame time.
    Routine Play();

private:
    std::vector<Ptr<UITransitionOperationBehaviour>> m_Behaviours;
    float m_Length = 0;
};

} // namespace Velk
