/*
 * Registers the shop's popup windows and scenes, and fills in the purchase result. The scene
 * passes its parameter to the window's Setup, which writes the labels. Closing goes the other way:
 * the window dispatches its scene's close event, which the registration ties to OnClose, and that
 * completes the scene.
 */
#include "outgame/shops/ShopPopups.h"

#include "engine/core/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// A label that is not set is skipped, so the remaining ones are still written.
void SetLabel(const Handle<Engine::Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

} // namespace

VELK_REGISTER(PurchaseResultPopParameter) {
    VELK_FIELDS(AddedOrbCount, CurrentFreeOrbCount, AddedFreeOrbCount, CurrentPayOrbCount, AddedPayOrbCount);
}
VELK_REGISTER(UIShopAlertPopWindow) {}
VELK_REGISTER(UIShopWarehousePopWindow) {}
VELK_REGISTER(UIShopWarehouseResultPopWindow) {}
VELK_REGISTER(UIShopPurchaseResultPopWindow) {
    // Fields are listed by member name, so a renamed label must be renamed here as well.
    VELK_FIELDS(m_AddedOrbCountText, m_CurrentFreeOrbCountText, m_AddedFreeOrbCountText, m_CurrentPayOrbCountText,
                m_AddedPayOrbCountText);
    VELK_METHODS(OnCloseButton);
}
VELK_REGISTER(ShopAlertPopScene) {
    VELK_SCENE_EVENT(ShopAlertPopScene::Event::OnCloseButton, OnClose);
}
VELK_REGISTER(ShopWarehousePopScene) {
    VELK_SCENE_EVENT(ShopWarehousePopScene::Event::OnCloseButton, OnClose);
}
VELK_REGISTER(ShopWarehouseResultPop) {
    VELK_SCENE_EVENT(ShopWarehouseResultPop::Event::OnCloseButton, OnClose);
}
VELK_REGISTER(ShopPurchaseResultPopScene) {
    VELK_SCENE_EVENT(ShopPurchaseResultPopScene::Event::OnCloseButton, OnClose);
}

void UIShopPurchaseResultPopWindow::Setup(const PurchaseResultPopParameter& parameter) {
    // Only this label is a sentence with the count put into it; the four below are bare numbers.
    SetLabel(m_AddedOrbCountText,
             Format(TextHolder::SystemTxt(TextIdSystem::PurchasedOrbCount), parameter.AddedOrbCount));
    SetLabel(m_CurrentFreeOrbCountText, std::to_string(parameter.CurrentFreeOrbCount));
    SetLabel(m_AddedFreeOrbCountText, std::to_string(parameter.AddedFreeOrbCount));
    SetLabel(m_CurrentPayOrbCountText, std::to_string(parameter.CurrentPayOrbCount));
    SetLabel(m_AddedPayOrbCountText, std::to_string(parameter.AddedPayOrbCount));
}

// The window does not close itself: the event value must be the one registered for
// ShopPurchaseResultPopScene.
void UIShopPurchaseResultPopWindow::OnCloseButton() {
    Dispatch(ShopPurchaseResultPopScene::Event::OnCloseButton);
}

} // namespace Velk
