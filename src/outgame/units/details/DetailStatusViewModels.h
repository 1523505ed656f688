#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Engine {
class SceneObject;
class Tween;
} // namespace Engine

namespace Velk {

class AbilityListViewModel;
class BreedingResultPassiveSkill;
class BreedingResultPlayerSkill;
class MountMonsterDetailAbilityViewModel;
class MountMonsterParameterViewModel;
class UINotificationBadgeViewModel;
class AbilitySummaryViewModel;
class BattleStatusViewModel;
class CharacterAbilityListViewModel;
class CharacterBasicInfoViewModel;
class GenericStatusViewModel;
class IHasAccessoryDetail;
class IHasOptionMonsterDetail;
class IHasWeaponDetail;
class ItemStatusFrameViewModel;
class OmegaDriveViewModel;
class OpmonSkillViewModel;
class PlayerSkillInfoSelectable;
class SkillDetailPopViewModel;
class UIModelRendererViewModel;
class WeaponBasicInfoViewModel;
struct MountMonsterModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterModel;
struct PassiveSkillModel;
struct PassiveSkillTrainingModel;
struct PlayableCharacterModel;
struct UserCharacterModel;

/// The right side of a detail popup: whether its Next and Prev buttons show.
class DetailStatusViewModelBase : public VelkViewModel {
public:
    void SetActivePaging(bool isActive) { m_IsActivePaging.Set(isActive); }
    bool IsActivePaging() const { return m_IsActivePaging.Get(); }

private:
    Property<bool> m_IsActivePaging{this, "IsActivePaging"};
};

/// A character's detail: its picture and model, basic info, status, the abilities it can teach, its flick skill and
/// its special skill, each skill with a preview of the character riding a default monster of its mount type. An
/// owned character shows at its own level, one the player lacks at the level limit of its rarity.
class DetailStatusCharacterViewModel final : public DetailStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Tab, Parameter = 0, FlickSkill = 1, OmegaDrive = 2);

    DetailStatusCharacterViewModel();

    /// Fills the owned form from the provider's value now and at every change.
    void Setup(const Ptr<IModelProvider<Ptr<UserCharacterModel>>>& provider,
               std::vector<Ptr<MountMonsterModel>> previewMonsters);
    /// Fills the master form from the provider's value now and at every change.
    void Setup(const Ptr<IModelProvider<Ptr<PlayableCharacterModel>>>& provider,
               std::vector<Ptr<MountMonsterModel>> previewMonsters);

    Velk::ElementalType ElementType() const { return m_ElementType.Get(); }
    bool IsLevelMaxPreview() const { return m_IsLevelMaxPreview.Get(); }
    bool IsActiveParameter() const { return m_IsActiveParameter.Get(); }
    bool IsActiveFlickSkills() const { return m_IsActiveFlickSkills.Get(); }
    bool IsActiveOmegaDrives() const { return m_IsActiveOmegaDrives.Get(); }
    bool IsActiveAbilityOrFlickSkill() const { return m_IsActiveAbilityOrFlickSkill.Get(); }
    AssetPath::AssetPathData CharacterImage() const { return m_CharacterImage.Get(); }
    Ptr<UIModelRendererViewModel> Model() const;
    Ptr<CharacterBasicInfoViewModel> BasicInfo() const;
    Ptr<GenericStatusViewModel> MergeStatus() const;
    Ptr<CharacterAbilityListViewModel> PlayerSkill() const;
    const Collection<SkillFrameViewModel>& FlickSkills() const { return m_FlickSkills; }
    Ptr<SkillDetailPopViewModel> SelectedFlickSkill() const;
    Ptr<OmegaDriveViewModel> OmegaDrive() const;

    /// A tapped ability, with its training record when it is one.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& summary);

    Action<Ptr<PassiveSkillTrainingModel>> OnClickAbility;

