/*
 * Fills the bound properties of one skill frame from the many records that can stand behind it:
 * player skills, mount monster skills, abilities and list entries. The richer Setup forms call a
 * simpler one first and then overwrite what differs, so the order of their lines matters. Model
 * ends as the outermost source given, and entries that can change are followed through their
 * events after the first fill. Forms taking a pointer return early on null, mostly leaving the
 * frame as it was. PlayerSkillViewModel wraps one such frame and adds a description.
 */
#include "outgame/units/skills/SkillFrameViewModel.h"

#include "assets/AssetPath.h"
#include "combat/passive/PassiveSkill.h"
#include "data/monsters/MonsterRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/skills/PassiveSkillItems.h"
#include "outgame/units/LockPassiveSkillStatusInfo.h"

namespace Velk {

VELK_REGISTER(SkillFrameViewModel) {}
VELK_REGISTER(PlayerSkillViewModel) {}

// Does not touch Model, because a reference cannot be kept as the source; callers that hold a
// pointer set it themselves.
void SkillFrameViewModel::Setup(const PlayerSkillModel& skill) {
    m_ActiveSkill.Set(true);
    m_Name.Set(skill.Name);
    m_SkillStyle.Set(skill.Style);
    m_ComboCommandType.Set(skill.CommandType);
    const bool isLongTap = skill.CommandType == ComboCommandType::LongTap;
    // A long-tap skill shows neither SP nor level, so its SP value is not written, only hidden
    // below. For other skills a missing status counts as 0 SP.
    if (!isLongTap) {
        const Ptr<PlayerSkillStatusModel> status = skill.PlayerSkillStatus();
        m_ConsumedSp.Set(status ? status->ConsumedSp : 0);
    }
    m_ConsumedSpActivate.Set(!isLongTap);
    m_LevelActivate.Set(!isLongTap);
    m_Interactable.Set(true);
}

// The second part is shown only above zero. A skill level of 5 with a second part of 2 gives a
// total of 7, and the rank is that of 7.
void SkillFrameViewModel::Setup(const PlayerSkillModel& skill, int32_t skillLevel, int32_t subSkillLevel) {
    Setup(skill);
    m_Level.Set(skillLevel);
    m_SubLevel.Set(subSkillLevel);
    m_SubLevelActivate.Set(subSkillLevel > 0);
    SetTotalLevel(skillLevel + subSkillLevel);
}

// Writes the total and its rank together, so the two cannot disagree.
void SkillFrameViewModel::SetTotalLevel(int32_t totalLevel) {
    m_TotalLevel.Set(totalLevel);
    m_SkillRank.Set(
        PlayerSkillUtils::ConvertTotalLevelToRank(Database::I().PlayerSkillCommonDatas().All(), totalLevel));
}

void SkillFrameViewModel::Setup(const Ptr<PlayerSkillInfo>& infoPtr) {
    if (!infoPtr)
        return;
    const PlayerSkillInfo& info = *infoPtr;
    // Runs first because it sets the level's visibility from the skill alone; the lines below then
    // decide it again, also for an info without a skill.
    if (info.Skill)
        Setup(*info.Skill);
    const SkillTotalLevelRank rank =
        PlayerSkillUtils::ConvertTotalLevelToRank(Database::I().PlayerSkillCommonDatas().All(), info.Level());
    const bool isLongTap = info.Skill && info.Skill->CommandType == ComboCommandType::LongTap;
    m_TotalLevelActivate.Set(!isLongTap);
    m_LevelActivate.Set(!isLongTap);
    // The level, its limit and the three rank flags are written only when the skill is not a long
    // tap. At most one rank flag is true, as each compares the same rank.
    if (!isLongTap) {
        m_Level.Set(info.Level());
        m_MaxLevel.Set(info.MaxLevel());
        m_LevelRank1Activate.Set(rank == SkillTotalLevelRank::Rank1);
        m_LevelRank2Activate.Set(rank == SkillTotalLevelRank::Rank2);
        m_LevelRank3Activate.Set(rank == SkillTotalLevelRank::Rank3);
    }
    m_IsAssigned.Set(info.IsAssigned());
    m_SubLevel.Set(info.CharaSkillLevel());
    m_SubLevelActivate.Set(info.CharaSkillLevel() > 0);
    m_SubLevel2.Set(info.MoumonSkillLevel());
    m_SubLevel2Activate.Set(info.MoumonSkillLevel() > 0);
    // The info's own level serves as the total here; the two parts above are shown beside it and
    // not added again.
    m_TotalLevel.Set(info.Level());
    m_SkillRank.Set(rank);
    Model = infoPtr;
}

void SkillFrameViewModel::Setup(const Ptr<PlayerSkillInfoSelectable>& selectable) {
    if (!selectable)
        return;
    if (selectable->Info()) {
        Setup(selectable->Info());
        m_IsDisplayUnset.Set(false);
    } else {
        SetupDefault();
        m_IsDisplayUnset.Set(true);
    }
    // Must follow the nested Setup, which has just made the info the source; the frame's source is
    // the entry itself.
    Model = selectable;
    selectable->onChangeSelected.Add(this, &SkillFrameViewModel::FollowSelectable);
    selectable->onChangeInteractable.Add(this, &SkillFrameViewModel::FollowInteractable);
    // The events report only later changes, so the present state is read once here. A filled slot
    // starts interactable whatever the entry says, while an empty one takes the entry's own flag.
    m_Interactable.Set(selectable->Info() ? true : selectable->Interactable());
    m_Highlight.Set(selectable->IsSelected());
}

// Dereferences the skill without a check, so each caller tests for null first. The name, style and
// command come from the linked player skill, the levels from the monster's skill.
void SkillFrameViewModel::SetupMonsterSkill(const Ptr<MonsterPlayerSkillModel>& skill) {
    Model = skill;
    if (const Ptr<PlayerSkillModel> player = skill->GetPlayerSkill()) {
        m_Name.Set(player->Name);
        m_SkillStyle.Set(player->Style);
        m_ComboCommandType.Set(player->CommandType);
    }
    m_Level.Set(skill->Level);
    m_MaxLevel.Set(MonsterPlayerSkillItem::MAX_LEVEL);
    m_IsLevelMax.Set(skill->Level == MonsterPlayerSkillItem::MAX_LEVEL);
    m_Interactable.Set(true);
}

// A null result is allowed and clears both the level-up and the new mark.
void SkillFrameViewModel::Setup(const Ptr<MonsterPlayerSkillModel>& skill,
                                const Ptr<BreedingResultPlayerSkill>& result) {
    if (!skill)
        return;
    SetupMonsterSkill(skill);
    m_IsLevelUp.Set(result && result->IsLevelup);
    m_IsNew.Set(result && result->IsNew);
}

// Greying is only an overlay: the shared set-up has already made the frame interactable, and that
// stays true for an entry that cannot be picked.
void SkillFrameViewModel::Setup(const Ptr<MonsterPlayerSkillModel>& skill, bool isSelected, bool canSelect) {
    if (!skill)
        return;
    SetupMonsterSkill(skill);
    m_Highlight.Set(isSelected);
    m_OverrayGrayOut.Set(!canSelect);
}

void SkillFrameViewModel::Setup(const Ptr<MonsterPlayerSkillModel>& skill, int32_t subSkillLevel) {
    if (!skill)
        return;
    // The typed null selects the breeding form without a result, so no level-up or new mark is
    // left on. A skill of level 3 with a second part of 4 then totals 7.
    Setup(skill, Ptr<BreedingResultPlayerSkill>());
    m_SubLevel.Set(subSkillLevel);
    m_SubLevelActivate.Set(subSkillLevel > 0);
    SetTotalLevel(subSkillLevel + skill->Level);
}

void SkillFrameViewModel::Setup(const Ptr<MonsterPlayerSkillItem>& skill) {
    if (!skill)
        return;
    Model = skill;
    m_Name.Set(skill->Skill ? std::string(skill->Skill->Name) : std::string());
    m_ComboCommandType.Set(skill->Skill ? skill->Skill->CommandType : ComboCommandType::None);
    m_Level.Set(skill->Level);
    m_MaxLevel.Set(skill->MaxLevel);
    // The bound "OnClick" event raises this action through RaiseOnClick, which passes the tap on
    // to the item.
    OnClick.Add(skill, [item = skill.Get()] { item->OnClick(); });
}

void SkillFrameViewModel::SetupBadge(bool levelupChance, bool levelup) {
    m_VisibleLevelUpChanceFrame.Set(levelupChance);
    m_VisibleLevelUpFrame.Set(levelup);
}

void SkillFrameViewModel::SetupForMonsterDictionary(const Ptr<PlayerSkillModel>& skill) {
    if (!skill) {
        SetupDefault();
        return;
    }
    Model = skill;
    Setup(*skill);
    // Must come after Setup, which turns the level on for every skill but a long tap.
    m_LevelActivate.Set(false);
}

// Exactly one of the always and conditions marks is on. The icon is set only for an ability that
// has details, and SP and level are hidden because abilities show neither here.
void SkillFrameViewModel::Setup(const PassiveSkillModel& ability) {
    m_AbilityAlwaysActivate.Set(ability.IsAlwaysActive());
    m_AbilityConditionsActivate.Set(!ability.IsAlwaysActive());
    if (!ability.Details.empty())
        m_AbilityIcon.Set(AssetPath::AbilityIcon::NameData(ability.GetIconId()));
    m_ActiveSkill.Set(false);
    m_Name.Set(ability.Name);
    m_Rarity.Set(ability.Rarity);
    m_ConsumedSpActivate.Set(false);
    m_LevelActivate.Set(false);
    m_Interactable.Set(true);
}

void SkillFrameViewModel::Setup(const Ptr<PassiveSkillModel>& ability) {
    if (!ability)
        return;
    // The dereference picks the overload for a record; passing the pointer would call this same
    // method again.
    Setup(*ability);
    Model = ability;
}

// Whether the ability is in effect comes from the ability in play, while the rest comes from its
// record.
void SkillFrameViewModel::Setup(const PassiveSkill& passiveSkill) {
    m_AbilityActive.Set(passiveSkill.IsEnable);
    Setup(passiveSkill.Model);
}

void SkillFrameViewModel::Setup(const Ptr<PassiveSkillItem>& skill) {
    if (!skill)
        return;
    Model = skill;
    m_Name.Set(skill->GetName());
    m_Level.Set(skill->LevelCount());
    m_MaxLevel.Set(skill->LevelLimit());
    m_IsLevelMax.Set(skill->LevelCount() == skill->LevelLimit());
    // The name is filled once above and then read again from the item whenever its description
    // changes.
    skill->OnChangeDescription.Add(this, &SkillFrameViewModel::FollowDescription);
}

void SkillFrameViewModel::FollowDescription(const Ptr<PassiveSkillItem>& item) {
    if (item)
        m_Name.Set(item->GetName());
}

void SkillFrameViewModel::Setup(const Ptr<LockablePassiveSkillItem>& skill) {
    if (!skill)
        return;
    // The conversion picks the plain ability form, which fills the name and levels and follows the
    // name; without it this method would call itself.
    Setup(Ptr<PassiveSkillItem>(skill));
    Model = skill;
    m_Highlight.Set(skill->Selected());
    // The grey overlay and the level-up frame are read once, whereas the highlight keeps following
    // the selection through the event below.
    m_OverrayGrayOut.Set(skill->IsOverrayGrayOut());
    m_VisibleLevelUpFrame.Set(skill->HasUpgradePotential);
    skill->OnChangeSelected.Add(this, &SkillFrameViewModel::FollowSelectable);
}

// Clears only what identifies the skill and its SP. Levels, marks and Model keep their values, so
// a caller sets those it needs, as the list entry form does.
void SkillFrameViewModel::SetupDefault() {
    m_ActiveSkill.Set(false);
    m_Name.Set({});
    m_SkillStyle.Set(SkillStyle::None);
    m_ComboCommandType.Set(ComboCommandType::None);
    m_ConsumedSp.Set(0);
}

// Selected() reports the last value given here. Selection events from a followed entry change the
// highlight alone.
void SkillFrameViewModel::SetSelected(bool selected) {
    m_Selected = selected;
    m_Highlight.Set(selected);
}

// One frame is made and bound for the life of this view model; later set-ups change it in place,
// so the binding need not be renewed.
PlayerSkillViewModel::PlayerSkillViewModel() : m_Frame(Make<SkillFrameViewModel>()) {
    m_SkillFrame.Set(m_Frame);
}

void PlayerSkillViewModel::Setup(const Ptr<PlayerSkillInfo>& info) {
    m_Frame->Setup(info);
    // Empty when there is no info or the info has no skill, so no earlier description stays on
    // screen.
    m_Description.Set(info && info->Skill ? std::string(info->Skill->Description) : std::string());
}

void PlayerSkillViewModel::Setup(const PassiveSkill& passiveSkill) {
    m_Frame->Setup(passiveSkill);
    m_Description.Set({});
}

void PlayerSkillViewModel::SetupEmpty() {
    m_Frame->SetupDefault();
    m_Description.Set({});
}

} // namespace Velk
