/*
 * Turns character, mount monster, weapon, accessory and companion monster records into the
 * properties that detail popups bind. Usually a caller hands a model provider to Setup, and
 * ModelBind then runs a Fill method with the current value and again at later changes. Fill builds
 * child view models and puts them into properties, so data flows one way, while taps come back as
 * tab events or leave through Action callbacks. Whatever Fill reads from members has to be stored
 * before the bind. For skill previews, character and mount monster are paired by equal mount type.
 */
#include "outgame/units/details/DetailStatusViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "outgame/breeding/details/MountMonsterBasicInfoViewModel.h"
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"
#include "outgame/breeding/details/MountMonsterParameterViewModel.h"
#include "outgame/breeding/details/MountMonsterStatusCalculator.h"
#include "outgame/breeding/result/BreedingResultSkills.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/lists/status/WeaponBasicInfoViewModel.h"
#include "outgame/notifications/UINotificationBadgeViewModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/SkillDetailPopViewModel.h"
#include "outgame/units/attributes/BattleStatusViewModel.h"
#include "outgame/units/attributes/CharacterBasicInfoViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/status/GenericStatusViewModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"
#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

/// A weapon on show turns once about its own axis in this many seconds, and again.
constexpr float SPIN_SECONDS = 7;
// The full turn ends in the pose it began in when the child starts unrotated, so restarting the
// loop shows no jump. At 360 degrees in 7 seconds the model turns about 51 degrees a second.
constexpr Vector3 SPIN_ANGLES{0, 0, 360};

} // namespace

VELK_REGISTER(DetailStatusViewModelBase) {}
VELK_REGISTER(DetailStatusCharacterViewModel) {}
VELK_REGISTER(DetailStatusMountMonsterViewModel) {}
VELK_REGISTER(DetailStatusEquipmentViewModel) {}
VELK_REGISTER(DetailStatusWeaponViewModel) {}
VELK_REGISTER(DetailStatusAccessoryViewModel) {}
VELK_REGISTER(DetailStatusOptionMonsterViewModel) {}

// The character

DetailStatusCharacterViewModel::DetailStatusCharacterViewModel() {
    // These two children are made once and refilled in place. They have to exist before any bind,
    // because the fills call Setup on them without a null check. The model, status, special skill
    // and flick skill detail are made anew by a fill instead.
    m_BasicInfo.Set(Make<CharacterBasicInfoViewModel>());
    m_PlayerSkill.Set(Make<CharacterAbilityListViewModel>());
}

void DetailStatusCharacterViewModel::Setup(const Ptr<IModelProvider<Ptr<UserCharacterModel>>>& provider,
                                           std::vector<Ptr<MountMonsterModel>> previewMonsters) {
    // Stored before ModelBind, because the bind fills at once and Fill searches this list for the
    // monster to ride. Stored afterwards, the first fill would see the old list.
    m_PreviewMonsters = std::move(previewMonsters);
    ModelBind(provider, {this, &DetailStatusCharacterViewModel::FillOwned});
}

void DetailStatusCharacterViewModel::Setup(const Ptr<IModelProvider<Ptr<PlayableCharacterModel>>>& provider,
                                           std::vector<Ptr<MountMonsterModel>> previewMonsters) {
    m_PreviewMonsters = std::move(previewMonsters);
    // The provider's type picks the overload, and with it the fill: this one shows the record's
    // default flick skill level and raises the level-limit flag, while FillOwned uses the player's
    // own values.
    ModelBind(provider, {this, &DetailStatusCharacterViewModel::FillMaster});
}

Ptr<UIModelRendererViewModel> DetailStatusCharacterViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

Ptr<CharacterBasicInfoViewModel> DetailStatusCharacterViewModel::BasicInfo() const {
    return m_BasicInfo.Get().As<CharacterBasicInfoViewModel>();
}

Ptr<GenericStatusViewModel> DetailStatusCharacterViewModel::MergeStatus() const {
    return m_MergeStatus.Get().As<GenericStatusViewModel>();
}

Ptr<CharacterAbilityListViewModel> DetailStatusCharacterViewModel::PlayerSkill() const {
    return m_PlayerSkill.Get().As<CharacterAbilityListViewModel>();
}

Ptr<SkillDetailPopViewModel> DetailStatusCharacterViewModel::SelectedFlickSkill() const {
    return m_SelectedFlickSkill.Get().As<SkillDetailPopViewModel>();
}

