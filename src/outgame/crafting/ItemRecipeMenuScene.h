#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/resources/ResourceLoader.h"
#include "outgame/crafting/ItemRecipeSelectViewModel.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Engine {
class Camera;
class Tween;
} // namespace Engine

namespace Velk {

class AbilitySummaryViewModel;
class IOutGamePostProcessProfileHandle;
class MapSetting;
class TimelineBindingController;
class TimelineBindingPlayer;
class UIInstance;
class UIOutGameHeaderController;
class UIPadInputController;
struct ItemRecipeListResponse;
struct ItemRecipeCreateResponse;
struct UserGeneralItemModel;
struct UserPartyUnitModel;

/// What the crafting screen is opened with: the tabs it offers, the first selected, and the header's title.
class ItemRecipeMenuSceneParameter final : public Object {
public:
    using TabCategory = ItemRecipeSelectViewModel::TabCategory;

    /// Every tab but the bows', under the crafting heading.
    static Ptr<ItemRecipeMenuSceneParameter> All();
    /// The weapon tabs but the bows'.
    static Ptr<ItemRecipeMenuSceneParameter> Weapon();
    static Ptr<ItemRecipeMenuSceneParameter> Accessory();

    std::vector<TabCategory> Categories;
    std::string Title;
};

/// The equipment crafting screen, opened from the party top: the recipes the player owns by tab, the product of the
/// selected one turning in 3D (or an accessory's picture) with its status, abilities and the number owned, and the
/// materials and money it consumes. Creating warns first when a consumed weapon or accessory is in a party or a
/// favourite, asks, sends the creation, plays the direction on the screen's timeline and shows the new item.
class ItemRecipeMenuScene : public UIScene<ItemRecipeMenuSceneParameter>,
                            public IHasOutGameHeader,
                            public IRequireSharedSceneUI,
                            public IHasSortFilterApplyCollection,
                            public IHasCommonSortFilterConfig<SortFilterConfig::ItemRecipe> {
public:
    using Parameter = ItemRecipeMenuSceneParameter;
    VELK_MEMBER_ENUM(AlertType, None = 0, IsAssigned = 1, IsFavorite = 2, IsAssignedAndFavorite = 3);
    VELK_MEMBER_ENUM(Event, CaptureBlur = 0);
    static constexpr const char* LAYOUT = "New/ItemRecipe/UIItemRecipeTop_New";
    static constexpr const char* BACKDROP = "alchemy";
    static constexpr const char* UI_STREAM = "UI";
    static constexpr int LAYOUT_PRIORITY = 1;
    static constexpr int HEADER_PRIORITY = 2;

    /// What a creation consumes, one entry per source entry of the recipe in its order, and what the alert names.
    struct Consumption {
        std::vector<Ptr<UserGeneralItemModel>> items;
        std::vector<std::string> names;
        AlertType alert = AlertType::None;
    };
    /// For each weapon or accessory entry one of the current user's active records, a weapon of a common master
    /// only: the first that is neither in a party nor a favourite, else the one that weighs least (1 in a party, 2 a
    /// favourite), the earliest on a tie. Currencies go with the user's amount as `CurrentCount`; any other kind is
    /// the first record held of it.
    static Consumption CheckRecipeEquipmentItemCondition(const ItemRecipeModel& recipe,
                                                         const std::vector<Ptr<UserPartyUnitModel>>& partyUnits);
    static std::string CreateAlertMessage(AlertType alert, const std::vector<std::string>& names);

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    bool WaitUIClose() const override { return m_WaitUIClose; }
    bool IsEnableEscape() const override { return !m_IsBusy && UIScene::IsEnableEscape(); }

    std::vector<std::string> OptionSortKeys() const override { return {"Id"}; }
    std::string DefaultSort() const override { return "AvailableItemCreate"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return "ItemRecipe"; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<ItemRecipeSelectViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsBusy() const { return m_IsBusy; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;
    Routine OnDestroyScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(ItemRecipeMenuScene);

    bool Back();
    bool Capture();
    bool OnStartDeparture();
    bool OnRefresh();
    bool OnCloseWeaponDetail(const Value& info);
    bool OnCloseAccessoryDetail(const Value& info);

    void SetupBackdrop(const Ptr<UIInstance>& layout);
    void OnClickCreate(const Ptr<ItemRecipeModel>& recipe);
    void OpenCreateConfirm(const Ptr<ItemRecipeModel>& recipe, std::vector<Ptr<UserGeneralItemModel>> items);
    Routine Create(int64_t recipeId, std::vector<Ptr<UserGeneralItemModel>> items);
    Routine PlayCreationDirection();
    void ShowDetail(const Ptr<UserGeneralItemModel>& item, Action<> onComplete);
    void OnCloseCreatedDetail();
    void OnClickRecipeDetail(const Ptr<ItemRecipeModel>& recipe);
    void OnClickSourceItemList(const Ptr<ItemRecipeModel>& recipe);
    void OnLoadCompleteWeapon(const Handle<SceneObject>& loaded);
    void OnClickAbility(const Ptr<AbilitySummaryViewModel>& ability);
    void OnTabChange();
    Ptr<UIOutGameHeaderController> HeaderController() const;

    Ptr<ItemRecipeListResponse> m_Response;
    std::optional<std::vector<Ptr<UserPartyUnitModel>>> m_UserPartyUnits;
    Ptr<ItemRecipeSelectViewModel> m_ViewModel;
    Ptr<UIInstance> m_Instance;
    Handle<TimelineBindingPlayer> m_TimelinePlayer;
    Handle<TimelineBindingController> m_TimelineBinder;
    ResourceHolderLoader<SceneObject> m_BackdropLoader;
    Handle<SceneObject> m_ItemRecipeMapRootObject;
    Handle<MapSetting> m_MapSetting;
    Handle<Camera> m_SceneCamera;
    Ptr<IOutGamePostProcessProfileHandle> m_MapSettingHandle;
    Ptr<UIPadInputController> m_PadInputController;
    Ptr<Tween> m_CurrentTween;
    Ptr<SortFilterApplyHandler<SelectableItemRecipeItem>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
    bool m_IsBusy = false;
    bool m_IsPlayingDirection = false;
    bool m_WaitUIClose = true;
    bool m_CaptureCurrentUIBlurImage = false;
};

} // namespace Velk
