#pragma once

#include "data/GameEnums.h"
#include "engine/animation/Animator.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Velk {

class SimpleAnimationController;
struct PlayerSkillSlotModel;

/// The ring that shows where the player touches, and which way a flick skill went. A unit without skills has none.
class UIVirtualRightStick : public Component {
public:
    void Setup(std::span<const Ptr<PlayerSkillSlotModel>> slots);
    void SetupSkill(const PlayerSkillSlotModel& slot);

    void Show();
    void LongTouch() { SetLoop(true); }
    void Hide() { SetLoop(false); }
    /// Only the four flicks show anything.
    void InvokeSkill(ComboCommandType command);
    void Move(Vector2 point) { m_StickRoot->SetAnchoredPosition(point); }
    void Move(const Vector3& point) { Move(Vector2(point.x, point.y)); }

    /// From 0 for FlickForward to 4 for LongTap; -1 for what is no skill.
    static int CommandToIndex(ComboCommandType command);

private:
    VELK_REFLECT(UIVirtualRightStick);
    void WhenCreated() override;
    void SetLoop(bool loop);

    Handle<RectTransform> m_StickRoot;
    /// Forward, left, right, back.
    std::vector<Handle<SimpleAnimationController>> m_StickInvokeSkillAnimations;
    Handle<Animator> tapAnimation;

    bool hasSkill = false;
};

} // namespace Velk