// Null until a fill has received a playable character, which is why OnClickTab tests the result
// before using it. SelectedFlickSkill and Model behave the same way.
Ptr<OmegaDriveViewModel> DetailStatusCharacterViewModel::OmegaDrive() const {
    return m_OmegaDriveViewModel.Get().As<OmegaDriveViewModel>();
}

void DetailStatusCharacterViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& summary) {
    // The callback is raised even without a summary, with a null record, so subscribers have to
    // accept null.
    OnClickAbility.Invoke(summary ? summary->GetModel().As<PassiveSkillTrainingModel>() : nullptr);
}

void DetailStatusCharacterViewModel::FillOwned(const Ptr<UserCharacterModel>& userCharacter) {
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    // A missing character leaves everything as the last fill set it; nothing is cleared.
    if (!playable)
        return;
    m_IsLevelMaxPreview.Set(false);
    BasicInfo()->Setup(*userCharacter);
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(Make<UIGenericStatus>(*userCharacter));
    m_MergeStatus.Set(status);
    std::vector<Ptr<PassiveSkillTrainingModel>> abilities = userCharacter->TrainablePassiveSkillModels();
    // Highest rarity first. A missing training or skill counts as the zero value Rarity{}, so it
    // goes behind entries of greater value. The sort is stable: with values 3, 5, 3 the 5 moves to
    // the front and the two 3s keep their order.
    std::ranges::stable_sort(abilities, std::greater(), [](const Ptr<PassiveSkillTrainingModel>& training) {
        const Ptr<PassiveSkillModel> skill = training ? training->PassiveSkill() : nullptr;
        return skill ? skill->Rarity : Rarity{};
    });
    Fill(playable, abilities, userCharacter->PlayerSkillLevel);
}

void DetailStatusCharacterViewModel::FillMaster(const Ptr<PlayableCharacterModel>& playableCharacter) {
    if (!playableCharacter)
        return;
    m_IsLevelMaxPreview.Set(true);
    BasicInfo()->Setup(*playableCharacter);
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(Make<UIGenericStatus>(*playableCharacter));
    m_MergeStatus.Set(status);
    // The ability list goes on as the record gives it, without the sort that FillOwned applies
    // itself.
    Fill(playableCharacter, playableCharacter->RaritySortedTrainablePassiveSkillModels(),
         playableCharacter->DefaultPlayerSkillLevel);
}

void DetailStatusCharacterViewModel::Fill(const Ptr<PlayableCharacterModel>& playable,
                                          const std::vector<Ptr<PassiveSkillTrainingModel>>& abilities,
                                          int32_t flickSkillLevel) {
    // Looked up once and shared by both previews, so the special skill and the flick skill show
    // the same mount. It may be null, and then both previews are left out.
    const Ptr<MountMonsterModel> previewMonster = PreviewMonsterOf(*playable);
    m_ElementType.Set(playable->ElementalType);
    PlayerSkill()->Setup(abilities);
    const auto omegaDrive = Make<OmegaDriveViewModel>();
    const Ptr<PlayerSkillModel> extremeSkill = playable->ExtremeSkill();
    omegaDrive->Setup(extremeSkill);
    // Without a default monster of the character's mount type there is no one to ride, so no preview.
    if (previewMonster)
        omegaDrive->SetupPreviewModel(playable, previewMonster, extremeSkill);
    // Published only after its skill and preview are set. FillFlickSkill works the other way
    // round, because its selection step reads the detail back through the property.
    m_OmegaDriveViewModel.Set(omegaDrive);
    m_CharacterImage.Set(AssetPath::CharacterImage::NameData(playable->CharacterId));
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(playable->Character());
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    FillFlickSkill(playable, previewMonster, flickSkillLevel);
    // Every completed fill returns to the parameter tab, including one caused by a change in the
    // provider. OnSelectTab sets only the flags; starting and stopping previews is left to
    // OnClickTab.
    OnSelectTab(static_cast<int32_t>(Tab::Parameter));
}

