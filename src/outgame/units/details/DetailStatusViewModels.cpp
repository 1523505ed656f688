#include "outgame/units/details/DetailStatusViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/status/ItemStatusFrameViewModel.h"
#include "outgame/lists/status/WeaponBasicInfoViewModel.h"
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
constexpr Vector3 SPIN_ANGLES{0, 0, 360};

} // namespace

VELK_REGISTER(DetailStatusViewModelBase) {}
VELK_REGISTER(DetailStatusCharacterViewModel) {}
VELK_REGISTER(DetailStatusEquipmentViewModel) {}
VELK_REGISTER(DetailStatusWeaponViewModel) {}
VELK_REGISTER(DetailStatusAccessoryViewModel) {}
VELK_REGISTER(DetailStatusOptionMonsterViewModel) {}

// The character

DetailStatusCharacterViewModel::DetailStatusCharacterViewModel() {
    m_BasicInfo.Set(Make<CharacterBasicInfoViewModel>());
    m_PlayerSkill.Set(Make<CharacterAbilityListViewModel>());
}

void DetailStatusCharacterViewModel::Setup(const Ptr<IModelProvider<Ptr<UserCharacterModel>>>& provider,
                                           std::vector<Ptr<MountMonsterModel>> previewMonsters) {
    m_PreviewMonsters = std::move(previewMonsters);
    ModelBind(provider, {this, &DetailStatusCharacterViewModel::FillOwned});
}

void DetailStatusCharacterViewModel::Setup(const Ptr<IModelProvider<Ptr<PlayableCharacterModel>>>& provider,
                                           std::vector<Ptr<MountMonsterModel>> previewMonsters) {
    m_PreviewMonsters = std::move(previewMonsters);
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

Ptr<OmegaDriveViewModel> DetailStatusCharacterViewModel::OmegaDrive() const {
    return m_OmegaDriveViewModel.Get().As<OmegaDriveViewModel>();
}

void DetailStatusCharacterViewModel::ClickAbility(const Ptr<AbilitySummaryViewModel>& summary) {
    OnClickAbility.Invoke(summary ? summary->GetModel().As<PassiveSkillTrainingModel>() : nullptr);
}

void DetailStatusCharacterViewModel::FillOwned(const Ptr<UserCharacterModel>& userCharacter) {
    const Ptr<PlayableCharacterModel> playable = userCharacter ? userCharacter->PlayableCharacter() : nullptr;
    if (!playable)
        return;
    m_IsLevelMaxPreview.Set(false);
    BasicInfo()->Setup(*userCharacter);
    const auto status = Make<GenericStatusViewModel>();
    status->Setup(Make<UIGenericStatus>(*userCharacter));
    m_MergeStatus.Set(status);
    std::vector<Ptr<PassiveSkillTrainingModel>> abilities = userCharacter->TrainablePassiveSkillModels();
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
    Fill(playableCharacter, playableCharacter->RaritySortedTrainablePassiveSkillModels(),
         playableCharacter->DefaultPlayerSkillLevel);
}

void DetailStatusCharacterViewModel::Fill(const Ptr<PlayableCharacterModel>& playable,
                                          const std::vector<Ptr<PassiveSkillTrainingModel>>& abilities,
                                          int32_t flickSkillLevel) {
    const Ptr<MountMonsterModel> previewMonster = PreviewMonsterOf(*playable);
    m_ElementType.Set(playable->ElementalType);
    PlayerSkill()->Setup(abilities);
    const auto omegaDrive = Make<OmegaDriveViewModel>();
    const Ptr<PlayerSkillModel> extremeSkill = playable->ExtremeSkill();
    omegaDrive->Setup(extremeSkill);
    // Without a default monster of the character's mount type there is no one to ride, so no preview.
    if (previewMonster)
        omegaDrive->SetupPreviewModel(playable, previewMonster, extremeSkill);
    m_OmegaDriveViewModel.Set(omegaDrive);
    m_CharacterImage.Set(AssetPath::CharacterImage::NameData(playable->CharacterId));
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(playable->Character());
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    FillFlickSkill(playable, previewMonster, flickSkillLevel);
    OnSelectTab(static_cast<int32_t>(Tab::Parameter));
}

void DetailStatusCharacterViewModel::FillFlickSkill(const Ptr<PlayableCharacterModel>& playable,
                                                    const Ptr<MountMonsterModel>& previewMonster, int32_t level) {
    m_FlickSkills.Clear();
    m_FlickEntries.clear();
    const auto detail = Make<SkillDetailPopViewModel>();
    m_SelectedFlickSkill.Set(detail);
    const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().FindByKey(playable->PlayerSkillId);
    if (!skill)
        return;
    const auto selectable = Make<PlayerSkillInfoSelectable>(skill, nullptr, level, /*isAssigned=*/false);
    if (previewMonster)
        detail->SetupPreviewModel(playable, previewMonster,
                                  {Make<PlayerSkillInfo>(skill, nullptr, level, /*isAssigned=*/false)});
    const auto frame = Make<SkillFrameViewModel>();
    frame->Model = skill;
    frame->Setup(*skill, level, 0);
    frame->OnClick.Add(this, [this, selectable] { SelectFlickSkill(selectable); });
    m_FlickEntries.emplace_back(selectable, frame);
    m_FlickSkills.Add(frame);
    SelectFlickSkill(m_FlickEntries.front().first);
}

void DetailStatusCharacterViewModel::SelectFlickSkill(const Ptr<PlayerSkillInfoSelectable>& selectable) {
    for (const auto& [entry, frame] : m_FlickEntries) {
        entry->UnSelect();
        frame->SetSelected(false);
    }
    for (const auto& [entry, frame] : m_FlickEntries) {
        if (entry != selectable)
            continue;
        entry->Select();
        frame->SetSelected(true);
        SelectedFlickSkill()->Setup(entry->Info());
    }
}

Ptr<MountMonsterModel> DetailStatusCharacterViewModel::PreviewMonsterOf(const PlayableCharacterModel& playable) const {
    const auto found = std::ranges::find_if(m_PreviewMonsters, [&](const Ptr<MountMonsterModel>& monster) {
        return monster && monster->MountType == playable.MountType;
    });
    return found == m_PreviewMonsters.end() ? nullptr : *found;
}

void DetailStatusCharacterViewModel::OnSelectTab(int32_t tab) {
    m_IsActiveParameter.Set(tab == static_cast<int32_t>(Tab::Parameter));
    m_IsActiveFlickSkills.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    m_IsActiveAbilityOrFlickSkill.Set(tab == static_cast<int32_t>(Tab::FlickSkill));
    m_IsActiveOmegaDrives.Set(tab == static_cast<int32_t>(Tab::OmegaDrive));
}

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

// The weapon and the accessory

DetailStatusEquipmentViewModel::DetailStatusEquipmentViewModel() {
    m_BasicInfo.Set(Make<WeaponBasicInfoViewModel>());
}

Ptr<WeaponBasicInfoViewModel> DetailStatusEquipmentViewModel::BasicInfo() const {
    return m_BasicInfo.Get().As<WeaponBasicInfoViewModel>();
}

Ptr<BattleStatusViewModel> DetailStatusEquipmentViewModel::BattleStatus() const {
    return m_BattleStatus.Get().As<BattleStatusViewModel>();
}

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
    m_IsActiveFavorite.Set(true);
    if (const auto* favorite = dynamic_cast<const IHasFavoriteModel*>(detail))
        m_FavoriteToggle.Set(favorite->IsFavorite());
}

