#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "data/items/ItemEnums.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class ProvidableItemInfo;
class SaleItemSelect;
class SaleItemSelectViewModel;
class UIInstance;
struct PassiveSkillModel;

/// The base of every bag sale screen: it prepares the model of its kind, opens the sell confirmation, sends
/// favourite toggles and rebuilds its list after a sale.
class SaleItemSelectScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(Event, OnRefresh = 0, OnOpenBulkSale = 1);
    static constexpr const char* PATH_ITEM_LIST = "New/Sale/UISaleList";
    static constexpr const char* PATH_SALE_STACKABLE_ITEM = "New/Sale/UISaleListMaterial";
    static constexpr int LAYOUT_PRIORITY = 50;

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override { return IsActiveHeaderFrame(type); }
    bool HideUIOnPause() const override { return false; }

    virtual GeneralItemType ItemType() const = 0;
    virtual int32_t DefaultMaxSelectCount() const { return 1; }
    virtual bool IsActiveHeaderFrame(UIOutGameHeaderViewModel::FrameType type) const;

    const Ptr<SaleItemSelect>& Model() const { return m_Model; }
    const Ptr<SaleItemSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;

    virtual void Submit();
    virtual void OnShowDetail(const Ptr<ProvidableItemInfo>& /*entry*/) {}
    /// The detail of the tapped ability alone.
    virtual void OnShowPassiveSkill(const Ptr<ProvidableItemInfo>& entry, const Ptr<Object>& skill, int32_t index);
    virtual void OnCompleteSale() {}
    /// The layout that the kind's screen shows its view model in.
    virtual const char* LayoutName() const { return PATH_ITEM_LIST; }
    /// Replaces the prepared model, before the view model is set up with it.
    void SetModel(Ptr<SaleItemSelect> model) { m_Model = std::move(model); }

    /// The preview lists abilities rarest first, so the tapped one's place in the list is found again by its record;
    /// the preview's index when it is not there.
    static int32_t IndexOfTappedSkill(const std::vector<Ptr<PassiveSkillModel>>& skills, const Ptr<Object>& skill,
                                      int32_t index);

    /// Taps the first entry shown that the detail pop-up showed last; with several to choose, twice, so that the
    /// selection keeps its members and the preview moves to it. Ends the dispatch.
    bool TapLastShown(const std::function<bool(const ProvidableItemInfo&)>& isShownLast);

    void ReloadSelect();
    void Refresh();
    void OnToggleFavorite(const Ptr<ProvidableItemInfo>& entry);
    void OnUpdateFavorite(const Ptr<ProvidableItemInfo>& entry);

private:
    VELK_REFLECT(SaleItemSelectScene);

    bool OnRefresh();
    bool OnOpenBulkSale(const Value& param);
    bool Back();
    Routine SendFavorite(Ptr<ProvidableItemInfo> entry);
    /// None for a kind without favourites.
    Ptr<IFuture<>> RequestFavorite(const std::string& id);

    Ptr<SaleItemSelect> m_Model;
    Ptr<SaleItemSelectViewModel> m_ViewModel;
    RoutineHandle m_Favorite;
};

/// A sale screen whose list the sort-and-filter dialog sorts: the director comes with the screen's push, the apply
/// handler is made on the first apply and made again after each sale.
class SortedSaleItemSelectScene : public SaleItemSelectScene, public IHasSortFilterApplyCollection {
public:
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void ApplySortFilter() override;
    void Toggle() override;

protected:
    void OnCompleteSale() override;

private:
    Ptr<SortFilterApplyHandler<ProvidableItemInfo>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