void DetailStatusCharacterViewModel::FillFlickSkill(const Ptr<PlayableCharacterModel>& playable,
                                                    const Ptr<MountMonsterModel>& previewMonster, int32_t level) {
    // The collection the layout binds and the entry list used for selection describe the same
    // frames, so they are emptied and filled together.
    m_FlickSkills.Clear();
    m_FlickEntries.clear();
    const auto detail = Make<SkillDetailPopViewModel>();
    // Set before the skill lookup for two reasons: a character whose skill is not found gets an
    // empty detail instead of the previous character's, and SelectFlickSkill below reaches the
    // detail through this property.
    m_SelectedFlickSkill.Set(detail);
    const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().FindByKey(playable->PlayerSkillId);
    if (!skill)
        return;
    // The selectable carries the selected state of the frame. The preview gets a separate plain
    // info with the same skill and level.
    const auto selectable = Make<PlayerSkillInfoSelectable>(skill, nullptr, level, /*isAssigned=*/false);
    if (previewMonster)
        detail->SetupPreviewModel(playable, previewMonster,
                                  {Make<PlayerSkillInfo>(skill, nullptr, level, /*isAssigned=*/false)});
    const auto frame = Make<SkillFrameViewModel>();
    frame->Model = skill;
    frame->Setup(*skill, level, 0);
    // The selectable is captured by value, so the handler still holds it after this method
    // returns. It is the same pointer that goes into m_FlickEntries, which is how SelectFlickSkill
    // finds its entry.
    frame->OnClick.Add(this, [this, selectable] { SelectFlickSkill(selectable); });
    m_FlickEntries.emplace_back(selectable, frame);
    m_FlickSkills.Add(frame);
    // Selecting the only entry is what fills the text of the detail; without this call it would
    // stay empty until the first tap.
    SelectFlickSkill(m_FlickEntries.front().first);
}

void DetailStatusCharacterViewModel::SelectFlickSkill(const Ptr<PlayerSkillInfoSelectable>& selectable) {
    // All entries are cleared first and the match is marked in a second pass, so at most one stays
    // selected. Tapping the selected frame again clears it, marks it and fills the detail once
    // more.
    for (const auto& [entry, frame] : m_FlickEntries) {
        entry->UnSelect();
        frame->SetSelected(false);
    }
    for (const auto& [entry, frame] : m_FlickEntries) {
        // A selectable that is not in the current entries matches nothing, which leaves no frame
        // selected and the detail as it was.
        if (entry != selectable)
            continue;
        entry->Select();
        frame->SetSelected(true);
        SelectedFlickSkill()->Setup(entry->Info());
    }
}

Ptr<MountMonsterModel> DetailStatusCharacterViewModel::PreviewMonsterOf(const PlayableCharacterModel& playable) const {
    // The first monster with the same mount type wins, so the order of the caller's list decides.
    // Null entries are skipped, and without a match the result is null.
    const auto found = std::ranges::find_if(m_PreviewMonsters, [&](const Ptr<MountMonsterModel>& monster) {
        return monster && monster->MountType == playable.MountType;
    });
    return found == m_PreviewMonsters.end() ? nullptr : *found;
}

void DetailStatusCharacterViewModel::OnSelectTab(int32_t tab) {
    // One comparison per flag keeps the tabs exclusive. Tab 1 raises both flick skill flags and
    // lowers the other two; a number outside 0 to 2 lowers all four.
    m_IsActiveParameter.Set(tab == static_cast<int32_t>(Tab::Parameter));
    m_IsActiveFlickSkills.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    m_IsActiveAbilityOrFlickSkill.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    m_IsActiveOmegaDrives.Set(tab == static_cast<int32_t>(Tab::OmegaDrive));
}

// Both previews are stopped before one is started, so the flick skill and the special skill don't
// play together, and tapping the open tab starts its preview again. The parameter tab only stops
// them.
void DetailStatusCharacterViewModel::OnClickTab(int32_t tab) {
    OnSelectTab(tab);
    if (const Ptr<SkillDetailPopViewModel> flick = SelectedFlickSkill())
        flick->StopPreview();
    if (const Ptr<OmegaDriveViewModel> omegaDrive = OmegaDrive())
        omegaDrive->StopPreview();
    if (tab == static_cast<int32_t>(Tab::OmegaDrive) && OmegaDrive())
        OmegaDrive()->PlayPreview();
    else if (tab == static_cast<int32_t>(Tab::FlickSkill) && SelectedFlickSkill())
        SelectedFlickSkill()->PlayPreview();
}

// The mount monster

