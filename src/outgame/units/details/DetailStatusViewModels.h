#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"

namespace Engine {
class SceneObject;
class Tween;
} // namespace Engine

namespace Velk {

class AbilityListViewModel;
class AbilitySummaryViewModel;
class BattleStatusViewModel;
class IHasAccessoryDetail;
class IHasOptionMonsterDetail;
class IHasWeaponDetail;
class ItemStatusFrameViewModel;
class OpmonSkillViewModel;
class UIModelRendererViewModel;
class WeaponBasicInfoViewModel;
struct PassiveSkillModel;

/// The right side of a detail popup: whether its Next and Prev buttons show.
class DetailStatusViewModelBase : public VelkViewModel {
public:
    void SetActivePaging(bool isActive) { m_IsActivePaging.Set(isActive); }
    bool IsActivePaging() const { return m_IsActivePaging.Get(); }

private:
    Property<bool> m_IsActivePaging{this, "IsActivePaging"};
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
