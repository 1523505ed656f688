/*
 * Sets a SaleItemSelect for the scene's own item type first, then runs the base scene's creation.
 */
#include "outgame/sale/CharacterListScene.h"

#include "outgame/sale/SaleItemSelect.h"

namespace Velk {

VELK_REGISTER(CharacterListScene) {}

Routine CharacterListScene::OnCreateSceneImpl() {
    SetModel(Make<SaleItemSelect>(ItemType(), 1, true));
    co_await SaleItemSelectScene::OnCreateSceneImpl();
}

} // namespace Velk