private:
    VELK_REFLECT(DetailStatusCharacterViewModel);

    void FillOwned(const Ptr<UserCharacterModel>& userCharacter);
    void FillMaster(const Ptr<PlayableCharacterModel>& playableCharacter);
    /// What both forms show of the playable character, its abilities in the given order and its flick skill at the
    /// given level.
    void Fill(const Ptr<PlayableCharacterModel>& playable, const std::vector<Ptr<PassiveSkillTrainingModel>>& abilities,
              int32_t flickSkillLevel);
    void FillFlickSkill(const Ptr<PlayableCharacterModel>& playable, const Ptr<MountMonsterModel>& previewMonster,
                        int32_t level);
    void SelectFlickSkill(const Ptr<PlayerSkillInfoSelectable>& selectable);
    Ptr<MountMonsterModel> PreviewMonsterOf(const PlayableCharacterModel& playable) const;
    void OnSelectTab(int32_t tab);
    /// The layout's tab buttons: the flags follow, and the new tab's skill preview plays.
    void OnClickTab(int32_t tab);

    Property<int32_t> m_InitialTab{this, "InitialTab"};
    Property<Velk::ElementalType> m_ElementType{this, "ElementType"};
    Property<bool> m_IsActiveParameter{this, "IsActiveParameter"};
    Property<bool> m_IsLevelMaxPreview{this, "IsLevelMaxPreview"};
    Property<AssetPath::AssetPathData> m_CharacterImage{this, "CharacterImage"};
    DisposableProperty<Ptr<ViewModel>> m_Model{this, "Model"};
    Property<Ptr<ViewModel>> m_BasicInfo{this, "BasicInfo"};
    DisposableProperty<Ptr<ViewModel>> m_MergeStatus{this, "MergeStatus"};
    Property<Ptr<ViewModel>> m_PlayerSkill{this, "PlayerSkill"};
    DisposableCollection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    DisposableProperty<Ptr<ViewModel>> m_SelectedFlickSkill{this, "SelectedFlickSkill"};
    Property<bool> m_IsActiveFlickSkills{this, "IsActiveFlickSkills"};
    DisposableProperty<Ptr<ViewModel>> m_OmegaDriveViewModel{this, "OmegaDriveViewModel"};
    Property<bool> m_IsActiveOmegaDrives{this, "IsActiveOmegaDrives"};
    Property<bool> m_IsActiveAbilityOrFlickSkill{this, "IsActiveAbilityOrFlickSkill"};
    EventMethod m_Tab{this, "Tab", &DetailStatusCharacterViewModel::OnClickTab};

    std::vector<Ptr<MountMonsterModel>> m_PreviewMonsters;
    /// The selectable of each flick-skill frame of the current fill, beside its frame.
    std::vector<std::pair<Ptr<PlayerSkillInfoSelectable>, Ptr<SkillFrameViewModel>>> m_FlickEntries;
};

