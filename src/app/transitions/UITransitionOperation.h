#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"

namespace Velk {

class UITransitionOperationBehaviour;
class UITransitionOperationBehaviourSet;

VELK_ENUM(UITransitionOperationType, TranslateX = 0, TranslateY = 1, Scale = 2, ScaleX = 3, ScaleY = 4,
          CanvasGroupAlpha = 5, RotateZ = 6);

/// One property of a UI object following a curve.
class UITransitionOperation {
public:
    static Ptr<UITransitionOperationBehaviour> CreateBehaviour(UITransitionOperationType type);
    Ptr<UITransitionOperationBehaviour> CreateBehaviour() const;

    UITransitionOperationType Type() const { return m_Type; }
    float StartTime() const { return m_StartTime; }
    float Length() const { return m_Length; }
    float EndTime() const { return m_StartTime + m_Length; }
    float ScaleFactor() const { return m_ScaleFactor; }
    /// Whether the value is added to the one that the property had when it was bound.
    bool Relative() const { return m_Relative; }
    /// Over 0 to 1. Its wrap settings decide what holds before the start and after the end.
    const Curve& GetCurve() const { return m_Curve; }

private:
    VELK_REFLECT(UITransitionOperation);

    UITransitionOperationType m_Type = UITransitionOperationType::TranslateX;
    float m_StartTime = 0;
    float m_Length = 0.2f;
    float m_ScaleFactor = 1;
    bool m_Relative = false;
    Curve m_Curve;
};

/// The operations of one animation.
class UITransitionOperationSet : public Asset {
public:
    Ptr<UITransitionOperationBehaviourSet> CreateBehaviourSet() const;

private:
    VELK_REFLECT(UITransitionOperationSet);

    std::vector<UITransitionOperation> m_Operations;
};

} // namespace Velk