void DetailStatusEquipmentViewModel::FillStatus(const Ptr<BattleStatusViewModel>& status,
                                                const std::vector<Ptr<PassiveSkillModel>>& skills) {
    m_BattleStatus.Set(status);
    const auto ability = Make<AbilityListViewModel>();
    ability->Setup(skills);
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
    m_ElementType.Set(weapon ? weapon->ElementalType : ElementalType::None);
    m_ImageActive.Set(false);
    m_ModelActive.Set(true);
    const auto renderData = Make<UIModelRenderData>();
    renderData->OnLoadCompleteSceneObject.Add(this, &DetailStatusWeaponViewModel::SpinModel);
    renderData->SetRenderData(weapon);
    const auto model = Make<UIModelRendererViewModel>();
    model->Setup(renderData);
    m_Model.Set(model);
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    if (weapon)
        BasicInfo()->Setup(*weapon);
    const auto status = Make<BattleStatusViewModel>();
    if (const Ptr<UIGenericStatus> values = detail->Status())
        status->Setup(values);
    FillStatus(status, detail->PassiveSkills());
}

void DetailStatusWeaponViewModel::SpinModel(const Handle<SceneObject>& loaded) {
    if (!loaded)
        return;
    const Handle<Transform> root = loaded->GetTransform();
    if (root->ChildCount() == 0)
        return;
    const Handle<Transform> spun = root->GetChild(0);
    if (Tweens::IsTweening(spun))
        return;
    if (m_CurrentTween)
        m_CurrentTween->Kill();
    m_CurrentTween = Tweens::LocalRotate(spun, SPIN_ANGLES, SPIN_SECONDS, Tweens::RotateMode::FastBeyond360)
                         ->SetEase(TweenEase::Linear)
                         ->SetLoops(Tween::FOREVER, LoopType::Restart);
}

void DetailStatusAccessoryViewModel::Setup(const Ptr<IModelProvider<Ptr<IHasAccessoryDetail>>>& provider) {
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
    if (accessory)
        m_ImagePath.Set(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(accessory->AccessoryId)));
    FillFavorite(dynamic_cast<const Object*>(detail.Get()));
    const auto status = Make<BattleStatusViewModel>();
    if (accessory) {
        BasicInfo()->Setup(*accessory);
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
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    const auto frame = Make<ItemStatusFrameViewModel>();
    frame->Setup(*detail);
    m_StatusFrame.Set(frame);
    const auto skill = Make<OpmonSkillViewModel>();
    skill->Setup(*detail);
    m_MiniMonsterSkill.Set(skill);
}

} // namespace Velk