/// A mount monster's detail: its model, name and parameters, battle power with its always-active abilities applied,
/// its flick skills and long-tap skill with previews of a default rider, its abilities, and its favourite mark.
class DetailStatusMountMonsterViewModel final : public DetailStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Tab, Parameter = 0, FlickSkill = 1, LongTapSkill = 2);

    DetailStatusMountMonsterViewModel();

    /// Fills the owned form from the provider's value now and at every change, then shows the parameter tab. A
    /// breeding result's skills and abilities mark what is new.
    void Setup(const Ptr<IModelProvider<Ptr<UserMountMonsterModel>>>& provider,
               std::vector<Ptr<PlayableCharacterModel>> previewCharacters,
               std::vector<Ptr<BreedingResultPlayerSkill>> breedingResultPlayerSkills,
               std::vector<Ptr<BreedingResultPassiveSkill>> breedingResultPassiveSkills, bool isExistChangeNickName,
               bool isExistGenerationDiagram);
    /// The breeding-preview form: the child that a breeding will give, a kind at training level 1, with its battle
    /// power and parameters for the breed count; the parameter tab shows.
    void Setup(const MountMonsterModel& mountMonster, int32_t breedCount);
    /// The toggle shows from now on and follows the provider.
    void SetFavorite(const Ptr<IModelProvider<bool>>& provider);

    int32_t BattlePower() const { return m_BattlePower.Get(); }
    bool IsBreedingPreview() const { return m_IsBreedingPreview.Get(); }
    bool IsActiveDiseaseLabel() const { return m_IsActiveDiseaseLabel.Get(); }
    Ptr<MountMonsterParameterViewModel> Parameter() const;
    bool IsActiveParamater() const { return m_IsActiveParamater.Get(); }
    bool IsActiveSkillInfo() const { return m_IsActiveSkillInfo.Get(); }
    bool IsActiveFlickSkill() const { return m_IsActiveFlickSkill.Get(); }
    bool IsActiveInheritedAbilityDetail() const { return m_IsActiveInheritedAbilityDetail.Get(); }
    bool IsActiveGenerationDiagram() const { return m_IsActiveGenerationDiagram.Get(); }
    bool IsActiveFavorite() const { return m_IsActiveFavorite.Get(); }
    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }
    bool IsShowAbilityList() const { return m_IsShowAbilityList.Get(); }
    AbilityIconState LearnedState() const { return m_Learned->GetValue(); }
    const Collection<SkillFrameViewModel>& FlickSkills() const { return m_FlickSkills; }
    const Collection<SkillFrameViewModel>& LongTapSkills() const { return m_LongTapSkills; }
    Ptr<SkillDetailPopViewModel> SelectedFlickSkill() const;
    Ptr<SkillDetailPopViewModel> SelectedLongTapSkill() const;
    Ptr<MountMonsterDetailAbilityViewModel> Ability() const;
    Ptr<UINotificationBadgeViewModel> NewFlickSkillBadge() const;
    Ptr<UIModelRendererViewModel> Model() const;

    /// A tapped ability icon: the slot when it is one, its place and whether it is among the inactive slots.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& summary);
    VELK_EVENT(ClickInheritedAbilityDetail) { OnClickInheritedAbilityDetail(); }
    VELK_EVENT(ClickFavorite) { OnClickFavorite(); }
    /// The ability list in place of the icons, or back; learned icons play no rarity effect while it shows.
    VELK_EVENT(ClickSwitchView);
    /// The previews: the new tab's skill plays.
    VELK_EVENT(ClickTab, int32_t tab);
    VELK_EVENT(OnClickTabEvent, int32_t tab) { OnClickTab(tab); }

    Action<Ptr<PassiveSkillStatusModel>, int32_t, bool> OnClickAbility;
    Action<> OnClickInheritedAbilityDetail;
    Action<> OnClickFavorite;
    Action<int32_t> OnClickTab;

