/*
 * Fills the detail panels for one character, mount monster, weapon, accessory, option monster or
 * skill, or for an empty slot. Each update method resolves the records behind its argument and
 * falls back to UpdateEmpty when one it needs is absent; otherwise it writes the bound properties
 * and builds new child views. The outcome is kept in m_IsEmpty, which the UpdateMode methods read
 * to decide which section is visible, so the content has to be updated before the mode is applied.
 * Taps on skills and abilities leave as scene events.
 */
#include "outgame/party/unitchange/panels/PartyUnitChangeStatusViewModels.h"

#include "actors/control/ComboCommandTypeExtension.h"
#include "app/scenes/AppGameSceneManager.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/breeding/details/MountMonsterDataModelExtension.h"
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"
#include "outgame/farm/buddy/FarmTeachingPlayerSkillDetailViewModel.h"
#include "outgame/lists/abilities/AbilityFrameViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeStatusCharaViewModel) {}
VELK_REGISTER(PartyUnitChangeStatusMoumonViewModel) {}
VELK_REGISTER(PartyUnitChangeStatusEquipmentViewModel) {}
VELK_REGISTER(PartyUnitChangeStatusMinionViewModel) {}
VELK_REGISTER(PartyUnitChangeStatusSkillViewModel) {}

namespace {

std::string StatusText(TextIdStatus id) {
    return TextHolder::StatusTxt(id);
}

// The event is dropped silently when there is no scene manager.
void Dispatch(PartyEditScene::Event event, const Value& value) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, value);
}

/// The skill's detail with both parts of its level.
void ShowSkillDetail(const Ptr<PlayerSkillModel>& skill, int32_t level, int32_t charaLevel, int32_t moumonLevel) {
    // The info is created with one level, and the character's and mount monster's parts are
    // registered on it before it is dispatched, so that the receiver finds both.
    const auto info = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), level, false);
    info->RegisterBaseSkillLevels(charaLevel, moumonLevel);
    Dispatch(PartyEditScene::Event::ShowSkillPop, Value(info));
}

void ShowPassiveSkills(std::vector<Ptr<PassiveSkillModel>> skills, int32_t index) {
    Dispatch(PartyEditScene::Event::ShowPassiveSkillPop, Value(Make<PassiveSkillInfoSet>(std::move(skills), index)));
}

// Scans the rows for the first one of this rarity. The result is null both when the upgrade data
// is absent and when no row matches, so callers have to check it.
Ptr<CharacterRarityDependenceModel> GrowthOf(Rarity rarity) {
    const Ptr<CharacterUpgradeDataModel> data = Database::I().CharacterUpgradeData();
    if (data)
        for (const Ptr<CharacterRarityDependenceModel>& row : data->CharacterRarityDependences)
            if (row && row->Rarity == rarity)
                return row;
    return nullptr;
}

// A null mode leaves the panel unbound: no mode change reaches it, and its section flags stay as
// they are.
template <class Mode>
void Bind(VelkViewModel& panel, const Ptr<SimpleModel<Mode>>& mode, Action<Mode> update) {
    if (mode)
        panel.ModelBind(mode, update);
}

} // namespace

Ptr<ThumbnailViewModel> EmptySlotThumbnail() {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupUnset();
    return thumbnail;
}

void PartyUnitChangeStatusCharaViewModel::ShowFlickSkillDetail(const Ptr<PlayerSkillModel>& skill, int32_t level,
                                                               int32_t charaLevel, int32_t moumonLevel) {
    ShowSkillDetail(skill, level, charaLevel, moumonLevel);
}

void PartyUnitChangeStatusMoumonViewModel::ShowFlickSkillDetail(const Ptr<PlayerSkillModel>& skill, int32_t level,
                                                                int32_t charaLevel, int32_t moumonLevel) {
    ShowSkillDetail(skill, level, charaLevel, moumonLevel);
}

void PartyUnitChangeStatusMoumonViewModel::ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillModel>> skills,
                                                                  int32_t index) {
    ShowPassiveSkills(std::move(skills), index);
}

