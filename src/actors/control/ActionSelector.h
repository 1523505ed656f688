#pragma once

#include "actors/control/PlayerControlTypes.h"
#include "data/skills/ISkillModel.h"

namespace Velk {

class Character;
class PlayerActionCommand;

/// The skills of one command type, in their order.
struct ActionGroup {
    std::vector<Ptr<ISkillModel>> skills;

    /// Those of the skills that have a player skill status and the command type.
    static ActionGroup Create(const std::vector<Ptr<ISkillModel>>& skills, ComboCommandType commandType);
    bool ExistsIndex(int index) const { return index >= 0 && index < static_cast<int>(skills.size()); }
    /// None past the end.
    Ptr<ISkillModel> Get(int index) const { return ExistsIndex(index) ? skills[index] : nullptr; }
};

/// Decides which skill a tap or a flick plays: taps walk the unit's tap combo, and each flick direction and the long
/// tap cycle through their own group.
class ActionSelector {
public:
    void Initialize(std::vector<Ptr<ISkillModel>> tapSkills, std::vector<Ptr<ISkillModel>> skillSlots,
                    Handle<Character> character);
    /// Rebuilds the four flick groups; the long tap keeps its group.
    void ChangeSkillSlots(std::vector<Ptr<ISkillModel>> skillSlots);
    /// At once, or at the next request that starts a combo.
    void ChangeTapSkill(std::vector<Ptr<ISkillModel>> skills, bool immediate);
    void ResetTapSkill(bool immediate) { ChangeTapSkill(defaultTapSkills, immediate); }
    void ResetTapCombo() { currentSlotIndex = 0; }

    /// The command type of a gesture: taps, flicks by direction, the long tap; anything else none.
    static ComboCommandType ActionTypeFromInput(InputType inputType, Vector2 direction);
    bool HasAction(ComboCommandType commandType) const;
    bool CanUseAttackCommand(ComboCommandType commandType) const;
    /// The command for the next skill of the type, or none with `failed` saying why.
    Ptr<PlayerActionCommand> Command(ComboCommandType commandType, PlayerControllerEvent& failed, bool lookToTarget,
                                     const std::function<void()>& onComplete);

    const std::vector<Ptr<ISkillModel>>& CurrentSkillSlots() const { return skillSlots; }
    int GetActionCount(ComboCommandType commandType) const;
    void ResetActionCount();
    /// Counts one action of the type in the action record.
    void CountAction(ComboCommandType commandType);
    int CurrentSlotIndex() const { return currentSlotIndex; }
    const ActionGroup& Group(ComboCommandType commandType) const;

private:
    Ptr<ISkillModel> GetNextAction(ComboCommandType commandType, ComboCommandType previous);
    void ApplyTapSkills(std::vector<Ptr<ISkillModel>> skills);
    void BuildFlickGroups();
    bool CanPay(const ISkillModel& skill) const;

    Handle<Character> character;
    std::vector<Ptr<ISkillModel>> tapSkills;
    std::vector<Ptr<ISkillModel>> skillSlots;
    std::optional<std::vector<Ptr<ISkillModel>>> reservedTapSkills;
    std::vector<Ptr<ISkillModel>> defaultTapSkills;
    ComboCommandType lastActionType = ComboCommandType::None;
    int currentSlotIndex = 0;
    ActionGroup neutralAction;
    ActionGroup forwardAction;
    ActionGroup leftAction;
    ActionGroup rightAction;
    ActionGroup backAction;
    ActionGroup longAction;
    int m_ForwardActionCount = 0;
    int m_BackActionCount = 0;
    int m_LeftActionCount = 0;
    int m_RightActionCount = 0;
    int m_LongActionCount = 0;
};

} // namespace Velk
