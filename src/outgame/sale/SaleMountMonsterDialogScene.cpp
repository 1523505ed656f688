/*
 * Asks about one monster in a dialog and, once the user submits, sells it with a bag request.
 * StartImpl turns the opener's parameter into a view model whose submit leads through
 * SaleMountMonster to the Sell coroutine and whose cancel completes the scene.
 */
#include "outgame/sale/SaleMountMonsterDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/items/BagApis.h"
#include "outgame/sale/SalePopViewModels.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(SaleMountMonsterDialogScene) {}

Ptr<SaleMountMonsterDialogScene::SceneParameter> SaleMountMonsterDialogScene::Parameter() const {
    return Param().As<Ptr<SceneParameter>>();
}

void SaleMountMonsterDialogScene::StartImpl() {
    const Ptr<SceneParameter> parameter = Parameter();
    // With no parameter, monster or master record the dialog still opens, with an empty name and a
    // price of 0.
    const Ptr<MountMonsterModel> master =
        parameter && parameter->userMountMonster ? parameter->userMountMonster->MountMonster() : nullptr;
    // A monster's nickname is its own; the sale names the kind of monster it is.
    const SaleSingleItem item(master ? std::string(master->Name) : std::string(), master ? master->Price : 0,
                              GeneralItemType::MountMonster);
    const auto viewModel = Make<SaleSingleItemConfirmDialogViewModel>();
    viewModel->Setup(item);
    viewModel->OnSubmit.Add(this, &SaleMountMonsterDialogScene::SaleMountMonster);
    viewModel->OnCancel.Add(this, [this] { Complete(); });
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(viewModel);
}

void SaleMountMonsterDialogScene::SaleMountMonster() {
    const Ptr<SceneParameter> parameter = Parameter();
    // The dialog can be open without a monster, so this check is needed before Sell dereferences
    // it.
    if (!parameter || !parameter->userMountMonster)
        return;
    m_Sale = StartRoutine(Sell(parameter));
}

// Takes the parameter by value: the coroutine then holds its own reference while it waits for the
// answer.
Routine SaleMountMonsterDialogScene::Sell(Ptr<SceneParameter> parameter) {
    const auto api = Make<BagSellApi>();
    api->Param->UserGeneralItems.push_back(UserGeneralItemModel::CreateWithModel(parameter->userMountMonster));
    const auto answer = Request(api);
    co_await answer;
    // Everything below counts on the sale having gone through, so a failure must leave before it.
    if (answer->Failed())
        co_return;
    if (QuestManager::IsValid())
        QuestManager::I()->SaleMergeMountMonster(std::string(parameter->userMountMonster->UserMountMonsterId));
    SoundManager::PlaySEforUX(SALE_SOUND);
    Complete();
    // Last, when the dialog has already completed, and through the coroutine's own reference,
    // without touching the scene.
    parameter->OnExecuteSale();
}

} // namespace Velk
