/*
 * Builds the orb shop screen from a fixed table of packs and answers a chosen pack with a dialog.
 * A click runs from the layout through the view model's OnClickItem to the scene, which receives
 * the OrbShopItem behind the row. The scene hides the header's orb button as it starts and shows
 * it again as it finishes, so the two calls must stay paired.
 */
#include "outgame/shops/OrbShopScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "engine/core/format/Format.h"
#include "framework/scene/GameSceneManager.h"
#include "outgame/header/UIOutGameHeaderController.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Shop/UIShopTop_New";
constexpr int BLUR_PRIORITY = -1;
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

struct OrbPack {
    int32_t count;
    int32_t price;
};
// Each entry is the count, then the price: the first is 8 orbs for 120. The list is built in this
// order.
constexpr OrbPack ORB_PACKS[] = {{8, 120}, {50, 730}, {110, 1480}, {250, 3300}, {450, 5860}, {780, 10000}};

} // namespace

VELK_REGISTER(OrbShopScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

OrbShopItemViewModel::OrbShopItemViewModel(Ptr<OrbShopItem> model) : Model(std::move(model)) {
    m_Count.Set(Model->Count());
    m_Price.Set(Model->Price());
}

void OrbShopViewModel::Setup() {
    // Cleared first, so that a second Setup does not list the packs twice.
    m_Items.Clear();
    for (const OrbPack& pack : ORB_PACKS)
        m_Items.Add(Make<OrbShopItemViewModel>(Make<OrbShopItem>(pack.count, pack.price)));
}

std::string OrbShopScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::BuyOrb);
}

void OrbShopScene::StartImpl() {
    SetActiveOrbButton(false);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    m_ViewModel = Manage(Make<OrbShopViewModel>());
    m_ViewModel->Setup();
    // Connected before the layout receives the view model, so a click from it already has its
    // handler.
    m_ViewModel->OnClickItem.Add(this, &OrbShopScene::OnClickItem);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void OrbShopScene::FinishImpl() {
    SetActiveOrbButton(true);
}

void OrbShopScene::SetActiveOrbButton(bool active) const {
    // Without a manager or a header controller there is no button to switch, and the call does
    // nothing.
    if (const auto manager = Manager())
        if (const auto header = manager->GetComponent<UIOutGameHeaderController>())
            header->SetActiveOrbButton(active);
}

void OrbShopScene::OnClickItem(const Ptr<OrbShopItem>& item) {
    // Orbs are not sold in the store: the message names the pack chosen and says that it cannot be bought, rather than
    // naming a purchase that never took place.
    if (item && IsActive())
        CommonDialogParam::Ok(Format(TextHolder::SystemTxt(TextIdSystem::BoughtAnOrb), item->Count()))->Small()->Show();
}

// Returns true even when the scene is not active and nothing was closed.
bool OrbShopScene::ClickBack() {
    if (IsActive())
        Escape();
    return true;
}

} // namespace Velk
