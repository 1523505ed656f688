/*
 * Plays the touch ring and the arrow animation of a flick. Setup finds out whether the unit has a
 * usable skill, and hasSkill then gates the ring in Show and SetLoop. InvokeSkill picks the arrow
 * by the command's index.
 */
#include "app/input/sticks/UIVirtualRightStick.h"

#include "app/animation/SimpleAnimationController.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

VELK_REGISTER(UIVirtualRightStick) {
    VELK_FIELDS(m_StickRoot, m_StickInvokeSkillAnimations, tapAnimation);
}

void UIVirtualRightStick::WhenCreated() {
    for (const Handle<SimpleAnimationController>& animation : m_StickInvokeSkillAnimations)
        animation->GetSceneObject()->SetActive(false);
}

int UIVirtualRightStick::CommandToIndex(ComboCommandType command) {
    using enum ComboCommandType;
    // Relies on the enum values from FlickForward to LongTap being consecutive, since the distance
    // is used as a list index.
    return command >= FlickForward && command <= LongTap ? static_cast<int>(command) - static_cast<int>(FlickForward)
                                                         : -1;
}

void UIVirtualRightStick::Setup(std::span<const Ptr<PlayerSkillSlotModel>> slots) {
    hasSkill = false;
    for (const Ptr<PlayerSkillSlotModel>& slot : slots)
        SetupSkill(*slot);
}

void UIVirtualRightStick::SetupSkill(const PlayerSkillSlotModel& slot) {
    // This can only turn the flag on, so Setup clears it before going through the slots.
    hasSkill = hasSkill || (CommandToIndex(slot.CommandType) >= 0 && slot.SkillId > 0);
}

void UIVirtualRightStick::Show() {
    if (hasSkill)
        tapAnimation->Play("Common_eff_tap");
}

void UIVirtualRightStick::SetLoop(bool loop) {
    if (hasSkill)
        tapAnimation->SetFlag("loop", loop);
}

void UIVirtualRightStick::InvokeSkill(ComboCommandType command) {
    constexpr float OWN_FADE_TIME = -1;
    const int index = CommandToIndex(command);
    // LongTap has index 4 but no arrow, so it must stop before the lookup, where at() throws for
    // an index beyond the list.
    if (index < 0 || command == ComboCommandType::LongTap)
        return;
    const Handle<SimpleAnimationController> animation =
        m_StickInvokeSkillAnimations.at(static_cast<std::size_t>(index));
    const Handle<SceneObject> object = animation->GetSceneObject();
    object->SetActive(true);
    Show();
    // The arrow is active only while it plays; the callback holds its own handle and switches it
    // off again.
    animation->Play("invoke", OWN_FADE_TIME, 1, {object, [object] { object->SetActive(false); }});
}

} // namespace Velk
