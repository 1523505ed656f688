/*
 * Lets the player tick born monsters and sell them together. The ticks live on the entries of the
 * HatchingResult that the result scene passed in, and the view model follows that model's events
 * to drop rows and to switch the sell button. Sell collects the ticked entries into a sale and
 * opens the confirmation; a successful sale removes them from the model, which updates this list
 * and the one below. Each resume then clears out new favourites and leaves the screen if nothing
 * can be sold.
 */
#include "outgame/breeding/hatching/HatchingResultSellScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "framework/scene/SceneEvents.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/sale/ItemSellPopScenes.h"
#include "outgame/sale/SaleItemList.h"
#include "outgame/sale/SaleItemSelect.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(HatchingResultSellViewModel) {}
VELK_REGISTER(HatchingResultSellScene) {
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
}

namespace {

constexpr int BLUR_PRIORITY = -2;

} // namespace

void HatchingResultSellViewModel::Setup(const Ptr<HatchingResult>& model) {
    m_Model = model;
    for (const Ptr<HatchingResultFrameViewModel>& frame : model->GetMountMonsters(true))
        m_MountMonsterList.Add(frame);
    model->OnRemoveMountMonster.Add(
        this, [this](const HatchingResult::Entry& entry) { RemoveFrameOf(m_MountMonsterList, entry); });
    // Removing the sold entries does not raise OnChangeSelectMountMonster, so the button is
    // switched off here instead of through CheckEnableSell.
    model->OnRemoveAllSelectMountMonster.Add(this, [this] {
        m_IsAllSelect.Set(false);
        m_EnableSell.Set(false);
    });
    model->OnRemoveSelectMountMonster.Add(this, [this](const HatchingResult::Entry& entry) {
        for (const Ptr<HatchingResultFrameViewModel>& frame : m_MountMonsterList)
            if (frame->MountMonsterSelect() == entry) {
                // Unticked as well as removed, because the entry stays in the model and Sell
                // gathers by tick, not by row.
                entry->UnSelect();
                RemoveFrameOf(m_MountMonsterList, entry);
                // The removal changes the collection being looped over, so the loop must end here.
                return;
            }
    });
    model->OnChangeSelectMountMonster.Add(this, &HatchingResultSellViewModel::CheckEnableSell);
    m_IsAllSelect.Observe(this, &HatchingResultSellViewModel::SelectAll);
}

void HatchingResultSellViewModel::CheckEnableSell() {
    m_EnableSell.Set(std::ranges::any_of(m_Model->MountMonsterSelectList,
                                         [](const HatchingResult::Entry& entry) { return entry->IsSelect; }));
}

// Works on the rows, which leaves favourites untouched. It sets the entries directly and not
// through OnClickSellMountMonster, so CheckEnableSell does not run and the button is set below.
void HatchingResultSellViewModel::SelectAll(bool all) {
    for (const Ptr<HatchingResultFrameViewModel>& frame : m_MountMonsterList) {
        if (all)
            frame->MountMonsterSelect()->Select(0);
        else
            frame->MountMonsterSelect()->UnSelect();
    }
    m_EnableSell.Set(all);
}

void HatchingResultSellViewModel::UpdateFavorite() {
    for (const Ptr<HatchingResultFrameViewModel>& frame : m_MountMonsterList)
        frame->UpdateFavorite();
}

Routine HatchingResultSellScene::OnCreateSceneImpl() {
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
    m_ViewModel = Manage(Make<HatchingResultSellViewModel>());
    if (const Ptr<HatchingResult> model = Param())
        m_ViewModel->Setup(model);
    m_ViewModel->OnClickSell = {this, &HatchingResultSellScene::Sell};
    m_ViewModel->OnClickClose = {this, [this] { Complete(); }};
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

void HatchingResultSellScene::Sell() {
    const Ptr<HatchingResult> model = Param();
    if (!model)
        return;
    const auto sale = Make<SaleItemSelect>(GeneralItemType::MountMonster, NO_SELECT_LIMIT, false);
    const Ptr<SaleItemList>& list = sale->GetSaleItemList();
    // Cleared first, so that the sale holds nothing but the entries ticked here.
    list->ResetSelect();
    for (const HatchingResult::Entry& entry : model->MountMonsterSelectList)
        if (entry->IsSelect)
            list->AddSaleItem(entry);
    list->CheckAlertSelect();
    // The entries leave the model on success alone; a cancelled confirmation keeps them and their
    // ticks. The captured pointer keeps the model alive for as long as the sale holds this
    // handler.
    sale->OnSuccessSell.Add(this, [model] {
        model->RemoveSelectedMountMonster();
        SoundManager::PlaySE(SE_SOLD, 1, 1);
    });
    Push<ItemSellConfirmPopScene>(Value(sale));
}

void HatchingResultSellScene::ResumeImpl() {
    const Ptr<HatchingResult> model = Param();
    if (!model)
        return;
    // Runs before the checks below, though it shortens no list: favourites lose their tick and row
    // but stay entries.
    model->RemoveFavoriteMountMonster();
    // Of three monsters with one favourite, selling the other two leaves one entry, so this scene
    // closes and the result list shows it. If all three are sold the list is empty, and ExitResult
    // makes the result scene complete too. The return matters, as IsEnableSell is also false for
    // an empty list.
    if (model->MountMonsterSelectList.empty()) {
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(Value(SceneEvent::ExitResult), Value());
        return;
    }
    if (!model->IsEnableSell())
        Complete();
}

bool HatchingResultSellScene::OnUpdateNickName() {
    if (const Ptr<HatchingResult> model = Param())
        model->UpdateMountMonsterName();
    return false;
}

} // namespace Velk
