/*
 * Turns a player's tap, flick or long tap into the command for the next skill of a combo. Skills
 * are sorted into one group per command type, and currentSlotIndex is the step within the group in
 * use. Command is the main entry: it applies a waiting change of tap skills, picks the skill,
 * checks its SP cost and counts the action. The step is shared by all groups, so a change of
 * command type starts again at 0.
 */
#include "actors/control/ActionSelector.h"

#include "actors/character/Character.h"
#include "actors/control/ControlLinks.h"
#include "actors/control/PlayerActionCommand.h"
#include "data/skills/PlayerSkillRecords.h"

namespace Velk {

ActionGroup ActionGroup::Create(const std::vector<Ptr<ISkillModel>>& skills, ComboCommandType commandType) {
    ActionGroup group;
    // Keeps the order of the input, which becomes the order of the combo steps. Null entries and
    // skills without a player status are dropped and leave no gap.
    for (const Ptr<ISkillModel>& skill : skills)
        if (skill && skill->PlayerSkillStatus() && skill->GetCommandType() == commandType)
            group.skills.push_back(skill);
    return group;
}

void ActionSelector::Initialize(std::vector<Ptr<ISkillModel>> taps, std::vector<Ptr<ISkillModel>> slots,
                                Handle<Character> owner) {
    character = std::move(owner);
    // Copied before the move below empties taps; later tap changes leave this default list alone.
    defaultTapSkills = taps;
    ApplyTapSkills(std::move(taps));
    skillSlots = std::move(slots);
    BuildFlickGroups();
    longAction = ActionGroup::Create(skillSlots, ComboCommandType::LongTap);
}

void ActionSelector::ChangeSkillSlots(std::vector<Ptr<ISkillModel>> slots) {
    skillSlots = std::move(slots);
    BuildFlickGroups();
}

void ActionSelector::ChangeTapSkill(std::vector<Ptr<ISkillModel>> skills, bool immediate) {
    // A change that is not immediate waits for a later Command, so a running combo keeps its
    // skills. A second one replaces the first.
    if (!immediate) {
        reservedTapSkills = std::move(skills);
        return;
    }
    // An immediate change also discards a waiting one, which would otherwise overwrite it later.
    reservedTapSkills.reset();
    ApplyTapSkills(std::move(skills));
    currentSlotIndex = 0;
}

void ActionSelector::ApplyTapSkills(std::vector<Ptr<ISkillModel>> skills) {
    tapSkills = std::move(skills);
    neutralAction = ActionGroup::Create(tapSkills, ComboCommandType::Tap);
}

void ActionSelector::BuildFlickGroups() {
    forwardAction = ActionGroup::Create(skillSlots, ComboCommandType::FlickForward);
    leftAction = ActionGroup::Create(skillSlots, ComboCommandType::FlickLeft);
    rightAction = ActionGroup::Create(skillSlots, ComboCommandType::FlickRight);
    backAction = ActionGroup::Create(skillSlots, ComboCommandType::FlickBack);
}

ComboCommandType ActionSelector::ActionTypeFromInput(InputType inputType, Vector2 direction) {
    switch (inputType) {
    case InputType::Tap:
        return ComboCommandType::Tap;
    case InputType::Flick:
    case InputType::LongFlick:
        return PlayerTouchInfo::FlickDirectionOf(direction);
    case InputType::LongTap:
        return ComboCommandType::LongTap;
    default:
        return ComboCommandType::None;
    }
}

const ActionGroup& ActionSelector::Group(ComboCommandType commandType) const {
    // Static because the function returns a reference, which must outlive the call.
    static const ActionGroup none;
    switch (commandType) {
    case ComboCommandType::Tap:
        return neutralAction;
    case ComboCommandType::FlickForward:
        return forwardAction;
    case ComboCommandType::FlickLeft:
        return leftAction;
    case ComboCommandType::FlickRight:
        return rightAction;
    case ComboCommandType::FlickBack:
        return backAction;
    case ComboCommandType::LongTap:
        return longAction;
    default:
        return none;
    }
}

bool ActionSelector::HasAction(ComboCommandType commandType) const {
    return Group(commandType).ExistsIndex(0);
}

bool ActionSelector::CanPay(const ISkillModel& skill) const {
    return character && CanPaySkillSp(*character, skill);
}

// Taps pass without a cost check. For the others only the first skill of the group is weighed,
// whatever step the combo is at, and an empty group gives false.
bool ActionSelector::CanUseAttackCommand(ComboCommandType commandType) const {
    if (commandType == ComboCommandType::Tap)
        return true;
    const Ptr<ISkillModel> first = Group(commandType).Get(0);
    return first && CanPay(*first);
}

Ptr<ISkillModel> ActionSelector::GetNextAction(ComboCommandType commandType, ComboCommandType previous) {
    if (commandType != previous)
        currentSlotIndex = 0;
    const ActionGroup& group = Group(commandType);
    Ptr<ISkillModel> skill = group.Get(currentSlotIndex);
    // Flicks and long taps wrap round, while taps do not. With two flick skills the steps run 0,
    // 1, then 2 finds nothing and returns to 0, leaving the index at 1. With three tap skills a
    // fourth tap in the same combo yields null.
    if (!skill && commandType != ComboCommandType::Tap) {
        currentSlotIndex = 0;
        skill = group.Get(0);
    }
    ++currentSlotIndex;
    return skill;
}

// Taps fall to the default and are not counted; GetActionCount accordingly answers 0 for them.
void ActionSelector::CountAction(ComboCommandType commandType) {
    switch (commandType) {
    case ComboCommandType::FlickForward:
        ++m_ForwardActionCount;
        break;
    case ComboCommandType::FlickBack:
        ++m_BackActionCount;
        break;
    case ComboCommandType::FlickLeft:
        ++m_LeftActionCount;
        break;
    case ComboCommandType::FlickRight:
        ++m_RightActionCount;
        break;
    case ComboCommandType::LongTap:
        ++m_LongActionCount;
        break;
    default:
        break;
    }
}

Ptr<PlayerActionCommand> ActionSelector::Command(ComboCommandType commandType, PlayerControllerEvent& failed,
                                                 bool lookToTarget, const std::function<void()>& onComplete) {
    const bool inAttack = character && character->CurrentSequenceType() == MotionKey::Attack;
    // Outside an attack no combo is in progress, so the step restarts and waiting tap skills can
    // be swapped in at once.
    if (!inAttack) {
        currentSlotIndex = 0;
        if (reservedTapSkills)
            ChangeTapSkill(*std::exchange(reservedTapSkills, std::nullopt), true);
    } else if (reservedTapSkills && currentSlotIndex == 0) {
        // During an attack the swap is made only at step 0, since replacing the list at step 2,
        // say, would break off the combo halfway. The exchange empties the reservation, so it is
        // applied once.
        ChangeTapSkill(*std::exchange(reservedTapSkills, std::nullopt), true);
    }
    // The former type is needed by GetNextAction to notice a change of command, and None is
    // remembered as well, so the next real command starts at step 0.
    const ComboCommandType previous = std::exchange(lastActionType, commandType);
    failed = PlayerControllerEvent::None;
    if (commandType == ComboCommandType::None) {
        currentSlotIndex = 0;
        return nullptr;
    }
    const Ptr<ISkillModel> skill = GetNextAction(commandType, previous);
    if (skill) {
        // SP is checked before counting, so a refused skill does not raise the action count.
        if (!CanPay(*skill)) {
            failed = PlayerControllerEvent::ShortOfSp;
            return nullptr;
        }
        CountAction(commandType);
        return Make<PlayerActionCommand>(skill, lookToTarget, false, 0, 0.0, onComplete, false);
    }
    // A null result is not always reported as a failure: a tap past the end of its combo leaves
    // failed at None, and a missing flick or long tap skill is reported only while mounted.
    if (commandType != ComboCommandType::Tap && character && IsMounted(*character))
        failed = PlayerControllerEvent::NoneExistsSkill;
    return nullptr;
}

int ActionSelector::GetActionCount(ComboCommandType commandType) const {
    switch (commandType) {
    case ComboCommandType::FlickForward:
        return m_ForwardActionCount;
    case ComboCommandType::FlickBack:
        return m_BackActionCount;
    case ComboCommandType::FlickLeft:
        return m_LeftActionCount;
    case ComboCommandType::FlickRight:
        return m_RightActionCount;
    case ComboCommandType::LongTap:
        return m_LongActionCount;
    default:
        return 0;
    }
}

void ActionSelector::ResetActionCount() {
    m_ForwardActionCount = m_BackActionCount = m_LeftActionCount = m_RightActionCount = m_LongActionCount = 0;
}

} // namespace Velk