DetailStatusMountMonsterViewModel::DetailStatusMountMonsterViewModel() {
    // Every child gets a first instance here because the methods below use them without null
    // checks, and because the breeding-preview Setup works without Fill. Fill later replaces the
    // two skill details with new ones; the other four stay and are refilled.
    m_BasicInfo.Set(Make<MountMonsterBasicInfoViewModel>());
    m_Parameter.Set(Make<MountMonsterParameterViewModel>());
    m_Ability.Set(Make<MountMonsterDetailAbilityViewModel>());
    m_NewFlickSkillBadge.Set(Make<UINotificationBadgeViewModel>());
    m_SelectedFlickSkill.Set(Make<SkillDetailPopViewModel>());
    m_SelectedLongTapSkill.Set(Make<SkillDetailPopViewModel>());
}

void DetailStatusMountMonsterViewModel::Setup(const Ptr<IModelProvider<Ptr<UserMountMonsterModel>>>& provider,
                                              std::vector<Ptr<PlayableCharacterModel>> previewCharacters,
                                              std::vector<Ptr<BreedingResultPlayerSkill>> breedingResultPlayerSkills,
                                              std::vector<Ptr<BreedingResultPassiveSkill>> breedingResultPassiveSkills,
                                              bool isExistChangeNickName, bool isExistGenerationDiagram) {
    // These five members are inputs of Fill, so they are set before ModelBind runs it for the
    // first time. They are kept for later changes of the provider, which fill again from the same
    // lists and flags.
    m_PreviewCharacters = std::move(previewCharacters);
    m_BreedingResultPlayerSkills = std::move(breedingResultPlayerSkills);
    m_BreedingResultPassiveSkills = std::move(breedingResultPassiveSkills);
    m_IsExistChangeNickName = isExistChangeNickName;
    m_IsExistGenerationDiagram = isExistGenerationDiagram;
    ModelBind(provider, {this, &DetailStatusMountMonsterViewModel::Fill});
    // The tab is chosen once per Setup and not in Fill, so a later change of the monster leaves
    // the open tab alone. This differs from the character's detail.
    OnSelectTab(static_cast<int32_t>(Tab::Parameter));
}

// Works directly on the given record: no provider is bound and Fill is not run from here. Only the
// flags, the battle power, the parameters and the tab are set; model, name, skills and abilities
// keep what they had.
void DetailStatusMountMonsterViewModel::Setup(const MountMonsterModel& mountMonster, int32_t breedCount) {
    m_IsBreedingPreview.Set(true);
    m_IsActiveDiseaseLabel.Set(false);
    MountMonsterStatusCalculator calculator;
    // The calculator has to be given the monster before its values are read below. The power comes
    // from these values, not from AbilityAppliedStatusCalculator as in the owned form.
    calculator.SetMountMonster(mountMonster);
    m_BattlePower.Set(BattlePowerCalculator::BattlePower(calculator.Hp(), calculator.Sp(), calculator.Attack(),
                                                         calculator.PhysicalDefense(), 0, calculator.MagicalDefense(),
                                                         calculator.ElementPoint()));
    Parameter()->Setup(mountMonster, breedCount);
    OnSelectTab(static_cast<int32_t>(Tab::Parameter));
}

Ptr<MountMonsterParameterViewModel> DetailStatusMountMonsterViewModel::Parameter() const {
    return m_Parameter.Get().As<MountMonsterParameterViewModel>();
}

void DetailStatusMountMonsterViewModel::SetFavorite(const Ptr<IModelProvider<bool>>& provider) {
    ModelBind(provider, {this, &DetailStatusMountMonsterViewModel::ShowFavorite});
    m_IsActiveFavorite.Set(true);
}

Ptr<SkillDetailPopViewModel> DetailStatusMountMonsterViewModel::SelectedFlickSkill() const {
    return m_SelectedFlickSkill.Get().As<SkillDetailPopViewModel>();
}

Ptr<SkillDetailPopViewModel> DetailStatusMountMonsterViewModel::SelectedLongTapSkill() const {
    return m_SelectedLongTapSkill.Get().As<SkillDetailPopViewModel>();
}

Ptr<MountMonsterDetailAbilityViewModel> DetailStatusMountMonsterViewModel::Ability() const {
    return m_Ability.Get().As<MountMonsterDetailAbilityViewModel>();
}

Ptr<UINotificationBadgeViewModel> DetailStatusMountMonsterViewModel::NewFlickSkillBadge() const {
    return m_NewFlickSkillBadge.Get().As<UINotificationBadgeViewModel>();
}

