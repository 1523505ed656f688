#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class MultiLockon;

/// The aim images over every enemy that a multi-lock-on skill has locked. The images are made from a template as a
/// lock-on needs them, and kept: the pool grows to the largest lock-on count seen.
class UIMultiLockonMarker : public Component {
public:
    static constexpr int INITIAL_CAPACITY = 10;
    /// Degrees the shown aims turn about the view axis each frame.
    static constexpr float AIM_TURN_PER_FRAME = -2;

    /// Follows the locks of this lock-on, leaving the one registered before.
    void RegisterMultiLockon(const Ptr<MultiLockon>& multiLockon);
    /// Stops following the lock-on registered; its aims go with the next frame.
    void UnregisterMultiLockon(const Ptr<MultiLockon>& multiLockon);

    const std::vector<Handle<RectTransform>>& AimObjects() const { return m_AimObjList; }

private:
    VELK_REFLECT(UIMultiLockonMarker);
    void WhenCreated() override;
    void WhenDestroyed() override;
    void AfterFrameStep() override;
    void OnChangeLockedTarget();
    void ResetAims();
    void SetShown(bool shown);

    Handle<SceneObject> m_AimImageRoot;
    std::vector<Handle<RectTransform>> m_AimObjList;
    Ptr<MultiLockon> m_MultiLockon;
    Handle<Transform> m_MainCameraTrans;
    bool m_IsVisibleAimObj = false;
};

} // namespace Velk
