/*
 * Runs the special training screen and the popup that shows its result. A submit passes through
 * the payment dialog to the model, whose answer sets the flags here and starts the view model's
 * effect; when that ends, either the result popup opens or the message is shown directly.
 * m_IsTrained marks an answer whose message is still owed, while m_IsPlayingEffect holds back
 * Escape and the follow-up until the effect is over.
 */
#include "outgame/farm/specialtraining/FarmSpecialTrainingScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/currency/UseMoneyConfirmDialogScene.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "outgame/farm/counter/FarmInfoScene.h"
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"
#include "outgame/farm/specialtraining/FarmSpecialTrainingViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

std::vector<Ptr<UserFarmMountMonsterModel>> AllSlots() {
    return Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
}

// Null while there is no user of one's own; the model then counts the money as 0.
Ptr<UserAttributeModel> Attribute() {
    return UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
}

} // namespace

VELK_REGISTER(FarmSpecialTrainingScene) {
    VELK_SCENE_EVENT(UseMoneyConfirmDialogScene::SceneEvent::Submit, OnSubmitConfirmed);
    VELK_SCENE_EVENT(UIOutGameHeaderViewModel::CLICK_TITLE_INFO, OnClickTitleInfo);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}
VELK_REGISTER(FarmSpecialTrainingResultScene) {}

std::string FarmSpecialTrainingScene::Title() const {
    return TextHolder::CommonTxt(TextIdCommon::SpecialTraining);
}

Routine FarmSpecialTrainingScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param();
    std::optional<FarmDetail> detail = param ? param->FarmDetail : std::nullopt;
    // Without a parameter the model is built on an empty detail and no slots, so there is nothing
    // to train.
    m_Model = Make<FarmSpecialTraining>(Database::I().FarmDataSet(),
                                        detail ? std::move(*detail) : FarmDetail(nullptr, {}, {}),
                                        param ? param->MountMonsters : std::vector<Ptr<UserFarmMountMonsterModel>>{},
                                        Attribute(), Weak<IApiRequester>(this));
    // The screen hears the completion before its view model starts the effect.
    m_Model->OnComplete.Add(this, &FarmSpecialTrainingScene::OnComplete);
    m_ViewModel = Manage(Make<FarmSpecialTrainingViewModel>());
    m_ViewModel->Setup(m_Model);
    // Subscribed after Setup, so the first values that Setup pushes do not reach these handlers.
    m_ViewModel->OnChnageGuideButtonInteractable.Add(this, &FarmSpecialTrainingScene::OnChangeGuideButtonInteractable);
    m_ViewModel->OnClickSubmit.Add(this, &FarmSpecialTrainingScene::OnClickSubmit);
    m_ViewModel->OnEndCompleteEffect.Add(this, &FarmSpecialTrainingScene::OnEndCompleteEffect);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    m_PadInputController = UIPadInputController::Find();
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Increment or decrement has switched on or off, so the pad's input is set up again for the
// buttons as they are now.
void FarmSpecialTrainingScene::OnChangeGuideButtonInteractable() {
    if (m_PadInputController)
        m_PadInputController->InitalizeUIPadInput(*this, Inactive::Skip);
}

void FarmSpecialTrainingScene::OnClickSubmit() {
    UseMoneyConfirmDialogParameter confirm;
    confirm.Message = TextHolder::SystemTxt(TextIdSystem::ConfirmSpecialTrainingStart);
    confirm.MoneyCost = m_Model->MoneyCost();
    confirm.CurrentMoney = m_Model->UserCurrentMoney();
    Push<UseMoneyConfirmDialogScene>(Value(std::move(confirm)));
}

bool FarmSpecialTrainingScene::OnSubmitConfirmed() {
    m_Model->Submit();
    return true;
}

// All flags must be set before the view model hears the same event: for an answer without an
// update it calls OnEndCompleteEffect from within that event, which reads them. Input is blocked
// only when an effect follows, since only that path unblocks it again.
void FarmSpecialTrainingScene::OnComplete(bool isUpdated, bool isLevelUp, const std::string& dialogText) {
    m_CompleteMessage = dialogText;
    m_IsPlayingEffect = true;
    m_IsTrained = true;
    m_IsUpdated = isUpdated;
    m_IsLevelUp = isLevelUp;
    if (isUpdated)
        UI()->SetInteractable(false, false);
}

void FarmSpecialTrainingScene::OnEndCompleteEffect() {
    if (m_IsUpdated) {
        UI()->SetInteractable(true);
        // The popup gets the entries before any refresh, because a refresh would take the new
        // levels as the previous ones. Message and refresh wait until the screen is shown again
        // and OnCompleteShowUI runs.
        if (m_IsLevelUp)
            Push<FarmSpecialTrainingResultScene>(Value(m_Model->TrainingMountMonsters()));
        else
            CompleteTrainingDirection();
    } else {
        // Without an update the model is not refreshed and keeps its entries and the chosen count.
        ShowCompleteMessage();
    }
    m_IsPlayingEffect = false;
}

void FarmSpecialTrainingScene::OnCompleteShowUI() {
    // The confirmation's closing can show the screen again after the answer came: the effect goes first.
    if (m_IsPlayingEffect)
        return;
    CompleteTrainingDirection();
}

// Acts once per answer: ShowCompleteMessage clears m_IsTrained, so later showings of the screen do
// nothing here, and neither does the first, before any training.
void FarmSpecialTrainingScene::CompleteTrainingDirection() {
    if (!m_IsTrained)
        return;
    ShowCompleteMessage();
    m_Model->Refresh(AllSlots(), Attribute());
}

void FarmSpecialTrainingScene::ShowCompleteMessage() {
    if (!m_CompleteMessage.empty())
        CommonDialogParam::Ok(TextHolder::ButtonTxt(TextIdButton::OK3), m_CompleteMessage)->Show();
    m_CompleteMessage.clear();
    m_IsTrained = false;
}

bool FarmSpecialTrainingScene::OnClickTitleInfo() {
    const Ptr<Parameter> param = Param();
    Push<FarmInfoScene>(Value(param ? param->Farm() : nullptr));
    return true;
}

bool FarmSpecialTrainingScene::OnClickBack() {
    Escape();
    return true;
}

bool FarmSpecialTrainingScene::Escape() {
    if (m_IsPlayingEffect)
        return true;
    // Completes with Trained even when no training was bought, so the receiver gets the current
    // slots either way.
    Complete(Value(SceneEvent::Trained), Value(AllSlots()));
    return true;
}

Routine FarmSpecialTrainingResultScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<FarmSpecialTrainingResultViewModel>());
    m_ViewModel->Setup(Param());
    m_ViewModel->OnClickScreen.Add(this, [this] { Escape(); });
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

// Waits for the popup to be open, so the rise of the levels is not played during the opening.
void FarmSpecialTrainingResultScene::OnCompleteOpenUI() {
    m_ViewModel->PlayAnimation();
}

} // namespace Velk