Ptr<UIModelRendererViewModel> DetailStatusMountMonsterViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void DetailStatusMountMonsterViewModel::Fill(const Ptr<UserMountMonsterModel>& userMountMonster) {
    if (!userMountMonster)
        return;
    // The master record may be null. The rider search, the skill previews and the generation
    // diagram each test for it.
    const Ptr<MountMonsterModel> master = userMountMonster->MountMonster();
    m_BasicInfo.Get().As<MountMonsterBasicInfoViewModel>()->Setup(userMountMonster, m_IsExistChangeNickName);
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(userMountMonster);
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    const Ptr<StatusValueSet> values = AbilityAppliedStatusCalculator::Calc(userMountMonster);
    // Without calculated values the power shows as 0, so the previous monster's number does not
    // remain.
    m_BattlePower.Set(values ? BattlePowerCalculator::BattlePower(*values) : 0);
    // The first character of the monster's mount type rides in both skill previews. Null entries
    // are skipped, and a missing master matches nobody.
    const auto rider = std::ranges::find_if(m_PreviewCharacters, [&](const Ptr<PlayableCharacterModel>& character) {
        return character && master && character->MountType == master->MountType;
    });
    const Ptr<PlayableCharacterModel> previewCharacter = rider == m_PreviewCharacters.end() ? nullptr : *rider;
    m_Parameter.Get().As<MountMonsterParameterViewModel>()->Setup(userMountMonster);
    FillFlickSkills(*userMountMonster, previewCharacter);
    const auto isNew = [](const Ptr<BreedingResultPlayerSkill>& skill) { return skill && skill->IsNew; };
    // Counts only present results flagged as new: one new, one known and one null entry give 1.
    // Opening the flick skill tab sets the number back to 0.
    NewFlickSkillBadge()->SetupNumber(static_cast<int>(std::ranges::count_if(m_BreedingResultPlayerSkills, isNew)));
    FillLongTapSkill(master, previewCharacter);
    // The passive skill list alone decides whether this is a breeding result; new flick skills
    // without passive ones raise the badge but not these two flags.
    const bool isBreedingResult = !m_BreedingResultPassiveSkills.empty();
    m_IsActiveInheritedAbilityDetail.Set(isBreedingResult);
    m_IsActiveMaxLevelUp.Set(isBreedingResult);
    // Setup takes both slot lists by address. The vectors are locals, so those addresses hold only
    // until Fill returns.
    const std::vector<Ptr<PassiveSkillStatusModel>> active(userMountMonster->PassiveSkills.begin(),
                                                           userMountMonster->PassiveSkills.end());
    const std::vector<Ptr<PassiveSkillStatusModel>> inactive(userMountMonster->InactivePassiveSkills.begin(),
                                                             userMountMonster->InactivePassiveSkills.end());
    Ability()->Setup(&active, &inactive, m_BreedingResultPassiveSkills, {});
    // The icons receive the two state models themselves, not just their current values.
    // ClickSwitchView can therefore change the learned icons later by updating m_Learned, without
    // another fill.
    Ability()->SetState(m_Learned, m_NotLearned);
    // The diagram shows for a monster that was not a drop and whose grade is above 1: grade 2
    // shows it, grade 1 hides it. When the caller did not ask for the diagram, the flag is left
    // untouched.
    if (m_IsExistGenerationDiagram)
        m_IsActiveGenerationDiagram.Set(userMountMonster->ReceiveType != MonsterReceiveType::Drop && master &&
                                        master->Grade > 1);
}

void DetailStatusMountMonsterViewModel::FillFlickSkills(const UserMountMonsterModel& userMountMonster,
                                                        const Ptr<PlayableCharacterModel>& rider) {
    m_FlickSkills.Clear();
    m_FlickEntries.clear();
    const auto detail = Make<SkillDetailPopViewModel>();
    m_SelectedFlickSkill.Set(detail);
    std::vector<Ptr<PlayerSkillInfo>> infos;
    for (const Ptr<MonsterPlayerSkillModel>& entry : userMountMonster.PlayerSkills) {
        const Ptr<PlayerSkillModel> skill = entry ? entry->GetPlayerSkill() : nullptr;
        // Entries whose skill can't be resolved are skipped in all lists alike. Three entries with
        // a broken second one give two infos, two selectables and two frames in the same order.
        if (!skill)
            continue;
        infos.push_back(Make<PlayerSkillInfo>(skill, nullptr, entry->Level, /*isAssigned=*/false));
        const auto selectable = Make<PlayerSkillInfoSelectable>(skill, nullptr, entry->Level, /*isAssigned=*/false);
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(selectable);
        frame->OnClick.Add(this, [this, selectable] { SelectFlickSkill(selectable); });
        m_FlickEntries.emplace_back(selectable, frame);
        m_FlickSkills.Add(frame);
    }
    const Ptr<MountMonsterModel> master = userMountMonster.MountMonster();
    // The preview is set up once with all infos after the loop, and needs both rider and mount.
    // Without either, the skill details still fill but have no preview.
    if (rider && master)
        detail->SetupPreviewModel(rider, master, infos);
    // A monster without usable flick skills keeps the new, empty detail.
    if (!m_FlickEntries.empty())
        SelectFlickSkill(m_FlickEntries.front().first);
}