void PartyUnitChangeStatusEquipmentViewModel::ShowPassiveSkillDetail(std::vector<Ptr<PassiveSkillModel>> skills,
                                                                     int32_t index) {
    ShowPassiveSkills(std::move(skills), index);
}

// The shared part.

PartyUnitChangeStatusViewModelBase::PartyUnitChangeStatusViewModelBase() {
    // The child views exist from construction on, so a read of these properties before the first
    // update finds an object rather than null.
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
    m_StatusParameter.Set(Make<FarmMountMonsterStatusParameterViewModel>());
    m_Status.Set(Make<GenericStatusViewModel>());
}

// Puts new, empty child views in place instead of resetting the old ones. The text that says why
// the slot is empty is left alone, so the setters for it can run before or after this method. The
// derived panels call this first and then clear their own fields.
void PartyUnitChangeStatusViewModelBase::UpdateEmpty() {
    m_Thumbnail.Set(EmptySlotThumbnail());
    m_CharaName.Set({});
    m_SubName.Set({});
    m_BattlePower.Set(0);
    const auto gauge = Make<FarmMountMonsterStatusParameterViewModel>();
    gauge->Setup(0, 0, true);
    gauge->SetAdditional(0);
    m_StatusParameter.Set(gauge);
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(UIGenericStatus::CreateEmpty());
    m_Status.Set(status);
    m_NoSetActivate.Set(true);
    // Section flags are not touched here; UpdateMode hides the sections when it next runs and
    // finds this set.
    m_IsEmpty = true;
}

void PartyUnitChangeStatusViewModelBase::SetNoAssigned() {
    m_EmptyText.Set(StatusText(TextIdStatus::NoAssigned));
}

void PartyUnitChangeStatusViewModelBase::SetNoSelected() {
    m_EmptyText.Set(StatusText(TextIdStatus::NoSelected));
}

void PartyUnitChangeStatusViewModelBase::SetRemove() {
    m_EmptyText.Set(StatusText(TextIdStatus::Remove));
}

void PartyUnitChangeStatusViewModelBase::SetUnderAssigned() {
    m_EmptyText.Set(StatusText(TextIdStatus::UnderAssigned));
}

void PartyUnitChangeStatusViewModelBase::UpdateFavorite() {
    // Updates the thumbnail in place, without rebuilding the rest of the panel.
    if (const Ptr<ThumbnailViewModel> thumbnail = m_Thumbnail.Get())
        thumbnail->UpdateFavorite();
}

// The part common to characters, mount monsters, weapons and accessories. It marks the panel as
// filled, while the thumbnail and the level gauge are left to the caller. A null status is shown
// as an empty one with a battle power of 0.
void PartyUnitChangeStatusViewModelBase::ShowItem(const std::string& name, const Ptr<UIGenericStatus>& status) {
    m_IsEmpty = false;
    m_CharaName.Set(name);
    m_SubName.Set({});
    m_NoSetActivate.Set(false);
    const auto view = Make<GenericStatusViewModel>();
    view->Setup(status ? status : UIGenericStatus::CreateEmpty());
    m_Status.Set(view);
    m_BattlePower.Set(status ? status->BattlePower() : 0);
}

// Characters.

PartyUnitChangeStatusCharaViewModel::PartyUnitChangeStatusCharaViewModel() {
    // The updates fill this one object again and again through Get() without a null check, so it
    // has to be created here.
    m_OmegaDrive.Set(Make<OmegaDriveViewModel>());
}

// The cycle is Status, OmegaDrive, FlickSkill and back to Status. The default branch closes it and
// also brings an unlisted value back to the start.
PartyUnitChangeStatusCharaViewModel::Mode PartyUnitChangeStatusCharaViewModel::GetNextMode(Mode mode) {
    switch (mode) {
    case Mode::Status:
        return Mode::OmegaDrive;
    case Mode::OmegaDrive:
        return Mode::FlickSkill;
    default:
        return Mode::Status;
    }
}

