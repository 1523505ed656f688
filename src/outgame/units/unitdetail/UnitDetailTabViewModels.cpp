/*
 * Fills the panels of a unit's detail from game records: a special skill with its preview model,
 * companion monsters' skills, easily broken monsters, element values, and the status and companion
 * tabs. Constructors create the child view models once and store them in properties; getters cast
 * them back to their concrete type, and Setup calls refill the same children. The overloads for a
 * party slot unwrap its unit and share the filling code with the overloads for a plain unit.
 * Missing input is handled per panel: some clear their values, others keep what the last Setup
 * left.
 */
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(OmegaDriveViewModel) {}
VELK_REGISTER(OpmonSkillViewModel) {}
VELK_REGISTER(EasyBreakMonstersViewModel) {}
VELK_REGISTER(UnitElementValueViewModel) {}
VELK_REGISTER(PartyUnitDetailStatusViewModel) {}
VELK_REGISTER(PartyUnitDetailMinionViewModel) {}

namespace {

// Wraps a skill for the preview model, with the level fixed at 1. A null skill still gives a
// parameter object, one whose Skill is null, which is how StopPreview passes "no skill".
Ptr<UIModelRendererPlayerSkillBindParam> SkillParam(const Ptr<PlayerSkillModel>& skill) {
    const auto param = Make<UIModelRendererPlayerSkillBindParam>();
    param->Skill = skill;
    param->Level = 1;
    return param;
}

} // namespace

// The model has to exist before any Setup or preview call, because they use the result of Model()
// without a null check.
OmegaDriveViewModel::OmegaDriveViewModel() {
    m_Model.Set(Make<UIModelRendererViewModel>());
}

Ptr<UIModelRendererViewModel> OmegaDriveViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// A null character becomes a null skill, so both cases end in the overload below and its empty
// handling.
void OmegaDriveViewModel::Setup(const Ptr<PlayableCharacterModel>& character) {
    Setup(character ? character->ExtremeSkill() : nullptr);
}

