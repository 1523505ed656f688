/*
 * Declares the shop menu's scene and its view model. The view model wraps two button view models,
 * and the scene subscribes to their click actions to open a shop. Badge state stays with the scene
 * and is shared with the buttons through pointers, so an update made by the scene needs no new
 * view model.
 */
#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/breeding/dictionary/MonsterDictionaryTopViewModel.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

// A declaration is enough for the pointers here; the source file, which makes badges, needs the
// full type.
struct BadgeModel;

/// The shop menu's two entries, each with its badge.
class ShopTopViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& orbShopBadge,
               const Ptr<SimpleModel<Ptr<BadgeModel>>>& tradeShopBadge);

    Ptr<MonsterDictionarySelectButtonViewModel> OrbShop() const { return m_OrbShop.Get(); }
    Ptr<MonsterDictionarySelectButtonViewModel> TradeShop() const { return m_TradeShop.Get(); }
    // Returned by reference, so that handlers are added to the button's own action and not to a
    // copy that no click would raise.
    Action<>& OnClickOrbShop() { return m_OrbShop.Get()->OnClick; }
    Action<>& OnClickTradeShop() { return m_TradeShop.Get()->OnClick; }

private:
    // Made together with the view model, so Setup and the click accessors can use the button
    // without a null check.
    Property<Ptr<MonsterDictionarySelectButtonViewModel>> m_OrbShop{this, "OrbShop",
                                                                    Make<MonsterDictionarySelectButtonViewModel>()};
    Property<Ptr<MonsterDictionarySelectButtonViewModel>> m_TradeShop{this, "TradeShop",
                                                                      Make<MonsterDictionarySelectButtonViewModel>()};
};

/// The shop menu: the orb shop and the trade shop.
class ShopTopScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    static constexpr const char* LAYOUT = "New/ChangeItem/UIShopMenu";

    // Names the same two shared UIs that StartImpl sets up, so a change to one belongs in the
    // other.
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    const Ptr<ShopTopViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void ResumeImpl() override;

private:
    VELK_REFLECT(ShopTopScene);

    bool ClickBack();

    // Made with the scene and kept for its whole life, which lets ResumeImpl update what StartImpl
    // handed out.
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_OrbShopBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    Ptr<SimpleModel<Ptr<BadgeModel>>> m_TradeShopBadge = Make<SimpleModel<Ptr<BadgeModel>>>();
    // Null until StartImpl has run.
    Ptr<ShopTopViewModel> m_ViewModel;
};

} // namespace Velk