std::string PartyUnitChangeStatusCharaViewModel::GetModeText(Mode mode) {
    switch (mode) {
    case Mode::Status:
        return StatusText(TextIdStatus::Parameter);
    case Mode::OmegaDrive:
        return StatusText(TextIdStatus::OmegaDrive);
    case Mode::FlickSkill:
        return StatusText(TextIdStatus::FlickSkill);
    }
    // Reached only by a value outside the listed modes.
    return {};
}

void PartyUnitChangeStatusCharaViewModel::Setup(const Ptr<SimpleModel<Mode>>& mode) {
    Bind(*this, mode, Action<Mode>(this, &PartyUnitChangeStatusCharaViewModel::UpdateMode));
}

void PartyUnitChangeStatusCharaViewModel::UpdateMode(Mode mode) {
    // All sections are switched off before the empty check, so an empty panel returns with none
    // visible. On a filled panel the comparisons below switch on the one section that matches the
    // mode.
    m_StatusActive.Set(false);
    m_OmegaDriveActive.Set(false);
    m_FlickSkillActive.Set(false);
    if (m_IsEmpty)
        return;
    m_StatusActive.Set(mode == Mode::Status);
    m_OmegaDriveActive.Set(mode == Mode::OmegaDrive);
    m_FlickSkillActive.Set(mode == Mode::FlickSkill);
}

void PartyUnitChangeStatusCharaViewModel::UpdateEmpty() {
    PartyUnitChangeStatusViewModelBase::UpdateEmpty();
    m_OmegaDrive.Get()->SetupEmpty();
    m_FlickSkills.Clear();
    m_IsLevelMax.Set(false);
    m_Level.Set(0);
}

