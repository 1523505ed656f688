#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"

#include "actors/character/Character.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(OmegaDriveViewModel) {}
VELK_REGISTER(OpmonSkillViewModel) {}
VELK_REGISTER(EasyBreakMonstersViewModel) {}

namespace {

Ptr<UIModelRendererPlayerSkillBindParam> SkillParam(const Ptr<PlayerSkillModel>& skill) {
    const auto param = Make<UIModelRendererPlayerSkillBindParam>();
    param->Skill = skill;
    param->Level = 1;
    return param;
}

} // namespace

OmegaDriveViewModel::OmegaDriveViewModel() {
    m_Model.Set(Make<UIModelRendererViewModel>());
}

Ptr<UIModelRendererViewModel> OmegaDriveViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void OmegaDriveViewModel::Setup(const Ptr<PlayableCharacterModel>& character) {
    Setup(character ? character->ExtremeSkill() : nullptr);
}

void OmegaDriveViewModel::Setup(const Ptr<PlayerSkillModel>& skill) {
    m_Skill = skill;
    if (!skill) {
        SetupEmpty();
        return;
    }
    m_SkillName.Set(skill->Name);
    m_Description.Set(skill->Description);
    Model()->SetSkillParam(SkillParam(skill));
}

void OmegaDriveViewModel::SetupEmpty() {
    m_SkillName.Set({});
    m_Description.Set({});
}

void OmegaDriveViewModel::PlayPreview() {
    Model()->SetSkillParam(SkillParam(m_Skill));
}

void OmegaDriveViewModel::StopPreview() {
    Model()->SetSkillParam(SkillParam(nullptr));
}

OpmonSkillViewModel::OpmonSkillViewModel() {
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
}

Ptr<ThumbnailViewModel> OpmonSkillViewModel::Thumbnail() const {
    return m_Thumbnail.Get().As<ThumbnailViewModel>();
}

void OpmonSkillViewModel::Setup(const Ptr<UserOptionMonsterModel>& optionMonster) {
    if (!optionMonster)
        return;
    const Ptr<OptionMonsterModel> master = optionMonster->OptionMonster();
    const Ptr<OptionMonsterSkillModel> skill = master ? master->OptionMonsterSkill() : nullptr;
    const Ptr<OptionMonsterSkillStatusModel> status =
        skill ? skill->SkillStatus(optionMonster->LimitBreakStep) : nullptr;
    Thumbnail()->Setup(optionMonster, "-");
    m_SkillName.Set(skill ? std::string(skill->Name) : std::string());
    m_CoolTimeSec.Set(status ? status->CoolTime : 0);
    m_MaxCharge.Set(status ? status->MaxCharge : 0);
    m_Description.Set(optionMonster->UserSkillDescription());
}

void EasyBreakMonstersViewModel::Setup(const std::vector<Ptr<MonsterModel>>& monsters) {
    m_Monsters.Clear();
    m_EmptyTextActivate.Set(monsters.empty());
}

} // namespace Velk
