/*
 * Turns each operation type into a behaviour object that reads and writes one property of a scene
 * object. A set asks every operation for its behaviour, which arrives already carrying that
 * operation's settings. Binding comes afterwards through Initialize, and the getters and setters
 * here rely on the handle that OnInitialize stores.
 */
#include "app/transitions/UITransitionOperation.h"

#include "app/transitions/UITransitionOperationBehaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {
namespace {

// Shared by the behaviours that move or turn a rectangle. The handle is null until OnInitialize
// has run, so no value may be read or applied before that.
class RectBehaviour : public UITransitionOperationBehaviour {
protected:
    void OnInitialize(SceneObject& target) override { m_Transform = RectTransform::Of(target); }

    Handle<RectTransform> m_Transform;
};

class UITransitionTranslateX final : public RectBehaviour {
    float GetDefaultValue() const override { return m_Transform->AnchoredPosition().x; }
    // The current y is written back with the new x, so a TranslateY operation in the same set can
    // drive y on its own.
    void ApplyValue(float x) override { m_Transform->SetAnchoredPosition({x, m_Transform->AnchoredPosition().y}); }
};

class UITransitionTranslateY final : public RectBehaviour {
    float GetDefaultValue() const override { return m_Transform->AnchoredPosition().y; }
    void ApplyValue(float y) override { m_Transform->SetAnchoredPosition({m_Transform->AnchoredPosition().x, y}); }
};

class UITransitionRotateZ final : public RectBehaviour {
    float GetDefaultValue() const override { return m_Transform->LocalEulerAngles().z; }
    // The x and y angles are written as 0, so a tilt about those axes does not outlast the first
    // apply.
    void ApplyValue(float degrees) override { m_Transform->SetLocalEulerAngles({0, 0, degrees}); }
};

class UITransitionScale final : public UITransitionOperationBehaviour {
public:
    explicit UITransitionScale(bool x = true, bool y = true) : m_X(x), m_Y(y) {}

private:
    // The object is kept rather than its transform, which is replaced when it first needs a rectangle.
    void OnInitialize(SceneObject& target) override { m_Target = &target; }

    float GetDefaultValue() const override {
        const Vector3 scale = m_Target->GetTransform()->LocalScale();
        // Only ScaleY takes y as its base. Scale drives both axes from one number and reads x for
        // it: at (2, 3), ScaleY remembers 3, while Scale and ScaleX remember 2.
        return m_Y && !m_X ? scale.y : scale.x;
    }

    void ApplyValue(float value) override {
        const Vector3 scale = m_Target->GetTransform()->LocalScale();
        m_Target->GetTransform()->SetLocalScale({m_X ? value : scale.x, m_Y ? value : scale.y, scale.z});
    }

    Handle<SceneObject> m_Target;
    bool m_X;
    bool m_Y;
};

class UITransitionCanvasGroupAlpha final : public UITransitionOperationBehaviour {
    void OnInitialize(SceneObject& target) override {
        m_CanvasGroup = target.GetComponent<CanvasGroup>();
        if (!m_CanvasGroup) {
            // Without a group the handle stays null. Disabling here makes the base class skip
            // GetDefaultValue and every later ApplyValue, which would dereference it.
            SetDisable();
        }
    }
    float GetDefaultValue() const override { return m_CanvasGroup->Alpha(); }
    void ApplyValue(float alpha) override { m_CanvasGroup->SetAlpha(alpha); }

    Handle<CanvasGroup> m_CanvasGroup;
};

} // namespace

VELK_REGISTER(UITransitionOperation) {
    VELK_FIELDS(m_Type, m_StartTime, m_Length, m_ScaleFactor, m_Relative, m_Curve);
}

VELK_REGISTER(UITransitionOperationSet) {
    VELK_FIELDS(m_Operations);
}

Ptr<UITransitionOperationBehaviour> UITransitionOperation::CreateBehaviour(UITransitionOperationType type) {
    switch (type) {
    case UITransitionOperationType::TranslateY:
        return Make<UITransitionTranslateY>();
    case UITransitionOperationType::Scale:
        return Make<UITransitionScale>();
    case UITransitionOperationType::ScaleX:
        return Make<UITransitionScale>(true, false);
    case UITransitionOperationType::ScaleY:
        return Make<UITransitionScale>(false, true);
    case UITransitionOperationType::CanvasGroupAlpha:
        return Make<UITransitionCanvasGroupAlpha>();
    case UITransitionOperationType::RotateZ:
        return Make<UITransitionRotateZ>();
    // TranslateX has no case of its own and arrives here, as does any value outside the enum.
    default:
        return Make<UITransitionTranslateX>();
    }
}

Ptr<UITransitionOperationBehaviour> UITransitionOperation::CreateBehaviour() const {
    const auto behaviour = CreateBehaviour(m_Type);
    behaviour->SetOperation(*this);
    return behaviour;
}

Ptr<UITransitionOperationBehaviourSet> UITransitionOperationSet::CreateBehaviourSet() const {
    return Make<UITransitionOperationBehaviourSet>(m_Operations);
}

} // namespace Velk