// The character needs both its owned record and its playable record, or the panel is emptied. The
// mount monster is optional and only adds its level of the character's own skill.
void PartyUnitChangeStatusCharaViewModel::UpdateCharacter(const Ptr<UserCharacterInfo>& character,
                                                          const Ptr<MountMonsterInfo>& moumon) {
    if (!character || !character->UserCharacter || !character->PlayableCharacter) {
        UpdateEmpty();
        return;
    }
    const UserCharacterModel& owned = *character->UserCharacter;
    const Ptr<PlayableCharacterModel>& playable = character->PlayableCharacter;
    const Ptr<CharacterModel> master = playable->Character();
    // A missing master record costs only the name, which is then blank; the rest is still shown.
    ShowItem(master ? std::string(master->Name) : std::string(), Make<UIGenericStatus>(owned));

    const Ptr<CharacterRarityDependenceModel> growth = GrowthOf(playable->Rarity);
    // Without the growth of its rarity the character's limit is unknown: no gauge and no max mark.
    const int32_t levelLimit = growth ? owned.LevelLimit() : 0;
    // A limit of 0 stands for unknown, so it must not count as reached; without this test any
    // level would be at its maximum.
    const bool isMax = levelLimit > 0 && owned.Level >= levelLimit;
    const int32_t start = growth ? growth->CalcNeedExpFromInit(owned.Level) : 0;
    const int32_t next = growth && !isMax ? growth->CalcNeedExpToNextLevel(owned.Level + 1) : 0;
    const auto gauge = Make<FarmMountMonsterStatusParameterViewModel>();
    // The gauge takes the experience gained within the current level: with a total of 1250 and a
    // level that starts at 1000, it gets 250. At the limit the amount still needed is 0.
    gauge->Setup(owned.Exp - start, next, true);
    gauge->SetAdditional(owned.Level);
    m_StatusParameter.Set(gauge);
    m_Level.Set(owned.Level);
    m_LevelLimit.Set(levelLimit);
    m_IsLevelMax.Set(levelLimit > 0 && owned.Level == levelLimit);

    m_OmegaDrive.Get()->Setup(playable);

    m_FlickSkills.Clear();
    if (const Ptr<PlayerSkillModel> skill = playable->PlayerSkill()) {
        // Stays 0 when there is no mount monster or when it does not know this skill. The search
        // goes by skill id and stops at the first match.
        int32_t moumonLevel = 0;
        if (moumon && moumon->UserMountMonster)
            for (const Ptr<MonsterPlayerSkillModel>& own : moumon->UserMountMonster->PlayerSkills)
                if (own && own->PlayerSkillId == skill->PlayerSkillId) {
                    moumonLevel = own->Level;
                    break;
                }
        const int32_t charaLevel = owned.PlayerSkillLevel;
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, charaLevel, moumonLevel);
        // The handler captures the skill and levels by value, so a later click shows what this
        // update displayed. With a character level of 3 and a mount monster level of 2, the detail
        // opens with level 3 and the parts 3 and 2.
        frame->OnClick.Add(this, [skill, charaLevel, moumonLevel] {
            ShowFlickSkillDetail(skill, charaLevel, charaLevel, moumonLevel);
        });
        m_FlickSkills.Add(frame);
    }

    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(character, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

// Mount monsters.

PartyUnitChangeStatusMoumonViewModel::PartyUnitChangeStatusMoumonViewModel() {
    // Created once here, since UpdateMoumon fills it through Get() without a null check.
    m_LongTapSkill.Set(Make<FarmTeachingPlayerSkillDetailViewModel>());
}

// The cycle is Status, FlickSkill, LongTapSkill, PassiveSkill; the default branch leads from
// PassiveSkill back to Status.
PartyUnitChangeStatusMoumonViewModel::Mode PartyUnitChangeStatusMoumonViewModel::GetNextMode(Mode mode) {
    switch (mode) {
    case Mode::Status:
        return Mode::FlickSkill;
    case Mode::FlickSkill:
        return Mode::LongTapSkill;
    case Mode::LongTapSkill:
        return Mode::PassiveSkill;
    default:
        return Mode::Status;
    }
}

std::string PartyUnitChangeStatusMoumonViewModel::GetModeText(Mode mode) {
    switch (mode) {
    case Mode::PassiveSkill:
        return StatusText(TextIdStatus::PassiveSkill);
    case Mode::Status:
        return StatusText(TextIdStatus::Parameter);
    case Mode::FlickSkill:
        return StatusText(TextIdStatus::FlickSkill);
    case Mode::LongTapSkill:
        return StatusText(TextIdStatus::PlayerTapSkill);
    }
    return {};
}

void PartyUnitChangeStatusMoumonViewModel::Setup(const Ptr<SimpleModel<Mode>>& mode) {
    Bind(*this, mode, Action<Mode>(this, &PartyUnitChangeStatusMoumonViewModel::UpdateMode));
}

void PartyUnitChangeStatusMoumonViewModel::UpdateMode(Mode mode) {
    m_StatusActive.Set(false);
    m_PassiveSkillActive.Set(false);
    m_FlickSkillActive.Set(false);
    m_LongTapSkillActive.Set(false);
    m_ThumbnailActive.Set(false);
    if (m_IsEmpty)
        return;
    m_PassiveSkillActive.Set(mode == Mode::PassiveSkill);
    m_StatusActive.Set(mode == Mode::Status);
    // The thumbnail is shared by two modes, so it is visible next to the status and the passive
    // skills but not next to either of the other skill sections.
    m_ThumbnailActive.Set(mode == Mode::PassiveSkill || mode == Mode::Status);
    m_FlickSkillActive.Set(mode == Mode::FlickSkill);
    m_LongTapSkillActive.Set(mode == Mode::LongTapSkill);
}

void PartyUnitChangeStatusMoumonViewModel::UpdateEmpty() {
    PartyUnitChangeStatusViewModelBase::UpdateEmpty();
    m_StatusBonusRatio.Set(StatusBonusRatioEvaluation::None);
    m_Gender.Set(Gender::Other);
    m_GenerationNum.Set(0);
    m_GradeNum.Set(0);
    m_FlickSkills.Clear();
    m_PassiveSkills.Clear();
    // ClickAbility reads this, so clearing it keeps a later tap from listing the abilities of the
    // previous mount monster.
    m_Info = nullptr;
}

void PartyUnitChangeStatusMoumonViewModel::UpdateMoumon(const Ptr<MountMonsterInfo>& moumon,
                                                        const Ptr<UserCharacterInfo>& character) {
    // Folds three cases into one null check: no mount monster, no owned record and no master
    // record. Past the check, both the owned and the master record can be used freely.
    const Ptr<MountMonsterModel> master =
        moumon && moumon->UserMountMonster ? moumon->UserMountMonster->MountMonster() : nullptr;
    if (!master) {
        UpdateEmpty();
        return;
    }
    m_FlickSkills.Clear();
    m_PassiveSkills.Clear();
    // Kept for ClickAbility, which needs the full set of abilities and not just the tapped one.
    m_Info = moumon;
    const UserMountMonsterModel& owned = *moumon->UserMountMonster;
    ShowItem(owned.GetName(), moumon->Status());

    const Ptr<MountMonsterDataModel> data = Database::I().MountMonsterData();
    const int32_t start =
        data ? MountMonsterDataModelExtension::CalcNeedExpFromInit(*data, owned.Level, master->Grade) : 0;
    // The need is the difference between two totals. If this level starts at 1000 and the next at
    // 1600, a total of 1250 gives the gauge 250 out of 600. At the maximum level, or without the
    // data, the need is 0.
    const int32_t next =
        data && owned.Level < owned.MaxLevel
            ? MountMonsterDataModelExtension::CalcNeedExpFromInit(*data, owned.Level + 1, master->Grade) - start
            : 0;
    const auto gauge = Make<FarmMountMonsterStatusParameterViewModel>();
    gauge->Setup(owned.Exp - start, next, true);
    gauge->SetAdditional(owned.Level);
    m_StatusParameter.Set(gauge);

    // Sorts a copy, so the order in the owned record stays as it is.
    std::vector<Ptr<MonsterPlayerSkillModel>> skills(owned.PlayerSkills.begin(), owned.PlayerSkills.end());
    // Entries without a skill get the largest key and so go last; the loop below skips them. The
    // stable sort keeps the record's order among skills with equal keys.
    const auto orderOf = [](const Ptr<MonsterPlayerSkillModel>& own) {
        const Ptr<PlayerSkillModel> skill = own ? own->GetPlayerSkill() : nullptr;
        return skill ? ComboCommandTypeExtension::GetUISortOrder(skill->CommandType)
                     : std::numeric_limits<int32_t>::max();
    };
    std::ranges::stable_sort(skills, {}, orderOf);
    const Ptr<UserCharacterModel> characterRecord = character ? character->UserCharacter : nullptr;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter : nullptr;
    for (const Ptr<MonsterPlayerSkillModel>& own : skills) {
        const Ptr<PlayerSkillModel> skill = own ? own->GetPlayerSkill() : nullptr;
        if (!skill)
            continue;
        // The character adds a level only to the skill that is also its own. With a character
        // skill 7 at level 3 and mount monster skills 7 at level 4 and 9 at level 2, skill 7 gets
        // 4 and 3, and skill 9 gets 2 and 0.
        const int32_t subLevel = characterRecord && playable && playable->PlayerSkillId == skill->PlayerSkillId
                                     ? characterRecord->PlayerSkillLevel
                                     : 0;
        const int32_t level = own->Level;
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, level, subLevel);
        // SkillClick reads the owned skill back from here.
        frame->Model = own;
        // The frame takes the mount monster's level first, but the detail expects the character's
        // part before the mount monster's. Levels 4 and 3 are therefore passed on as level 4 with
        // the parts 3 and 4.
        frame->OnClick.Add(this, [skill, level, subLevel] { ShowFlickSkillDetail(skill, level, subLevel, level); });
        m_FlickSkills.Add(frame);
    }

    std::vector<Ptr<PassiveSkillStatusModel>> slots(owned.PassiveSkills.begin(), owned.PassiveSkills.end());
    // Highest rarity first, with a null slot counted as -1. Slots with the values 3, null, 5 and 3
    // come out as 5, 3, 3 and null, and the two equal ones keep their order.
    std::ranges::stable_sort(slots, std::greater<>(), [](const Ptr<PassiveSkillStatusModel>& slot) {
        return slot ? static_cast<int32_t>(slot->Rarity) : -1;
    });
    // Null and empty slots get an icon too, so the number of icons equals the number of slots.
    for (const Ptr<PassiveSkillStatusModel>& slot : slots) {
        const auto icon = Make<AbilityIconViewModel>();
        icon->Setup(slot, m_AbilityIconState);
        m_PassiveSkills.Add(icon);
    }

    m_LongTapSkill.Get()->Setup(master->LongTapSkill());
    m_StatusBonusRatio.Set(owned.StatusBonusRatioEvaluation);
    m_Gender.Set(owned.Gender);
    m_GradeNum.Set(master->Grade);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(moumon, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

// Opens the details of all the mount monster's abilities at the tapped one. A tap that leads to no
// ability, such as one on an empty slot, opens the help on empty slots instead.
void PartyUnitChangeStatusMoumonViewModel::ClickAbility(const Ptr<AbilityIconViewModel>& icon) {
    const Ptr<PassiveSkillStatusModel> tapped = icon ? icon->GetModel().As<PassiveSkillStatusModel>() : nullptr;
    if (!tapped || !tapped->HasPassiveSkill() || !m_Info || !m_Info->UserMountMonster) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->Dispatch("OPEN_EMPTY_ABILITY_SLOT_HELP");
        return;
    }
    std::vector<Ptr<PassiveSkillModel>> skills;
    int32_t index = 0;
    // Walks the owned record and not the icons, so the details follow the record's order rather
    // than the rarity order on screen.
    for (const Ptr<PassiveSkillStatusModel>& slot : m_Info->UserMountMonster->PassiveSkills) {
        if (!slot || !slot->HasPassiveSkill())
            continue;
        // The index counts only filled slots and is taken before the skill is added. For the slots
        // A, empty and B, a tap on B gives the list A, B and the index 1.
        if (slot == tapped)
            index = static_cast<int32_t>(skills.size());
        skills.push_back(slot->PassiveSkill());
    }
    ShowPassiveSkillDetail(std::move(skills), index);
}

// Opens the detail with the mount monster's own level alone, without registering a character part
// as ShowFlickSkillDetail does. Frames without an owned skill or a skill record are ignored.
void PartyUnitChangeStatusMoumonViewModel::SkillClick(const Ptr<SkillFrameViewModel>& frame) {
    const Ptr<MonsterPlayerSkillModel> own = frame ? frame->Model.As<MonsterPlayerSkillModel>() : nullptr;
    const Ptr<PlayerSkillModel> skill = own ? own->GetPlayerSkill() : nullptr;
    if (!skill)
        return;
    Dispatch(PartyEditScene::Event::ShowSkillPop,
             Value(Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), own->Level, false)));
}

