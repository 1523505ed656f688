#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPath.h"
#include "outgame/shops/CharacterShop.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

/// One offer in a shelf's list.
class CharacterShopItemBaseViewModel : public VelkViewModel {
public:
    /// Shows the offer and follows its selection and purchase from now on, dropping what it followed before.
    void Setup(const Ptr<CharacterShop::Selectable>& selectable);
    const Ptr<CharacterShop::Selectable>& Model() const { return m_Model; }
    AssetPath::AssetPathData ImagePath() const { return m_ImagePath.Get(); }

protected:
    virtual AssetPath::AssetPathData CreateImageAssetPath(int32_t imageId) const = 0;
    virtual void OnSetup(const CharacterShopItem&) {}

private:
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Price{this, "Price"};
    Property<bool> m_IsPurchased{this, "IsPurchased"};
    Property<bool> m_IsShowPaidLabel{this, "IsShowPaidLabel"};
    Property<AssetPath::AssetPathData> m_ImagePath{this, "ImagePath"};
    Property<bool> m_IsSelected{this, "IsSelected"};
    Ptr<CharacterShop::Selectable> m_Model;
    Subscription m_SelectedBind;
    Subscription m_PurchasedBind;
};

/// A package in the package list, with its banner.
class CharacterShopPackageItemViewModel final : public CharacterShopItemBaseViewModel {
    AssetPath::AssetPathData CreateImageAssetPath(int32_t imageId) const override;
};

/// A character in a single-character list, with its picture.
class CharacterShopCharacterItemViewModel final : public CharacterShopItemBaseViewModel {
    AssetPath::AssetPathData CreateImageAssetPath(int32_t imageId) const override;
    void OnSetup(const CharacterShopItem& item) override;

    Property<bool> m_IsMoneyPayment{this, "IsMoneyPayment"};
    Property<bool> m_IsFree{this, "IsFree"};
    Property<int32_t> m_MountType{this, "MountType"};
    Property<int32_t> m_ElementalType{this, "ElementalType"};
    Property<int32_t> m_Rarity{this, "Rarity"};
};

/// One shelf: its offers and whether the selected one can be bought, or why not.
class CharacterShopItemListBaseViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<CharacterShop>& shop, const Ptr<CharacterShop::Collection>& items);
    const Ptr<CharacterShopItem>& CurrentSelectedItem() const { return m_CurrentSelectedItem; }
    const Ptr<CharacterShop::Collection>& Items() const { return m_Items; }

    VELK_EVENT(ClickItem, const Ptr<CharacterShopItemBaseViewModel>& item) {
        if (item && item->Model())
            m_Items->Select(item->Model());
    }

protected:
    virtual void OnSelectItem(const CharacterShopItem&) {}
    virtual Ptr<CharacterShopItemBaseViewModel> CerateItemViewModel(const Ptr<CharacterShop::Selectable>& item) = 0;
    virtual void OnSetup() {}
    /// Reads the disable reason of the selected offer again.
    void UpdatePurchaseState();

    Ptr<CharacterShop> m_Shop;

private:
    void OnSelect(const Ptr<CharacterShopItem>& item);
    void OnAddRange(int32_t start, int32_t count);

    Collection<CharacterShopItemBaseViewModel> m_ItemList{this, "ItemList"};
    Property<bool> m_CanPurchase{this, "CanPurchase"};
    Property<bool> m_IsPurchased{this, "IsPurchased"};
    Property<bool> m_IsPartialPurchased{this, "IsPartialPurchased"};
    Property<bool> m_IsMoneyShort{this, "IsMoneyShort"};
    Property<std::string> m_PartialPurchasedSubText{this, "PartialPurchasedSubText"};
    Ptr<CharacterShop::Collection> m_Items;
    Ptr<CharacterShopItem> m_CurrentSelectedItem;
    Subscription m_ItemBind;
};

/// The packages, with the selected one's name and top picture, in the language of the texts.
class CharacterShopPackageItemListViewModel final : public CharacterShopItemListBaseViewModel {
public:
    std::string Name() const { return m_Name.Get(); }
    AssetPath::AssetPathData TopImagePath() const { return m_TopImagePath.Get(); }

private:
    Ptr<CharacterShopItemBaseViewModel> CerateItemViewModel(const Ptr<CharacterShop::Selectable>& item) override;
    /// A purchase that shares a character with the selected package changes whether it can be bought.
    void OnSetup() override;
    void OnSelectItem(const CharacterShopItem& item) override;

