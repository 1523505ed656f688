#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// One pack of the orb shop: how many orbs, and its price.
class OrbShopItem final : public Object {
public:
    OrbShopItem(int32_t count, int32_t price) : m_Count(count), m_Price(price) {}
    int32_t Count() const { return m_Count; }
    int32_t Price() const { return m_Price; }

private:
    int32_t m_Count;
    int32_t m_Price;
};

class OrbShopItemViewModel final : public VelkViewModel {
public:
    explicit OrbShopItemViewModel(Ptr<OrbShopItem> model);
    const Ptr<OrbShopItem> Model;

private:
    Property<int32_t> m_Count{this, "Count"};
    Property<int32_t> m_Price{this, "Price"};
};

/// The packs in the order they are offered.
class OrbShopViewModel final : public VelkViewModel {
public:
    void Setup();
    const auto& Items() const { return m_Items; }

    Action<Ptr<OrbShopItem>> OnClickItem;
    VELK_EVENT(ClickItem, const Ptr<OrbShopItemViewModel>& item) {
        if (item)
            OnClickItem(item->Model);
    }

private:
    Collection<OrbShopItemViewModel> m_Items{this, "Items"};
};

/// The orb shop, which the header's orbs open: fixed packs of orbs with their prices. A pack chosen is named in a
/// message that says it cannot be bought: orbs are not sold in the store, and nothing is bought. The header's orb
/// button hides while it is open.
class OrbShopScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UICommonBlurBg || type == SharedUIType::UIOutGameHeader;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Orb;
    }

    const Ptr<OrbShopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(OrbShopScene);

    bool ClickBack();
    void OnClickItem(const Ptr<OrbShopItem>& item);
    void SetActiveOrbButton(bool active) const;

    Ptr<OrbShopViewModel> m_ViewModel;
};

} // namespace Velk