// Weapons and accessories.

PartyUnitChangeStatusEquipmentViewModel::Mode PartyUnitChangeStatusEquipmentViewModel::GetNextMode(Mode mode) {
    // Two modes alternate; any value other than Status leads back to Status.
    return mode == Mode::Status ? Mode::PassiveSkills : Mode::Status;
}

std::string PartyUnitChangeStatusEquipmentViewModel::GetModeText(Mode mode) {
    switch (mode) {
    case Mode::Status:
        return StatusText(TextIdStatus::Parameter);
    case Mode::PassiveSkills:
        return StatusText(TextIdStatus::PassiveSkill);
    }
    return {};
}

void PartyUnitChangeStatusEquipmentViewModel::Setup(const Ptr<SimpleModel<Mode>>& mode) {
    Bind(*this, mode, Action<Mode>(this, &PartyUnitChangeStatusEquipmentViewModel::UpdateMode));
}

void PartyUnitChangeStatusEquipmentViewModel::UpdateMode(Mode mode) {
    m_StatusActive.Set(false);
    m_PassiveSkillsActive.Set(false);
    if (m_IsEmpty)
        return;
    m_StatusActive.Set(mode == Mode::Status);
    m_PassiveSkillsActive.Set(mode == Mode::PassiveSkills);
}