    Property<std::string> m_Name{this, "Name"};
    Property<AssetPath::AssetPathData> m_TopImagePath{this, "TopImagePath"};
};

/// The characters of one rarity, or the free offer, with the selected one standing in its model: it plays its shop
/// motion and says one of its shop lines.
class CharacterShopSingleItemListViewModel final : public CharacterShopItemListBaseViewModel {
public:
    static constexpr const char* DummyMotionName = "ShopMotion";

    CharacterShopSingleItemListViewModel();
    Ptr<UIModelRendererViewModel> ModelRenderer() const { return m_ModelRenderer.Get(); }
    /// The shop line chosen for the selected character, 0 for none.
    int32_t Voice() const { return m_Voice; }

private:
    void OnSelectItem(const CharacterShopItem& item) override;
    Ptr<CharacterShopItemBaseViewModel> CerateItemViewModel(const Ptr<CharacterShop::Selectable>& item) override;
    void OnSetup() override;

    Property<Ptr<UIModelRendererViewModel>> m_ModelRenderer{this, "Model"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_AliasName{this, "AliasName"};
    Property<std::string> m_CharacterVoice{this, "CharacterVoice"};
    Property<bool> m_IsFree{this, "IsFree"};
    int32_t m_Voice = 0;
};

/// The shop's five tabs: 0 the packages, 1 to 3 the rarities from the highest, 4 the free offer.
class CharacterShopViewModel final : public VelkViewModel {
public:
    static constexpr int32_t PACKAGE_TAB = 0;
    static constexpr int32_t FREE_TAB = 4;

    /// Opens on the free tab when there is a free offer, on the packages otherwise, or on the tab of the offer to
    /// select.
    void Setup(const Ptr<CharacterShop>& shop, const Ptr<CharacterShop::Selectable>& select);
    static CharacterShopItemLabel TabToLabel(int32_t tab);
    int32_t CurrentTab() const { return m_CurrentTab.Get(); }
    bool ShouldShowCommerce() const { return m_ShouldShowCommerce.Get(); }
    const Ptr<CharacterShopItemListBaseViewModel>& CurrentList() const { return m_CurrentTabViewModel; }

    /// The label of the tab shown.
    Action<CharacterShopItemLabel> OnClickTab;
    /// The offer selected on the tab shown.
    Action<Ptr<CharacterShopItem>> OnClickPurchase;
    Action<Ptr<CharacterShopItem>> OnClickDetail;
    Action<> OnClickTermsOfService;

    VELK_EVENT(ClickTab, int32_t tab) { ShowTab(tab); }
    VELK_EVENT(ClickPurchase) { RaiseWithSelected(OnClickPurchase); }
    VELK_EVENT(ClickDetail) { RaiseWithSelected(OnClickDetail); }
    VELK_EVENT(ShowThumbnailDetail, const Ptr<CharacterShopItemBaseViewModel>& item) {
        if (item && item->Model())
            OnClickDetail(item->Model()->Model);
    }
    VELK_EVENT(ClickTermsOfService) { OnClickTermsOfService(); }

private:
    void ShowTab(int32_t tab);
    void RaiseWithSelected(const Action<Ptr<CharacterShopItem>>& action) const;
    /// A purchased free offer empties the free shelf: its tab goes, and the packages show.
    void OnClearFree();

    Property<Ptr<CharacterShopItemListBaseViewModel>> m_PackageList{this, "PackageList"};
    Property<Ptr<CharacterShopItemListBaseViewModel>> m_SingleItemList{this, "SingleItemList"};
    Property<bool> m_IsActivePackageTab{this, "IsActivePackageTab"};
    Property<bool> m_IsActiveSingleTab{this, "IsActiveSingleTab"};
    Property<bool> m_HasFreeContent{this, "HasFreeContent"};
    Property<int32_t> m_SelectTab{this, "SelectTab"};
    Property<int32_t> m_CurrentTab{this, "CurrentTab"};
    Property<bool> m_ShouldShowCommerce{this, "ShouldShowCommerce"};
    std::vector<Ptr<CharacterShopItemListBaseViewModel>> m_Items;
    Ptr<CharacterShopItemListBaseViewModel> m_CurrentTabViewModel;
    Ptr<CharacterShop> m_Shop;
    bool m_RemoveFree = false;
};

} // namespace Velk
