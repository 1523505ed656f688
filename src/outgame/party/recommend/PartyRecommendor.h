#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class ModelInfoGenerator;
class QuestEntranceRegulationChecker;
class SkillInfo;

/// Builds the strongest units from the candidates it is offered, and the skills of a unit's slots. It keeps nothing
/// between calls; make one for each request.
class PartyRecommendor final {
public:
    PartyRecommendor();
    ~PartyRecommendor();

    /// What a recommendation aims for: elements and mount types to leave out, the value to maximise (a
    /// `GenericSortType`; battle power by default) and the quest's entry regulations, alternatives of which one is to
    /// be met.
    struct Condition {
        std::vector<ElementalType> ignoreElements;
        std::vector<MountType> ignoreJobs;
        int32_t focusType = static_cast<int32_t>(GenericSortType::BattlePower);
        std::vector<Ptr<QuestEntranceRegulationModel>> QuestRegulations;

        /// Sorts by the focus, highest first, leaving out the ignored elements and mount types.
        SortConditionParameter ConvertToSortCondition() const;
        /// Sorts by the focus, highest first, leaving nothing out.
        SortConditionParameter ConvertToAccessorySortCondition() const;
    };

    /// One candidate unit and its value of the focus.
    struct PartyUnitCompareValueInfo {
        Ptr<UserPartyUnitModel> unit;
        float compareValue = 0;
    };

    /// The chosen skill of a slot.
    struct RecommendedFlickSkillInfo {
        Ptr<SkillInfo> skillInfo;
    };

    /// Fills `result` with three units built from the candidates, empty units where nothing was left. False when no
    /// character is left after filtering: without regulations `result` then holds three absent entries, with them it
    /// is empty. Without weapons or accessories (null) none are recommended.
    bool CreateRecommendUnits(const Condition& cond, const std::vector<Ptr<UserCharacterModel>>& userCharacters,
                              const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                              const std::vector<Ptr<UserOptionMonsterModel>>& userOptionMonsters,
                              const std::vector<Ptr<UserWeaponModel>>* userWeapons,
                              const std::vector<Ptr<UserAccessoryModel>>* userAccessories,
                              std::vector<Ptr<UserPartyUnitModel>>& result) const;
    /// Puts the recommended skill into each slot of the unit, or clears a slot for which none fits; unless overriding,
    /// only into the slots without a skill.
    void UpdateToRecommendedUnitSkills(const Ptr<UserPartyUnitModel>& targetUnit, bool isOverrideAlreadySet) const;
    /// The skills that the unit could put on that input and can pay for with its SP.
    std::vector<Ptr<SkillInfo>> GetRecommendableFlickSkill(const Ptr<UserPartyUnitModel>& unit,
                                                           ComboCommandType commandType) const;

private:
    struct Lists;
    using Candidates = std::vector<PartyUnitCompareValueInfo>;

    bool _CreateRecommendUnits(const Condition& cond, Lists& lists, std::vector<Ptr<UserPartyUnitModel>>& result) const;
    bool _CreateRecommendUnits(const Condition& cond, const QuestEntranceRegulationModel& regulation, Lists& lists,
                               std::vector<Ptr<UserPartyUnitModel>>& result) const;
    /// Sorts and filters what was offered; false when no character is left.
    bool PrepareLists(const Condition& cond, const QuestEntranceRegulationModel* regulation,
                      const std::vector<Ptr<UserCharacterModel>>& userCharacters,
                      const std::vector<Ptr<UserMountMonsterModel>>& userMountMonsters,
                      const std::vector<Ptr<UserOptionMonsterModel>>& userOptionMonsters,
                      const std::vector<Ptr<UserWeaponModel>>* userWeapons,
                      const std::vector<Ptr<UserAccessoryModel>>* userAccessories, Lists& lists) const;
    Candidates RegisterUserCharacter(const Condition& cond, const Lists& lists) const;
    void RegisterUserMountMonster(const Condition& cond, const Lists& lists, const UserCharacterModel& character,
                                  MountType mountType, WeaponType weaponType, Candidates& candidates) const;
    void RegisterUserWeapon(const Condition& cond, const Lists& lists, const UserCharacterModel& character,
                            const UserMountMonsterModel* mountMonster, WeaponType weaponType,
                            Candidates& candidates) const;
    static Ptr<UserPartyUnitModel> CreateCharaMoumonWeaponUnit(const UserCharacterModel& character,
                                                               const UserMountMonsterModel* mountMonster,
                                                               const UserWeaponModel* weapon);
    static void AddPartyUnitCompareValueInfoToList(const Condition& cond, const Ptr<UserPartyUnitModel>& unit,
                                                   Candidates& candidates);
    static float GetFocusTypeValue(int32_t focusType, const UserPartyUnitModel& unit);
    static int32_t CountEquips(const UserPartyUnitModel& unit);
    static Ptr<UserPartyUnitModel> CreateEmptyUnit(int32_t no);
    static void ResetUnit(UserPartyUnitModel& unit, int32_t no);
    /// The number, and every id the empty text.
    static void ResetUnitIds(UserPartyUnitModel& unit, int32_t no);
    /// Four empty slots, forward, left, right and back.
    static void ResetUnitSkillSlots(UserPartyUnitModel& unit);
    static SortConditionParameter ChangeValidSortCondForOpmon(SortConditionParameter condition);
    static SortConditionParameter ChangeValidSortCondForWeapon(SortConditionParameter condition);
    static SortConditionParameter ChangeValidSortCondForAccessory(SortConditionParameter condition);

    /// Gives the candidate the slot's number and its skills, and drops every other candidate that shares a character,
    /// weapon or mount monster with it.
    PartyUnitCompareValueInfo Pick(Candidates& candidates, size_t index, int32_t no) const;
    /// The first candidate, or an empty unit of that number when none is left.
    PartyUnitCompareValueInfo PickFirstOrEmpty(Candidates& candidates, int32_t no) const;
    /// The first candidate with which the party so far meets the checker; none when no candidate does.
    std::optional<PartyUnitCompareValueInfo> PickSatisfying(Candidates& candidates,
                                                            const std::vector<PartyUnitCompareValueInfo>& party,
                                                            QuestEntranceRegulationChecker& checker, int32_t no) const;
    /// Hands the first companions of the left and right lists and the first two accessories to the unit.
    static void GiveOptionMonstersAndAccessories(Lists& lists, UserPartyUnitModel& unit);
    std::optional<RecommendedFlickSkillInfo> GetRecommendedFlickSkill(const Ptr<UserPartyUnitModel>& unit,
                                                                      ComboCommandType commandType) const;

    std::unique_ptr<ModelInfoGenerator> m_ModelInfoGenerator;
};

} // namespace Velk
