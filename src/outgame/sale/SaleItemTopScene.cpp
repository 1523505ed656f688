/*
 * Builds the bag's sale entrance, whose buttons each push the list screen of one kind of
 * possession, and shows the player's money above them. Creation wires the view model's actions and
 * fills in the money before the layout is loaded, then waits until the loaded pieces are ready.
 * The money is read again on every resume, and finishing the scene clears deleted records from the
 * database.
 */
#include "outgame/sale/SaleItemTopScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/sale/LimitBreakItemListScene.h"
#include "outgame/sale/SaleAccessorySelectScene.h"
#include "outgame/sale/SaleMaterialSelectScene.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/sale/SaleOptionMonsterSelectScene.h"
#include "outgame/sale/SaleWeaponSelectScene.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// The layout's 50 lies between the background's -2 and the header's 100, so changing one value can
// alter the stacking order.
constexpr int BACKGROUND_PRIORITY = -2;
constexpr int HEADER_PRIORITY = 100;
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(SaleItemTopViewModel) {}
VELK_REGISTER(SaleItemTopScene) {
    VELK_SCENE_EVENT("ClickBack", Back);
}

void SaleItemTopViewModel::Setup(const Ptr<UserAttributeModel>& attribute) {
    // Without an attribute record, for example when no user is available, the money reads 0.
    m_Money.Set(attribute ? attribute->Money : 0);
}

bool SaleItemTopScene::IsRequire(SharedUIType type) const {
    return SharedUIExtensions::IsMatchAny(type, SharedUIType::UICommonBlurBg, SharedUIType::UIOutGameHeader);
}

std::string SaleItemTopScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::ListAndSell);
}

bool SaleItemTopScene::IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const {
    using FrameType = UIOutGameHeaderViewModel::FrameType;
    return type == FrameType::Title || type == FrameType::Money || type == FrameType::Exp;
}

Routine SaleItemTopScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> background = GetSharedUI(SharedUIType::UICommonBlurBg, BACKGROUND_PRIORITY);
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    m_ViewModel = Manage(Make<SaleItemTopViewModel>());
    // The character button leads to the limit-break item list, not to a list of characters.
    m_ViewModel->OnCharacter.Add(this, [this] { Push<LimitBreakItemListScene>(); });
    m_ViewModel->OnMountMonster.Add(this, [this] { Push<SaleMountMonsterSelectScene>(); });
    m_ViewModel->OnMinion.Add(this, [this] { Push<SaleOptionMonsterSelectScene>(); });
    m_ViewModel->OnWeapon.Add(this, [this] { Push<SaleWeaponSelectScene>(); });
    m_ViewModel->OnAccessory.Add(this, [this] { Push<SaleAccessorySelectScene>(); });
    m_ViewModel->OnItem.Add(this, [this] { Push<SaleMaterialSelectScene>(); });
    SetupViewModel();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    // Either shared piece may be null and then counts as ready; the layout itself is required.
    co_await WaitUntil([layout, header, background] {
        return layout->IsLoaded() && (!header || header->IsLoaded()) && (!background || background->IsLoaded());
    });
}

void SaleItemTopScene::SetupViewModel() {
    const Ptr<MyUser> user = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    m_ViewModel->Setup(user ? user->Attribute() : nullptr);
}

void SaleItemTopScene::ResumeImpl() {
    // A resume can only refresh the money once creation has made the view model.
    if (m_ViewModel)
        SetupViewModel();
}

void SaleItemTopScene::FinishImpl() {
    Database::I().RemoveDeleteStateUserModels();
}

bool SaleItemTopScene::Back() {
    Complete();
    return true;
}

} // namespace Velk
