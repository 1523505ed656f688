/*
 * Turns a detail's skills into clickable frames and keeps the selection state of inheritable
 * skills. A list model carries the entries, their marks and the callback that opens a detail;
 * CreateList picks the matching FramesOf by the list's concrete type. Each frame's click builds a
 * parameter object and hands it to that callback, so the view model itself opens no popup.
 * InheritSkillItem stands apart from this path and reports its changes through its own actions.
 */
#include "outgame/units/details/DetailStatusSkillLists.h"

#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopScene.h"

namespace Velk {

VELK_REGISTER(DetailStatusSkillListViewModel) {}

DetailStatusMountMonsterSkillList::DetailStatusMountMonsterSkillList(
    std::vector<Ptr<MonsterPlayerSkillModel>> skills, std::vector<Ptr<BreedingResultPlayerSkill>> breedingResults,
    OpenDetail open)
    : SkillList(std::move(skills)), BreedingResultPlayerSkills(std::move(breedingResults)),
      OpenSkillDetail(std::move(open)) {}

// The breeding results stay empty here, so the frame of this entry gets no breeding mark.
DetailStatusMountMonsterSkillList::DetailStatusMountMonsterSkillList(const PlayerSkillModel& skill, OpenDetail open)
    : OpenSkillDetail(std::move(open)) {
    const auto entry = Make<MonsterPlayerSkillModel>();
    entry->PlayerSkillId = skill.PlayerSkillId;
    entry->Level = 1;
    SkillList.push_back(entry);
}

// The entries are replaced before the event is raised, so listeners already see the new ones. The
// breeding results stay as they were and are matched by id against the new entries.
void DetailStatusMountMonsterSkillList::UpdateList(std::vector<Ptr<MonsterPlayerSkillModel>> skills) {
    SkillList = std::move(skills);
    OnListChanged();
}

DetailStatusPassiveSkillList::DetailStatusPassiveSkillList(std::vector<Ptr<PassiveSkillModel>> skills,
                                                           std::vector<int32_t> levelUpPlayerSkills, OpenDetail open)
    : SkillList(std::move(skills)), LevelUpPlayerSkills(std::move(levelUpPlayerSkills)),
      OpenPassiveSkillDetail(std::move(open)) {}

// Takes the abilities as they are at this moment; a later change of the monster's slots does not
// alter this list.
DetailStatusPassiveSkillList::DetailStatusPassiveSkillList(const UserMountMonsterModel& monster,
                                                           std::vector<int32_t> levelUpPlayerSkills, OpenDetail open)
    : DetailStatusPassiveSkillList(monster.PassiveSkillModels(), std::move(levelUpPlayerSkills), std::move(open)) {}

// Passes no level-up ids, so none of a weapon's abilities gets the level-up badge.
DetailStatusPassiveSkillList::DetailStatusPassiveSkillList(const UserWeaponModel& weapon, OpenDetail open)
    : DetailStatusPassiveSkillList(weapon.PassiveSkills(), {}, std::move(open)) {}

std::vector<Ptr<SkillFrameViewModel>> DetailStatusSkillListViewModel::CreateList(
    const Ptr<DetailStatusSkillList>& list) {
    if (const auto monsterSkills = list.As<DetailStatusMountMonsterSkillList>())
        return FramesOf(*monsterSkills);
    if (const auto abilities = list.As<DetailStatusPassiveSkillList>())
        return FramesOf(*abilities);
    // A list of any other type yields no frames.
    return {};
}

std::vector<Ptr<SkillFrameViewModel>> DetailStatusSkillListViewModel::FramesOf(
    const DetailStatusMountMonsterSkillList& list) {
    std::vector<Ptr<SkillFrameViewModel>> frames;
    for (const Ptr<MonsterPlayerSkillModel>& skill : list.SkillList) {
        // Matches by skill id and takes the first hit. With skills 10 and 20 and one result for
        // 20, the first frame gets null and the second gets that result. Null entries on either
        // side never match.
        const auto result = std::ranges::find_if(list.BreedingResultPlayerSkills, [&](const auto& entry) {
            return entry && skill && entry->PlayerSkillId() == skill->PlayerSkillId;
        });
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(skill, result == list.BreedingResultPlayerSkills.end() ? nullptr : *result);
        frame->SetupBadge(false, false);
        // A null entry still gets its frame, with no master record and level 0, so frames and
        // entries stay equal in number.
        const Ptr<PlayerSkillModel> master = skill ? skill->GetPlayerSkill() : nullptr;
        const int32_t level = skill ? skill->Level : 0;
        // The click may come after `list` is gone, so the callback is copied into the handler
        // instead of being reached through the reference.
        const DetailStatusMountMonsterSkillList::OpenDetail open = list.OpenSkillDetail;
        // Master record and level are fixed when the frame is made; a later change of the entry's
        // level does not reach this click.
        frame->OnClick = {this, [master, level, open] {
                              const auto parameter = Make<SkillDetailPopSceneParam>();
                              parameter->Title = SkillDetailPopSceneParam::TitleType::FlickSkill;
                              parameter->Info = Make<PlayerSkillInfo>(master, nullptr, level, /*isAssigned=*/false);
                              open.Invoke(parameter);
                          }};
        frames.push_back(frame);
    }
    m_SkillCount.Set(static_cast<int32_t>(list.SkillList.size()));
    return frames;
}

std::vector<Ptr<SkillFrameViewModel>> DetailStatusSkillListViewModel::FramesOf(
    const DetailStatusPassiveSkillList& list) const {
    std::vector<Ptr<SkillFrameViewModel>> frames;
    for (const Ptr<PassiveSkillModel>& skill : list.SkillList) {
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(skill);
        // With level-up ids 5 and 7, ability 7 gets the badge and ability 6 does not; a null entry
        // never does.
        frame->SetupBadge(false, skill && std::ranges::find(list.LevelUpPlayerSkills, skill->PassiveSkillId) !=
                                              list.LevelUpPlayerSkills.end());
        const DetailStatusPassiveSkillList::OpenDetail open = list.OpenPassiveSkillDetail;
        // Captures the ability itself, so its info object is made anew from it at each click.
        frame->OnClick = {this, [skill, open] {
                              const auto parameter = Make<PassiveSkillDetailPopSceneParam>();
                              parameter->Info = Make<PassiveSkillInfo>(skill);
                              open.Invoke(parameter);
                          }};
        frames.push_back(frame);
    }
    return frames;
}

// The new state is stored before the event, so a listener that asks the item gets the same value
// it was passed. The event is raised even if the value has not changed.
void InheritSkillItem::SetSelected(bool selected) {
    m_Selected = selected;
    OnChangeSelected.Invoke(selected);
}

// Passes the item instead of the flag, so listeners can also read its other state, such as
// UnAvailable, which depends on `m_CanSelect`.
void InheritSkillItem::SetCanSelect(bool canSelect) {
    m_CanSelect = canSelect;
    OnChangeCanSelect.Invoke(Ptr<InheritSkillItem>(this));
}

// Raises the same event as SetCanSelect, so one handler hears of both changes. Only this item's
// link is set; the target's own link back needs a separate call. The link is weak, so the target
// must be kept alive elsewhere.
void InheritSkillItem::SetCompareTarget(const Ptr<InheritSkillItem>& target) {
    m_CompareTarget = target;
    OnChangeCanSelect.Invoke(Ptr<InheritSkillItem>(this));
}

} // namespace Velk