// Marks only the selectables, which the frames were set up with; the character's version also sets
// the frame's own flag. A null argument clears the selection and leaves the detail as it was.
void DetailStatusMountMonsterViewModel::SelectFlickSkill(const Ptr<PlayerSkillInfoSelectable>& selectable) {
    for (const auto& [entry, frame] : m_FlickEntries)
        entry->UnSelect();
    if (!selectable)
        return;
    selectable->Select();
    SelectedFlickSkill()->Setup(selectable->Info());
}

void DetailStatusMountMonsterViewModel::FillLongTapSkill(const Ptr<MountMonsterModel>& master,
                                                         const Ptr<PlayableCharacterModel>& rider) {
    m_LongTapSkills.Clear();
    const auto detail = Make<SkillDetailPopViewModel>();
    // Replaced before the skill is checked, so a monster without a long-tap skill does not keep
    // the previous one's detail.
    m_SelectedLongTapSkill.Set(detail);
    const auto frame = Make<SkillFrameViewModel>();
    // An id of 0 or below means there is no long-tap skill, and the lookup is then not made. A
    // skill found here also implies a master, so the preview below needs to test only the rider.
    const Ptr<PlayerSkillModel> skill = master && master->LongTapSkillId > 0 ? master->LongTapSkill() : nullptr;
    // A monster without a long-tap skill shows the empty frame.
    if (!skill) {
        frame->SetupDefault();
        m_LongTapSkills.Add(frame);
        return;
    }
    frame->Setup(*skill);
    frame->Model = skill;
    frame->SetSelected(true);
    const auto info = Make<PlayerSkillInfo>(skill, nullptr, 1, /*isAssigned=*/false);
    // Long-tap skills are shown at the fixed level 1. The handler asks for the current detail when
    // tapped instead of holding on to the one made here.
    frame->OnClick.Add(this, [this, info] { SelectedLongTapSkill()->Setup(info); });
    m_LongTapSkills.Add(frame);
    if (rider)
        detail->SetupPreviewModel(rider, master, {info});
    detail->Setup(info);
}

void DetailStatusMountMonsterViewModel::OnSelectTab(int32_t tab) {
    m_IsActiveParamater.Set(tab == static_cast<int32_t>(Tab::Parameter));
    m_IsActiveSkillInfo.Set(tab == static_cast<int32_t>(Tab::LongTapSkill));
    m_IsActiveSkillAbility.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    m_IsActiveFlickSkill.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    // No tab of this layout raises this flag; abilities on the flick skill tab go by
    // m_IsActiveSkillAbility.
    m_IsActiveAbility.Set(false);
    // Opening this tab counts as having seen the new skills, so the badge goes to 0. The parameter
    // tab chosen at the end of Setup leaves the count standing.
    if (tab == static_cast<int32_t>(Tab::FlickSkill))
        NewFlickSkillBadge()->SetupNumber(0);
}

// Handles only the previews; the tab flags and the badge change in OnSelectTab, which the layout
// raises through its own event. Both previews stop first, so at most one plays. No null checks are
// needed, as the constructor and the fills always keep a detail in both properties.
void DetailStatusMountMonsterViewModel::ClickTab(int32_t tab) {
    SelectedFlickSkill()->StopPreview();
    SelectedLongTapSkill()->StopPreview();
    if (tab == static_cast<int32_t>(Tab::FlickSkill))
        SelectedFlickSkill()->PlayPreview();
    else if (tab == static_cast<int32_t>(Tab::LongTapSkill))
        SelectedLongTapSkill()->PlayPreview();
}

void DetailStatusMountMonsterViewModel::ClickSwitchView() {
    const bool show = !m_IsShowAbilityList.Get();
    m_IsShowAbilityList.Set(show);
    // Updates the shared state model that Fill gave to the ability icons. Icons of skills not
    // learned have their own model, which stays at Normal.
    m_Learned->Update(show ? AbilityIconState::NoEffect : AbilityIconState::Normal);
}

void DetailStatusMountMonsterViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& summary) {
    const Ptr<PassiveSkillStatusModel> slot = summary ? summary->GetModel().As<PassiveSkillStatusModel>() : nullptr;
    // Unlike the character's and the equipment's handler, nothing is raised when the tapped
    // summary holds no slot.
    if (!slot)
        return;
    // The active slots are searched first, and a negative index sends the search to the inactive
    // ones. Found at active place 2, the callback gets 2 and false; found only at inactive place
    // 0, it gets 0 and true.
    const int32_t active = Ability()->ActiveIndexOf(summary);
    const bool isInactive = active < 0;
    OnClickAbility.Invoke(slot, isInactive ? Ability()->InactiveIndexOf(summary) : active, isInactive);
}

// The weapon and the accessory

DetailStatusEquipmentViewModel::DetailStatusEquipmentViewModel() {
    // Weapon and accessory share this one child, which has a Setup for either record. It is made
    // here because the fills use it without a null check.
    m_BasicInfo.Set(Make<WeaponBasicInfoViewModel>());
}

Ptr<WeaponBasicInfoViewModel> DetailStatusEquipmentViewModel::BasicInfo() const {
    return m_BasicInfo.Get().As<WeaponBasicInfoViewModel>();
}

Ptr<BattleStatusViewModel> DetailStatusEquipmentViewModel::BattleStatus() const {
    return m_BattleStatus.Get().As<BattleStatusViewModel>();
}

// Null until FillStatus has run for the first time, as is BattleStatus.
Ptr<AbilityListViewModel> DetailStatusEquipmentViewModel::Ability() const {
    return m_Ability.Get().As<AbilityListViewModel>();
}

void DetailStatusEquipmentViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& summary) {
    OnClickAbility.Invoke(summary ? summary->GetModel().As<PassiveSkillModel>() : nullptr);
}

void DetailStatusEquipmentViewModel::OnSelectTab(int32_t tab) {
    m_IsActiveParamater.Set(tab == static_cast<int32_t>(Tab::Paramater));
    m_IsActiveAbility.Set(tab == static_cast<int32_t>(Tab::Ability));
}

void DetailStatusEquipmentViewModel::FillFavorite(const Object* detail) {
    // The toggle is shown whether or not the detail has a favourite state. A null detail, or one
    // without IHasFavoriteModel, leaves the toggle's value as it was.
    m_IsActiveFavorite.Set(true);
    if (const auto* favorite = dynamic_cast<const IHasFavoriteModel*>(detail))
        m_FavoriteToggle.Set(favorite->IsFavorite());
}

void DetailStatusEquipmentViewModel::FillStatus(const Ptr<BattleStatusViewModel>& status,
                                                const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_BattleStatus.Set(status);
    const auto ability = Make<AbilityListViewModel>();
    ability->Setup(skills);
    // Taps inside the list arrive here, and taps raised by the layout arrive in ClickAbility. Both
    // end in OnClickAbility, so subscribers have one place to listen; the list index is dropped.
    ability->OnClickAbility.Add(this, [this](const Ptr<Object>& model, int32_t /*index*/) {
        OnClickAbility.Invoke(model.As<PassiveSkillModel>());
    });
    m_Ability.Set(ability);
}

void DetailStatusWeaponViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasWeaponDetail>>>& provider) {
    ModelBind(provider, {this, &DetailStatusWeaponViewModel::Fill});
    OnSelectTab(static_cast<int32_t>(Tab::Paramater));
}

Ptr<UIModelRendererViewModel> DetailStatusWeaponViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

void DetailStatusWeaponViewModel::Fill(const Ptr<IHasWeaponDetail>& detail) {
    if (!detail)
        return;
    const Ptr<WeaponModel> weapon = detail->Weapon();
    // A detail without a weapon record still fills: the element becomes None, the basic info stays
    // as it was, and status and abilities come from the detail itself.
    m_ElementType.Set(weapon ? weapon->ElementalType : ElementalType::None);
    m_ImageActive.Set(false);
    m_ModelActive.Set(true);
    const auto renderData = Make<UIModelRenderData>();
    // Attached before the weapon is handed over, so a load that completes at once would still
    // reach SpinModel.
    renderData->OnLoadCompleteSceneObject.Add(this, &DetailStatusWeaponViewModel::SpinModel);
    renderData->SetRenderData(weapon);
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    if (weapon)
        BasicInfo()->Setup(*weapon);
    // A new status view model is published even when the detail has no values, so the previous
    // weapon's numbers do not remain.
    const auto status = Make<BattleStatusViewModel>();
    if (const Ptr<UIGenericStatus> values = detail->Status())
        status->Setup(values);
    FillStatus(status, detail->PassiveSkills());
}