void OmegaDriveViewModel::Setup(const Ptr<PlayerSkillModel>& skill) {
    // Stored before the null check, so a null skill also replaces the one PlayPreview would bind.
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

// Builds the scene for the preview: character, mount and a skill list of one entry. It doesn't
// touch m_Skill, so PlayPreview plays the skill of the last Setup, not the one passed here.
void OmegaDriveViewModel::SetupPreviewModel(const Ptr<PlayableCharacterModel>& character,
                                            const Ptr<MountMonsterModel>& mountMonster,
                                            const Ptr<PlayerSkillModel>& skill) {
    const auto unit = Make<UIModelRendererSkillPlayerParam>();
    unit->PlayableCharacter = character;
    unit->MountMonster = mountMonster;
    unit->Skills = {skill};
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(unit);
    Model()->Setup(renderData);
}

// Binds a newly made parameter on each call. m_Skill survives StopPreview, so a stopped preview
// can be started again without another Setup.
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

// A null monster returns early and leaves the previous content in place; the companion tab relies
// on hiding the side instead.
void OpmonSkillViewModel::Setup(const Ptr<UserOptionMonsterModel>& optionMonster) {
    if (!optionMonster)
        return;
    const Ptr<OptionMonsterModel> master = optionMonster->OptionMonster();
    // Each lookup depends on the one before: master record, skill, then the status at the
    // monster's limit-break step. A gap anywhere carries on as null and ends as an empty name or
    // zeros below, while the description is still read from the monster itself.
    const Ptr<OptionMonsterSkillModel> skill = master ? master->OptionMonsterSkill() : nullptr;
    const Ptr<OptionMonsterSkillStatusModel> status =
        skill ? skill->SkillStatus(optionMonster->LimitBreakStep) : nullptr;
    Thumbnail()->Setup(optionMonster, "-");
    m_SkillName.Set(skill ? std::string(skill->Name) : std::string());
    m_CoolTimeSec.Set(status ? status->CoolTime : 0);
    m_MaxCharge.Set(status ? status->MaxCharge : 0);
    m_Description.Set(optionMonster->UserSkillDescription());
}

void OpmonSkillViewModel::Setup(const IHasOptionMonsterDetail& detail) {
    const Ptr<OptionMonsterModel> master = detail.OptionMonster();
    const Ptr<OptionMonsterSkillModel> skill = master ? master->OptionMonsterSkill() : nullptr;
    const Ptr<OptionMonsterSkillStatusModel> status = skill ? skill->SkillStatus(detail.LimitBreakStep()) : nullptr;
    // Without a master record the thumbnail keeps its last picture, although the name, cool time
    // and charge below are reset.
    if (master) {
        Thumbnail()->SetupItemThumbnail(*master);
        Thumbnail()->SetAdditonalText("-", /*iconActive=*/false, /*colorToggle=*/true);
    }
    m_SkillName.Set(skill ? std::string(skill->Name) : std::string());
    m_CoolTimeSec.Set(status ? status->CoolTime : 0);
    m_MaxCharge.Set(status ? status->MaxCharge : 0);
    m_Description.Set(detail.SkillDescription());
}

void EasyBreakMonstersViewModel::Setup(const std::vector<Ptr<MonsterModel>>& monsters) {
    // Cleared first, so a repeated Setup replaces the thumbnails rather than adding to them.
    m_Monsters.Clear();
    for (const Ptr<MonsterModel>& monster : monsters) {
        if (!monster)
            continue;
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->SetupSimple(AssetPath::MonsterIcon::NameData(monster->MonsterId), ThumbnailFrameType::Empty);
        m_Monsters.Add(thumbnail);
    }
    // Counts the thumbnails made, not the input, since null entries are skipped: two monsters and
    // a null give 2 and no empty text, while a list holding just a null gives 0 and shows it.
    m_EmptyTextActivate.Set(m_Monsters.Count() == 0);
}

// The status tab

void UnitElementValueViewModel::Setup(const UserPartyUnitModel& unit) {
    // When the calculation yields nothing, all six values stay as they were.
    const Ptr<StatusValueSet> values = AbilityAppliedStatusCalculator::Calc(unit);
    if (!values)
        return;
    m_Fire.Set(values->GetElementValue(ElementalType::Fire));
    m_Water.Set(values->GetElementValue(ElementalType::Water));
    m_Wind.Set(values->GetElementValue(ElementalType::Wind));
    m_Thunder.Set(values->GetElementValue(ElementalType::Thunder));
    m_Light.Set(values->GetElementValue(ElementalType::Light));
    m_Dark.Set(values->GetElementValue(ElementalType::Dark));
}

PartyUnitDetailStatusViewModel::PartyUnitDetailStatusViewModel() {
    m_UnitStatus.Set(Make<GenericStatusViewModel>());
    m_ElementValue.Set(Make<UnitElementValueViewModel>());
}

Ptr<GenericStatusViewModel> PartyUnitDetailStatusViewModel::UnitStatus() const {
    return m_UnitStatus.Get().As<GenericStatusViewModel>();
}

Ptr<UnitElementValueViewModel> PartyUnitDetailStatusViewModel::ElementValue() const {
    return m_ElementValue.Get().As<UnitElementValueViewModel>();
}

void PartyUnitDetailStatusViewModel::Setup(const PartyEditUnitModel& unit) {
    m_ShowStatusDetailActive.Set(true);
    // Fill dereferences the status and the unit, so both must be present.
    if (unit.Status() && unit.Unit())
        Fill(unit.Status(), *unit.Unit());
}

void PartyUnitDetailStatusViewModel::Setup(const UserPartyUnitModel& unit) {
    m_ShowStatusDetailActive.Set(false);
    // A plain unit carries no display status, so one is built from it here.
    Fill(Make<UIGenericStatus>(unit), unit);
}

// Expects a non-null status. The element values are computed from the unit, not taken from the
// status, so both arguments must describe the same unit.
void PartyUnitDetailStatusViewModel::Fill(const Ptr<UIGenericStatus>& status, const UserPartyUnitModel& unit) {
    m_BattlePower.Set(status->BattlePower());
    UnitStatus()->Setup(status);
    ElementValue()->Setup(unit);
}

// The companion tab

PartyUnitDetailMinionViewModel::PartyUnitDetailMinionViewModel() {
    m_OpmonSkillLeft.Set(Make<OpmonSkillViewModel>());
    m_OpmonSkillRight.Set(Make<OpmonSkillViewModel>());
}

Ptr<OpmonSkillViewModel> PartyUnitDetailMinionViewModel::OpmonSkillLeft() const {
    return m_OpmonSkillLeft.Get().As<OpmonSkillViewModel>();
}

Ptr<OpmonSkillViewModel> PartyUnitDetailMinionViewModel::OpmonSkillRight() const {
    return m_OpmonSkillRight.Get().As<OpmonSkillViewModel>();
}

void PartyUnitDetailMinionViewModel::Setup(const PartyEditUnitModel& unit) {
    if (unit.Unit())
        Setup(*unit.Unit());
}

void PartyUnitDetailMinionViewModel::Setup(const UserPartyUnitModel& unit) {
    Setup(unit.HasLeftOptionMonster() ? unit.LeftUserOptionMonster() : nullptr, OptionMonsterStandType::Left);
    Setup(unit.HasRightOptionMonster() ? unit.RightUserOptionMonster() : nullptr, OptionMonsterStandType::Right);
    // The two sides must be set up first, as these flags combine their results. With just a left
    // monster the section shows without a separator (true, false); with both it shows with one
    // (true, true); with none both flags are false.
    m_OpmonSkillActive.Set(m_OpmonSkillLeftActive.Get() || m_OpmonSkillRightActive.Get());
    m_OpmonSkillSeparatorActive.Set(m_OpmonSkillLeftActive.Get() && m_OpmonSkillRightActive.Get());
}

// Updates one side alone. The section and separator flags aren't recomputed here, only in the
// overload that takes the whole unit.
void PartyUnitDetailMinionViewModel::Setup(const Ptr<UserOptionMonsterModel>& optionMonster,
                                           OptionMonsterStandType standType) {
    Property<bool>* active = nullptr;
    Ptr<OpmonSkillViewModel> panel;
    if (standType == OptionMonsterStandType::Left) {
        active = &m_OpmonSkillLeftActive;
        panel = OpmonSkillLeft();
    } else if (standType == OptionMonsterStandType::Right) {
        active = &m_OpmonSkillRightActive;
        panel = OpmonSkillRight();
    } else {
        return;
    }
    // Set before the null check, so that a side losing its monster is hidden even though its panel
    // isn't refilled.
    active->Set(static_cast<bool>(optionMonster));
    if (optionMonster)
        panel->Setup(optionMonster);
}

} // namespace Velk
