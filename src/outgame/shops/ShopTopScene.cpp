/*
 * Runs the shop menu, whose two entries push the orb shop or the trade shop. The scene owns a
 * badge holder for each entry, hands both to the view model at the start and updates them again on
 * resuming.
 */
#include "outgame/shops/ShopTopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/boot/CommonResourceModel.h"
#include "outgame/shops/OrbShopScene.h"
#include "outgame/shops/TradeShopScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int HEADER_PRIORITY = 100;
constexpr int BLUR_PRIORITY = 0;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(ShopTopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

void ShopTopViewModel::Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& orbShopBadge,
                             const Ptr<SimpleModel<Ptr<BadgeModel>>>& tradeShopBadge) {
    m_OrbShop.Get()->Setup(orbShopBadge);
    m_TradeShop.Get()->Setup(tradeShopBadge);
}

std::string ShopTopScene::Title() const {
    return TextHolder::CommonTxt(TextIdCommon::Shop);
}

void ShopTopScene::StartImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    // Both holders are given a badge before Setup passes them on, so the entries do not start from
    // empty holders.
    m_OrbShopBadge->Update(Make<BadgeModel>());
    m_TradeShopBadge->Update(Make<BadgeModel>());
    m_ViewModel = Manage(Make<ShopTopViewModel>());
    m_ViewModel->Setup(m_OrbShopBadge, m_TradeShopBadge);
    m_ViewModel->OnClickOrbShop().Add(this, [this] { Push<OrbShopScene>(); });
    m_ViewModel->OnClickTradeShop().Add(this, [this] { Push<TradeShopScene>(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void ShopTopScene::ResumeImpl() {
    // Updates the holders that the entries were set up with; replacing them here would leave the
    // entries on the old ones.
    m_OrbShopBadge->Update();
    m_TradeShopBadge->Update();
}

// Leaves the menu without checking that the scene is active, unlike the orb shop.
bool ShopTopScene::ClickBack() {
    Escape();
    return true;
}

} // namespace Velk