void DetailStatusWeaponViewModel::SpinModel(const Handle<SceneObject>& loaded) {
    if (!loaded)
        return;
    const Handle<Transform> root = loaded->GetTransform();
    // The spin applies to the first child and leaves the root's own rotation alone. GetChild(0)
    // needs this check, since a root without children has nothing to turn.
    if (root->ChildCount() == 0)
        return;
    const Handle<Transform> spun = root->GetChild(0);
    // A child that already turns keeps its tween, so a repeated load notice does not jerk the
    // model back to its start. This test comes before the kill below, which would otherwise stop
    // the running spin.
    if (Tweens::IsTweening(spun))
        return;
    // The tween loops forever and never ends by itself, so the previous one has to be killed
    // before its pointer is overwritten.
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    // FastBeyond360 lets the rotation run the whole way round; the shortest way to 360 degrees
    // would be no movement at all. Linear easing keeps the speed even across the point where the
    // loop restarts.
    m_CurrentTween = Tweens::LocalRotate(spun, SPIN_ANGLES, SPIN_SECONDS, Tweens::RotateMode::FastBeyond360)
                         ->SetEase(TweenEase::Linear)
                         ->SetLoops(Tween::FOREVER, LoopType::Restart);
}

void DetailStatusAccessoryViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasAccessoryDetail>>>& provider) {
    // Element, model flag and image flag don't depend on which accessory is shown, so they are set
    // once here and not at every fill.
    m_ElementType.Set(ElementalType::None);
    m_ModelActive.Set(false);
    m_ImageActive.Set(true);
    ModelBind(provider, {this, &DetailStatusAccessoryViewModel::Fill});
    OnSelectTab(static_cast<int32_t>(Tab::Paramater));
}

void DetailStatusAccessoryViewModel::Fill(const Ptr<IHasAccessoryDetail>& detail) {
    if (!detail)
        return;
    const Ptr<AccessoryModel> accessory = detail->Accessory();
    // Without an accessory record the earlier image and basic info stay, while the status below is
    // replaced by an empty one.
    if (accessory)
        m_ImagePath.Set(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(accessory->AccessoryId)));
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    const auto status = Make<BattleStatusViewModel>();
    if (accessory) {
        BasicInfo()->Setup(*accessory);
        // The status is computed from the accessory record; the weapon's fill takes it ready-made
        // from its detail.
        status->Setup(Make<UIGenericStatus>(*accessory));
    }
    FillStatus(status, detail->PassiveSkills());
}

void DetailStatusOptionMonsterViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasOptionMonsterDetail>>>& provider) {
    ModelBind(provider, {this, &DetailStatusOptionMonsterViewModel::Fill});
}

void DetailStatusOptionMonsterViewModel::SetFavorite(const Ptr<IModelProvider<bool>>& provider) {
    ModelBind(provider, {this, &DetailStatusOptionMonsterViewModel::ShowFavorite});
    m_IsActiveFavorite.Set(true);
}

// Null until the first detail has been filled, as is MiniMonsterSkill.
Ptr<ItemStatusFrameViewModel> DetailStatusOptionMonsterViewModel::StatusFrame() const {
    return m_StatusFrame.Get().As<ItemStatusFrameViewModel>();
}

Ptr<OpmonSkillViewModel> DetailStatusOptionMonsterViewModel::MiniMonsterSkill() const {
    return m_MiniMonsterSkill.Get().As<OpmonSkillViewModel>();
}

void DetailStatusOptionMonsterViewModel::Fill(const Ptr<IHasOptionMonsterDetail>& detail) {
    if (!detail)
        return;
    const Ptr<OptionMonsterModel> master = detail->OptionMonster();
    // Only the element needs the master record, and it falls back to None without one. The frame
    // and the skill are built from the detail, so they are still filled.
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    const auto frame = Make<ItemStatusFrameViewModel>();
    frame->Setup(*detail);
    m_StatusFrame.Set(frame);
    const auto skill = Make<OpmonSkillViewModel>();
    skill->Setup(*detail);
    m_MiniMonsterSkill.Set(skill);
}

} // namespace Velk