private:
    VELK_REFLECT(DetailStatusMountMonsterViewModel);

    void Fill(const Ptr<UserMountMonsterModel>& userMountMonster);
    void FillFlickSkills(const UserMountMonsterModel& userMountMonster, const Ptr<PlayableCharacterModel>& rider);
    void FillLongTapSkill(const Ptr<MountMonsterModel>& master, const Ptr<PlayableCharacterModel>& rider);
    void SelectFlickSkill(const Ptr<PlayerSkillInfoSelectable>& selectable);
    void OnSelectTab(int32_t tab);
    void ShowFavorite(bool isFavorite) { m_FavoriteToggle.Set(isFavorite); }

    EventMethod m_Tab{this, "Tab", &DetailStatusMountMonsterViewModel::OnSelectTab};
    Property<int32_t> m_InitialTab{this, "InitialTab"};
    Property<Ptr<ViewModel>> m_BasicInfo{this, "BasicInfo"};
    DisposableProperty<Ptr<ViewModel>> m_Model{this, "Model"};
    Property<bool> m_IsActiveDiseaseLabel{this, "IsActiveDiseaseLabel"};
    Property<bool> m_IsActiveParamater{this, "IsActiveParamater"};
    Property<bool> m_IsActiveSkillInfo{this, "IsActiveSkillInfo"};
    Property<bool> m_IsActiveSkillAbility{this, "IsActiveSkillAbility"};
    Property<bool> m_IsActiveFlickSkill{this, "IsActiveFlickSkill"};
    Property<bool> m_IsActiveAbility{this, "IsActiveAbility"};
    Property<bool> m_IsBreedingPreview{this, "IsBreedingPreview"};
    Property<bool> m_IsActiveInheritedAbilityDetail{this, "IsActiveInheritedAbilityDetail"};
    Property<bool> m_IsActiveMaxLevelUp{this, "IsActiveMaxLevelUp"};
    Property<std::string> m_DiseaseName{this, "DiseaseName"};
    Property<std::string> m_DiseaseEffectDescription{this, "DiseaseEffectDescription"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    Property<Ptr<ViewModel>> m_Parameter{this, "Parameter"};
    DisposableCollection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    DisposableProperty<Ptr<ViewModel>> m_SelectedFlickSkill{this, "SelectedFlickSkill"};
    DisposableCollection<SkillFrameViewModel> m_LongTapSkills{this, "LongTapSkills"};
    DisposableProperty<Ptr<ViewModel>> m_SelectedLongTapSkill{this, "SelectedLongTapSkill"};
    Property<Ptr<ViewModel>> m_Ability{this, "Ability"};
    Property<Ptr<ViewModel>> m_NewFlickSkillBadge{this, "NewFlickSkillBadge"};
    Property<bool> m_IsActiveGenerationDiagram{this, "IsActiveGenerationDiagram"};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
    Property<bool> m_IsShowAbilityList{this, "IsShowAbilityList"};

    const Ptr<SimpleModel<AbilityIconState>> m_Learned = Make<SimpleModel<AbilityIconState>>(AbilityIconState::Normal);
    const Ptr<SimpleModel<AbilityIconState>> m_NotLearned =
        Make<SimpleModel<AbilityIconState>>(AbilityIconState::Normal);
    std::vector<Ptr<PlayableCharacterModel>> m_PreviewCharacters;
    std::vector<Ptr<BreedingResultPlayerSkill>> m_BreedingResultPlayerSkills;
    std::vector<Ptr<BreedingResultPassiveSkill>> m_BreedingResultPassiveSkills;
    bool m_IsExistChangeNickName = false;
    bool m_IsExistGenerationDiagram = false;
    std::vector<std::pair<Ptr<PlayerSkillInfoSelectable>, Ptr<SkillFrameViewModel>>> m_FlickEntries;
};

/// What the weapon's and the accessory's detail share: one layout with a status tab and an ability tab, the
/// favourite toggle, the basic info, the battle status and the abilities.
class DetailStatusEquipmentViewModel : public DetailStatusViewModelBase {
public:
    VELK_MEMBER_ENUM(Tab, Paramater = 0, Ability = 1);

    void SetFavorite(bool isFavorite) { m_FavoriteToggle.Set(isFavorite); }
    void SetActiveFavorite(bool isActive) { m_IsActiveFavorite.Set(isActive); }

    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }
    bool IsActiveFavorite() const { return m_IsActiveFavorite.Get(); }
    bool IsActiveParamater() const { return m_IsActiveParamater.Get(); }
    bool IsActiveAbility() const { return m_IsActiveAbility.Get(); }
    Velk::ElementalType ElementType() const { return m_ElementType.Get(); }
    AssetPath::AssetPathData ImagePath() const { return m_ImagePath.Get(); }
    Ptr<WeaponBasicInfoViewModel> BasicInfo() const;
    Ptr<BattleStatusViewModel> BattleStatus() const;
    Ptr<AbilityListViewModel> Ability() const;

    /// A tapped ability, with its record when it is an ability.
    VELK_EVENT(ClickAbility, const Ptr<AbilitySummaryViewModel>& summary);

    Action<Ptr<PassiveSkillModel>> OnClickAbility;

