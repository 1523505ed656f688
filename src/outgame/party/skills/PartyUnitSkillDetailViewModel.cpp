/*
 * Turns one party unit into five skill frames, four flicks and a long tap, and keeps them current
 * while the unit is edited. Setup with a unit model subscribes to its onValueChanged, and each
 * announcement runs OnUpdateUnitModel, which builds new infos and hands them to the frames. Setup
 * with a unit record fills the frames once, unchangeable. In the other direction, a flick frame's
 * Change climbs through onChange to OnChange, and Detail is dispatched as a scene event.
 */
#include "outgame/party/skills/PartyUnitSkillDetailViewModel.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/PartyEditScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Serves as the current id when a slot holds no skill. OnUpdateUnitModel looks up ids above 0
// only, so it cannot be mistaken for an equipped skill.
constexpr int32_t NO_SKILL = -1;

} // namespace

// Both forms occur: a flick slot without a skill has an info whose Skill is null, while a long-tap
// frame without one has no info at all.
bool PartyUnitSkillDetailSingleInfo::IsEmpty() const {
    return !currentInfo || !currentInfo->Skill;
}

Ptr<PartyUnitSkillDetailSingleInfo> PartyUnitSkillDetailSingleInfo::CreateEmpty() {
    const auto info = Make<PartyUnitSkillDetailSingleInfo>();
    info->currentInfo = Make<PlayerSkillInfo>(nullptr, nullptr, NO_SKILL, false);
    return info;
}

// A null info drops the model, so Detail and Change do nothing, but what the frame shows stays as
// it was. An empty info likewise leaves the old name and levels in place and turns Activate off.
void PartyUnitSkillDetailSingleViewModel::Setup(const Ptr<PartyUnitSkillDetailSingleInfo>& info) {
    m_Model = info;
    if (!info)
        return;
    if (!info->IsEmpty()) {
        const PlayerSkillInfo& skill = *info->currentInfo;
        m_EmptyChangeActivate.Set(false);
        m_Activate.Set(true);
        m_SkillName.Set(skill.Name());
        m_TotalLevel.Set(skill.Level());
        // A part is shown only above 0: parts 0 and 3 show the mount monster's 3 alone.
        m_CharaLevelActive.Set(skill.CharaSkillLevel() > 0);
        m_CharaLevel.Set(skill.CharaSkillLevel());
        m_BuddyLevelActive.Set(skill.MoumonSkillLevel() > 0);
        m_BuddyLevel.Set(skill.MoumonSkillLevel());
        m_SkillRank.Set(
            PlayerSkillUtils::ConvertTotalLevelToRank(Database::I().PlayerSkillCommonDatas().All(), skill.Level()));
    } else {
        m_Activate.Set(false);
        // Tells apart a unit with no other skill for this input and one that has some but set
        // none. Only the second can offer a change, and not for a unit record, where isChangeable
        // is false.
        if (info->notAssignedSkillList.empty()) {
            m_EmptyText.Set(TextHolder::StatusTxt(TextIdStatus::NotHaveSkills));
            m_EmptyChangeActivate.Set(false);
        } else {
            m_EmptyText.Set(TextHolder::StatusTxt(TextIdStatus::NotEquippedSkills));
            m_EmptyChangeActivate.Set(info->isChangeable);
        }
    }
    // A unit on the default mount monster cannot change its skills here.
    m_ChangeInteractable.Set(!info->isOwnerDefaultMoumon && info->isChangeable);
}

// PartyUnitSkillDetailScene receives this in ShowSkillPop. An empty flick frame still dispatches,
// as its info exists, and the scene ignores it.
void PartyUnitSkillDetailSingleViewModel::Detail() {
    if (m_Model && m_Model->currentInfo)
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch(PartyEditScene::Event::ShowSkillPop, Value(m_Model->currentInfo));
}

void PartyUnitSkillDetailSingleViewModel::Change() {
    if (m_Model)
        onChange.Invoke(m_Model->commandType);
}

// The five frames exist from here on, which is why Setup and OnUpdateUnitModel use them without
// creating any.
PartyUnitSkillDetailViewModel::PartyUnitSkillDetailViewModel() {
    m_UnitSkillForward.Set(Make<PartyUnitSkillDetailSingleViewModel>());
    m_UnitSkillLeft.Set(Make<PartyUnitSkillDetailSingleViewModel>());
    m_UnitSkillRight.Set(Make<PartyUnitSkillDetailSingleViewModel>());
    m_UnitSkillBack.Set(Make<PartyUnitSkillDetailSingleViewModel>());
    m_UnitSkillLongTap.Set(Make<PartyUnitSkillDetailSingleViewModel>());
}

Ptr<PartyUnitSkillDetailSingleViewModel> PartyUnitSkillDetailViewModel::Frame(ComboCommandType commandType) const {
    switch (commandType) {
    case ComboCommandType::FlickForward:
        return m_UnitSkillForward.Get();
    case ComboCommandType::FlickLeft:
        return m_UnitSkillLeft.Get();
    case ComboCommandType::FlickRight:
        return m_UnitSkillRight.Get();
    case ComboCommandType::FlickBack:
        return m_UnitSkillBack.Get();
    case ComboCommandType::LongTap:
        return m_UnitSkillLongTap.Get();
    default:
        return nullptr;
    }
}

