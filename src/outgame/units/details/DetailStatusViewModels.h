#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Engine {
class SceneObject;
class Tween;
} // namespace Engine

namespace Velk {

class AbilityListViewModel;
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

    AssetPath::AssetPathData ImagePath() const { return m_ImagePath.Get(); }

private:
    VELK_REFLECT(DetailStatusAccessoryViewModel);

    void Fill(const Ptr<IHasAccessoryDetail>& detail);

    Property<AssetPath::AssetPathData> m_ImagePath{this, "ImagePath"};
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