protected:
    DetailStatusEquipmentViewModel();

    void OnSelectTab(int32_t tab);
    /// The favourite mark of a detail that has one; the toggle shows from now on.
    void FillFavorite(const Object* detail);
    void FillStatus(const Ptr<BattleStatusViewModel>& status, const std::vector<Ptr<PassiveSkillModel>>& skills);

    Property<Velk::ElementalType> m_ElementType{this, "ElementType"};
    /// The weapon's 3D model; the shared layout binds it, so an accessory's stays empty.
    DisposableProperty<Ptr<ViewModel>> m_Model{this, "Model"};
    Property<bool> m_ModelActive{this, "ModelActive"};
    Property<bool> m_ImageActive{this, "ImageActive"};
    /// The accessory's large icon; the shared layout binds it, so a weapon's stays empty.
    Property<AssetPath::AssetPathData> m_ImagePath{this, "ImagePath"};

private:
    VELK_REFLECT(DetailStatusEquipmentViewModel);

    /// The layout's tab buttons raise it with the tab's number.
    EventMethod m_Tab{this, "Tab", &DetailStatusEquipmentViewModel::OnSelectTab};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
    Property<Ptr<ViewModel>> m_BasicInfo{this, "BasicInfo"};
    Property<bool> m_IsActiveParamater{this, "IsActiveParamater"};
    Property<bool> m_IsActiveAbility{this, "IsActiveAbility"};
    DisposableProperty<Ptr<ViewModel>> m_BattleStatus{this, "BattleStatus"};
    DisposableProperty<Ptr<ViewModel>> m_Ability{this, "Ability"};
};

/// A weapon's detail: its element, its model spinning about its own axis, and the shared status and abilities.
class DetailStatusWeaponViewModel final : public DetailStatusEquipmentViewModel {
public:
    /// Fills from the provider's value now and at every change, then shows the status tab.
    void Setup(const Ptr<IModelProvider<Ptr<IHasWeaponDetail>>>& provider);

    Ptr<UIModelRendererViewModel> Model() const;
    /// Turns the loaded model's first child about z, whole turns over and over, unless it already turns.
    void SpinModel(const Handle<SceneObject>& loaded);

private:
    VELK_REFLECT(DetailStatusWeaponViewModel);

    void Fill(const Ptr<IHasWeaponDetail>& detail);

    Ptr<Engine::Tween> m_CurrentTween;
};

/// An accessory's detail: its large icon instead of a model, and the shared status and abilities.
class DetailStatusAccessoryViewModel final : public DetailStatusEquipmentViewModel {
public:
    void Setup(const Ptr<IModelProvider<Ptr<IHasAccessoryDetail>>>& provider);

private:
    VELK_REFLECT(DetailStatusAccessoryViewModel);

    void Fill(const Ptr<IHasAccessoryDetail>& detail);
};

/// A companion monster's detail: its status frame, its skill and its element, and its favourite mark when it is the
/// player's.
class DetailStatusOptionMonsterViewModel final : public DetailStatusViewModelBase {
public:
    /// Fills from the provider's value now and at every change.
    void Setup(const Ptr<IModelProvider<Ptr<IHasOptionMonsterDetail>>>& provider);
    /// The toggle shows from now on and follows the provider.
    void SetFavorite(const Ptr<IModelProvider<bool>>& provider);

    Ptr<ItemStatusFrameViewModel> StatusFrame() const;
    Ptr<OpmonSkillViewModel> MiniMonsterSkill() const;
    ElementalType Element() const { return m_ElementalType.Get(); }
    bool IsActiveFavorite() const { return m_IsActiveFavorite.Get(); }
    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }

private:
    VELK_REFLECT(DetailStatusOptionMonsterViewModel);

    void Fill(const Ptr<IHasOptionMonsterDetail>& detail);
    void ShowFavorite(bool isFavorite) { m_FavoriteToggle.Set(isFavorite); }

    DisposableProperty<Ptr<ViewModel>> m_StatusFrame{this, "StatusFrame"};
    DisposableProperty<Ptr<ViewModel>> m_MiniMonsterSkill{this, "MiniMonsterSkill"};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
};

} // namespace Velk