// The old model is unsubscribed first, or it would go on refilling these frames with its own unit.
// A null model leaves the frames as they are.
void PartyUnitSkillDetailViewModel::Setup(const Ptr<PartyEditUnitModel>& unitModel) {
    if (m_Model)
        m_Model->onValueChanged.Remove(this, &PartyUnitSkillDetailViewModel::Refill);
    m_Model = unitModel;
    if (!m_Model)
        return;
    m_Model->onValueChanged.Add(this, &PartyUnitSkillDetailViewModel::Refill);
    // The long-tap frame is left out: its skill comes with the mount monster, so its Change is not
    // passed on.
    for (const ComboCommandType flick : {ComboCommandType::FlickForward, ComboCommandType::FlickLeft,
                                         ComboCommandType::FlickRight, ComboCommandType::FlickBack})
        Frame(flick)->onChange.Add(this, [this](ComboCommandType type) { OnChange.Invoke(type); });
    if (m_Model->Unit())
        OnUpdateUnitModel(*m_Model->Unit(), true);
}

void PartyUnitSkillDetailViewModel::Setup(const Ptr<UserPartyUnitModel>& unitRecord) {
    if (unitRecord)
        OnUpdateUnitModel(*unitRecord, false);
}

void PartyUnitSkillDetailViewModel::Refill(const PartyEditUnitModel& unitModel) {
    if (unitModel.Unit())
        OnUpdateUnitModel(*unitModel.Unit(), true);
}

void PartyUnitSkillDetailViewModel::OnUpdateUnitModel(const UserPartyUnitModel& unit, bool isChangeable) {
    const bool isDefaultMoumon = unit.UserMountMonsterId.empty();
    const Ptr<UserCharacterModel> character = unit.UserCharacterId.empty() ? nullptr : unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<UserMountMonsterModel> mountMonster = isDefaultMoumon ? nullptr : unit.UserMountMonster();
    for (const Ptr<PlayerSkillSlotModel>& slot : unit.PlayerSkillSlots) {
        const Ptr<PartyUnitSkillDetailSingleViewModel> frame = slot ? Frame(slot->CommandType) : nullptr;
        // An input without a frame is skipped, and so is a LongTap slot, because that frame is
        // filled from the mount monster's own data below.
        if (!frame || slot->CommandType == ComboCommandType::LongTap)
            continue;
        const Ptr<PlayerSkillModel> skill = slot->SkillId > 0 ? slot->PlayerSkill() : nullptr;
        const auto info = Make<PartyUnitSkillDetailSingleInfo>();
        info->commandType = slot->CommandType;
        info->currentInfo =
            Make<PlayerSkillInfo>(skill, skill ? skill->PlayerSkillStatus() : nullptr, slot->SkillLevel, true);
        const int32_t currentId = skill ? skill->PlayerSkillId : NO_SKILL;
        // With skills 11, 12 and 13 for this input and 12 equipped, the list becomes 11 and 13;
        // with none equipped it keeps all three.
        for (const Ptr<PlayerSkillInfo>& other :
             UserPartyUnitModelExtensions::GetSkillsBelongTo(unit, slot->CommandType))
            if (other->Skill && other->Skill->PlayerSkillId != currentId)
                info->notAssignedSkillList.push_back(other->Skill);
        // The character counts if its own skill is the equipped one, the mount monster if its list
        // has it. With skill 12 equipped, a character at skill level 4 whose skill is 12 and a
        // monster entry for 12 at level 3 give parts 4 and 3; a character whose skill is 11 gives
        // 0 and 3. The total is slot->SkillLevel, not a sum made here.
        const int32_t charaPart =
            playable && character && playable->PlayerSkillId == currentId ? character->PlayerSkillLevel : 0;
        int32_t moumonPart = 0;
        if (mountMonster)
            for (const Ptr<MonsterPlayerSkillModel>& entry : mountMonster->PlayerSkills)
                if (entry && entry->PlayerSkillId == currentId) {
                    moumonPart = entry->Level;
                    break;
                }
        info->currentInfo->RegisterBaseSkillLevels(charaPart, moumonPart);
        info->isChangeable = isChangeable;
        info->isOwnerDefaultMoumon = isDefaultMoumon;
        frame->Setup(info);
    }
    const auto longTap = Make<PartyUnitSkillDetailSingleInfo>();
    longTap->commandType = ComboCommandType::LongTap;
    longTap->isChangeable = isChangeable;
    longTap->isOwnerDefaultMoumon = isDefaultMoumon;
    // On the default mount monster master is null, so the frame is empty, and with no other skills
    // listed its text is NotHaveSkills.
    const Ptr<MountMonsterModel> master = mountMonster ? mountMonster->MountMonster() : nullptr;
    if (const Ptr<PlayerSkillModel> skill = master && master->LongTapSkillId > 0 ? master->LongTapSkill() : nullptr)
        longTap->currentInfo = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), NO_SKILL, true);
    m_UnitSkillLongTap.Get()->Setup(longTap);
}

} // namespace Velk
