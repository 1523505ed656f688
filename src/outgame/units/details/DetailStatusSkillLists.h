#pragma once

#include "app/widgets/scrolling/ScrollViewModel.h"
#include "data/RecordsFwd.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/lists/skills/PassiveSkillItems.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

// The skills of a detail as lists of frames: a mount monster's flick skills with a breeding's marks, or abilities with
// their level-up marks, each opening its detail on a tap.

namespace Velk {

class BreedingResultPlayerSkill;
struct PassiveSkillDetailPopSceneParam;
struct SkillDetailPopSceneParam;

/// A list of a detail's skills, which tells its view model when its entries or its selection change.
class DetailStatusSkillList : public Object,
                              public IListChangedEvent<DetailStatusSkillList>,
                              public ISelectableListModel<DetailStatusSkillList> {
public:
    int SelectedCount() const override { return m_SelectedCount; }
    int SelectLimitCount() const override { return m_SelectLimitCount; }
    void OnValueChanged() { onValueChanged.Invoke(Ptr<DetailStatusSkillList>(this)); }
    void OnListChanged() { onListChanged.Invoke(Ptr<DetailStatusSkillList>(this)); }

protected:
    int m_SelectedCount = 0;
    int m_SelectLimitCount = 0;
};

/// A mount monster's flick skills, with what a breeding made of them.
class DetailStatusMountMonsterSkillList final : public DetailStatusSkillList {
public:
    using OpenDetail = Action<Ptr<SkillDetailPopSceneParam>>;

    DetailStatusMountMonsterSkillList(std::vector<Ptr<MonsterPlayerSkillModel>> skills,
                                      std::vector<Ptr<BreedingResultPlayerSkill>> breedingResults, OpenDetail open);
    /// The one skill, at level 1.
    DetailStatusMountMonsterSkillList(const PlayerSkillModel& skill, OpenDetail open);

    /// The entries are these now.
    void UpdateList(std::vector<Ptr<MonsterPlayerSkillModel>> skills);

    std::vector<Ptr<MonsterPlayerSkillModel>> SkillList;
    std::vector<Ptr<BreedingResultPlayerSkill>> BreedingResultPlayerSkills;
    OpenDetail OpenSkillDetail;
};

/// Abilities, those whose ids are among `LevelUpPlayerSkills` marked as levelled up.
class DetailStatusPassiveSkillList final : public DetailStatusSkillList {
public:
    using OpenDetail = Action<Ptr<PassiveSkillDetailPopSceneParam>>;

    DetailStatusPassiveSkillList(std::vector<Ptr<PassiveSkillModel>> skills, std::vector<int32_t> levelUpPlayerSkills,
                                 OpenDetail open);
    /// The abilities that the monster's slots hold, in slot order.
    DetailStatusPassiveSkillList(const UserMountMonsterModel& monster, std::vector<int32_t> levelUpPlayerSkills,
                                 OpenDetail open);
    /// The weapon's abilities.
    DetailStatusPassiveSkillList(const UserWeaponModel& weapon, OpenDetail open);

    std::vector<Ptr<PassiveSkillModel>> SkillList;
    std::vector<int32_t> LevelUpPlayerSkills;
    OpenDetail OpenPassiveSkillDetail;
};

/// One frame per entry of a detail's skill list, and their number.
class DetailStatusSkillListViewModel final : public ScrollViewModel<SkillFrameViewModel, DetailStatusSkillList> {
public:
    int32_t SkillCount() const { return m_SkillCount.Get(); }
    std::vector<Ptr<SkillFrameViewModel>> Frames() const { return m_ScrollItem.ToArray(); }

protected:
    std::vector<Ptr<SkillFrameViewModel>> CreateList(const Ptr<DetailStatusSkillList>& list) override;

private:
    VELK_REFLECT(DetailStatusSkillListViewModel);

    std::vector<Ptr<SkillFrameViewModel>> FramesOf(const DetailStatusMountMonsterSkillList& list);
    std::vector<Ptr<SkillFrameViewModel>> FramesOf(const DetailStatusPassiveSkillList& list) const;

    Property<int32_t> m_SkillCount{this, "SkillCount"};
};

/// A mount monster's skill that a breeding may pass on, as the inheritance chooses among them.
class InheritSkillItem final : public MonsterPlayerSkillItem {
public:
    explicit InheritSkillItem(const MonsterPlayerSkillModel& entry) : MonsterPlayerSkillItem(entry) {}

    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    bool CanSelect() const { return m_CanSelect; }
    void SetCanSelect(bool canSelect);
    /// The other parent's entry of the same skill, which this one is weighed against.
    Ptr<InheritSkillItem> CompareTarget() const { return m_CompareTarget.Pin(); }
    void SetCompareTarget(const Ptr<InheritSkillItem>& target);
    /// Not the better of the two, or not selectable.
    bool UnAvailable() const { return !IsSperiority || !m_CanSelect; }

    bool LevelUpTarget = false;
    bool IsSperiority = false;
    Breeding::Location LocationPosition = Breeding::Location::Left;

    Action<bool> OnChangeSelected;
    Action<Ptr<InheritSkillItem>> OnChangeCanSelect;

private:
    bool m_Selected = false;
    bool m_CanSelect = false;
    // Two entries may name each other.
    Weak<InheritSkillItem> m_CompareTarget;
};

} // namespace Velk