void PartyUnitChangeStatusEquipmentViewModel::UpdateEmpty() {
    PartyUnitChangeStatusViewModelBase::UpdateEmpty();
    m_LimitBreakNum.Set(0);
    m_PassiveSkills.Clear();
}

// Replaces the ability frames with one per skill, in the order given.
void PartyUnitChangeStatusEquipmentViewModel::ShowAbilities(const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_PassiveSkills.Clear();
    for (size_t index = 0; index < skills.size(); ++index) {
        const auto frame = Make<AbilityFrameViewModel>();
        frame->Setup(skills[index], MountType::None);
        // Each handler holds its own copy of the whole list along with its position, so the
        // details can page through all abilities. The status passed by the click is not used.
        frame->OnClick.Add(this, [skills, index](const Ptr<PassiveSkillStatusModel>&) {
            ShowPassiveSkillDetail(skills, static_cast<int32_t>(index));
        });
        m_PassiveSkills.Add(frame);
    }
}

void PartyUnitChangeStatusEquipmentViewModel::UpdateWeapon(const Ptr<WeaponInfo>& weapon) {
    // The owned record is checked before the master record is looked up, so a non-null master also
    // means that UserWeapon can be read below.
    const Ptr<WeaponModel> master = weapon && weapon->UserWeapon ? weapon->Weapon() : nullptr;
    if (!master) {
        UpdateEmpty();
        return;
    }
    ShowItem(std::string(master->Name), weapon->Status());
    ShowAbilities(weapon->PassiveSkills());
    m_LimitBreakNum.Set(weapon->UserWeapon->LimitBreakStep);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(weapon, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

void PartyUnitChangeStatusEquipmentViewModel::UpdateAccessory(const Ptr<AccessoryInfo>& accessory) {
    // Follows the same rule as UpdateWeapon: a master record is only found for an accessory with
    // an owned record.
    const Ptr<AccessoryModel> master = accessory && accessory->UserAccessory ? accessory->Accessory() : nullptr;
    if (!master) {
        UpdateEmpty();
        return;
    }
    ShowItem(std::string(master->Name), accessory->Status());
    ShowAbilities(accessory->PassiveSkills());
    m_LimitBreakNum.Set(accessory->UserAccessory->LimitBreakStep);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(accessory, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

// Option monsters.

PartyUnitChangeStatusMinionViewModel::PartyUnitChangeStatusMinionViewModel() {
    // Update fills this object through Get() without a null check, so it has to exist from the
    // start.
    m_OpmonSkill.Set(Make<OpmonSkillViewModel>());
}

void PartyUnitChangeStatusMinionViewModel::UpdateEmpty() {
    PartyUnitChangeStatusViewModelBase::UpdateEmpty();
    m_LimitBreakNum.Set(0);
}

void PartyUnitChangeStatusMinionViewModel::Update(const Ptr<OptionMonsterInfo>& minion) {
    const Ptr<OptionMonsterModel> master = minion && minion->UserOptionMonster ? minion->OptionMonster() : nullptr;
    if (!master) {
        UpdateEmpty();
        return;
    }
    // The name and the flags are set here directly and not through ShowItem, so the status view
    // and the battle power are left untouched.
    m_IsEmpty = false;
    m_LimitBreakNum.Set(minion->LimitBreakStep());
    m_CharaName.Set(std::string(master->Name));
    m_SubName.Set({});
    m_OpmonSkill.Get()->Setup(minion->UserOptionMonster);
    m_NoSetActivate.Set(false);
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(minion, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_Thumbnail.Set(thumbnail);
}

// Skills.

PartyUnitChangeStatusSkillViewModel::Mode PartyUnitChangeStatusSkillViewModel::GetNextMode(Mode mode) {
    return mode == Mode::Status ? Mode::EasyBreakMonsters : Mode::Status;
}

PartyUnitChangeStatusSkillViewModel::PartyUnitChangeStatusSkillViewModel() {
    m_SkillFrame.Set(Make<SkillFrameViewModel>());
    m_EasyBreakMonsters.Set(Make<EasyBreakMonstersViewModel>());
}

void PartyUnitChangeStatusSkillViewModel::Setup(const Ptr<SimpleModel<Mode>>& mode) {
    Bind(*this, mode, Action<Mode>(this, &PartyUnitChangeStatusSkillViewModel::UpdateMode));
}

// Follows the other panels: everything off first, then the section of the mode, unless the panel
// is empty.
void PartyUnitChangeStatusSkillViewModel::UpdateMode(Mode mode) {
    m_SkillFrameActivate.Set(false);
    m_EasyBreakMonstersActivate.Set(false);
    if (m_IsEmpty)
        return;
    m_SkillFrameActivate.Set(mode == Mode::Status);
    m_EasyBreakMonstersActivate.Set(mode == Mode::EasyBreakMonsters);
}

// Unlike the empty state of the other panels, this one switches its sections off at once and does
// not wait for UpdateMode.
void PartyUnitChangeStatusSkillViewModel::UpdateEmpty() {
    const auto frame = Make<SkillFrameViewModel>();
    frame->SetupDefault();
    m_SkillFrame.Set(frame);
    m_SkillDescription.Set({});
    m_SkillFrameActivate.Set(false);
    m_EasyBreakMonstersActivate.Set(false);
    m_EasyBreakMonsters.Get()->Setup({});
    m_NoAssignedSkill.Set(true);
    m_IsEmpty = true;
}

void PartyUnitChangeStatusSkillViewModel::UpdateSkill(const Ptr<PlayerSkillInfo>& skill) {
    if (!skill || !skill->Skill) {
        UpdateEmpty();
        return;
    }
    const auto frame = Make<SkillFrameViewModel>();
    // A total level is handed over as its character and mount monster parts. Any other level goes
    // in as the first part with 0 as the second.
    if (skill->IsTotalLevel())
        frame->Setup(*skill->Skill, skill->CharaSkillLevel(), skill->MoumonSkillLevel());
    else
        frame->Setup(*skill->Skill, skill->Level(), 0);
    m_SkillFrame.Set(frame);
    m_SkillDescription.Set(std::string(skill->Skill->Description));
    std::vector<Ptr<MonsterModel>> monsters;
    // Goes through all monsters in the database and keeps those named by the skill, so the result
    // has the database's order and an id without a monster drops out. With the ids 30 and 10 and
    // the monsters 10, 20 and 30, the list is 10, 30.
    for (const Ptr<MonsterModel>& monster : Database::I().Monsters())
        if (monster && std::ranges::find(skill->Skill->EasyBreakMonsterIds, monster->MonsterId) !=
                           skill->Skill->EasyBreakMonsterIds.end())
            monsters.push_back(monster);
    m_EasyBreakMonsters.Get()->Setup(monsters);
    m_NoAssignedSkill.Set(false);
    // Lets the next UpdateMode show a section again; the section flags themselves are not changed
    // here.
    m_IsEmpty = false;
}

// Like the setters after it, this changes only the text and not whether the panel counts as empty.
void PartyUnitChangeStatusSkillViewModel::SetNoAssigned() {
    m_EmptyText.Set(StatusText(TextIdStatus::NoAssigned));
}

void PartyUnitChangeStatusSkillViewModel::SetNoSelected() {
    m_EmptyText.Set(StatusText(TextIdStatus::NoSelected));
}

void PartyUnitChangeStatusSkillViewModel::SetRemove() {
    m_EmptyText.Set(StatusText(TextIdStatus::Remove));
}

void PartyUnitChangeStatusSkillViewModel::SetUnderAssigned() {
    m_EmptyText.Set(StatusText(TextIdStatus::UnderAssigned));
}

} // namespace Velk
