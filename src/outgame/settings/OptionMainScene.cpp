/*
 * Drives the settings screen from loading the record to saving it. Opening takes one snapshot,
 * gives it to the view model and connects the view model's events to the handlers here; the back
 * arrow and Escape both end in OnSubmit, which writes the record and completes the scene. Key
 * bindings and cursor speed travel apart from the view model, in m_PCInputCache, so a record must
 * pass through WithPCInput before it is saved. The bulk download is a separate chain: load the
 * list, check its size, ask, then download.
 */
#include "outgame/settings/OptionMainScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/input/sticks/VirtualStickCustomizeScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/predownload/PreDownloadList.h"
#include "assets/raw/ResourceUtils.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameScene.h"
#include "net/session/NetworkManager.h"
#include "net/store/SaveData.h"
#include "outgame/settings/KeyConfigScene.h"
#include "outgame/settings/OptionViewModels.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

constexpr const char* PRE_DOWNLOAD_GROUP = "common";
constexpr const char* ALL_ASSETS = "all";
constexpr const char* ALL_ASSETS_BUT_VOICES = "all_exclude_voice";
constexpr float DOWNLOAD_FADE_SECONDS = 0.5f;
constexpr int HEADER_PRIORITY = 100;

bool IsPrologue() {
    return GameManager::IsValid() && GameManager::I()->IsPrologue();
}

// Without a scene manager the event is dropped.
void DispatchToInGame(InGameScene::Event event) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event);
}

} // namespace

VELK_REGISTER(OptionMainScene) {
    VELK_SCENE_EVENT(OptionMainScene::Event::ChangeLanguage, ChangeLanguage);
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
}

std::string OptionMainScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Option);
}

Routine OptionMainScene::OnCreateSceneImpl() {
    // Opened during the prologue, the screen blurs and pauses play. FinishImpl undoes both in
    // reverse order under the same test, so the prologue state has to hold for as long as the
    // screen is open.
    if (IsPrologue()) {
        DispatchToInGame(InGameScene::Event::CaptureBlur);
        GameManager::I()->Pause(true);
    }
    SetupOutGameHeader(HEADER_PRIORITY);
    m_ViewModel = Make<OptionViewModel>();
    m_OpenedData = OptionData::LoadOptionData();
    // Filled before any handler can save; otherwise WithPCInput would put empty bindings and a
    // speed of 0 over the stored ones.
    m_PCInputCache = m_OpenedData.pcinput;
    m_ViewModel->Setup(m_OpenedData);
    m_ViewModel->OnInitialize.Add(this, &OptionMainScene::OnInitialize);
    m_ViewModel->OnClickBatchDownload.Add(this, &OptionMainScene::OnClickBatchDownload);
    m_ViewModel->OnClickBatchDownloadExcludeVoice.Add(this, &OptionMainScene::OnClickBatchDownloadExcludeVoice);
    m_ViewModel->OnSubmit.Add(this, &OptionMainScene::OnSubmit);
    m_ViewModel->OnClickCustomVirtualStick.Add(this, &OptionMainScene::OnClickCustomVirtualStick);
    m_ViewModel->OnClickMouseKeyboardSetting.Add(this, [this] { OpenKeyConfig(false); });
    m_ViewModel->OnClickControllerSetting.Add(this, [this] { OpenKeyConfig(true); });
    m_ViewModel->OnClickRealtimeInviteNotificationON.Add(
        this, [this] { ShowSubNotificationConfirmDialog(m_ViewModel, m_OpenedData); });

    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // The lambda holds its own pointer to the layout for as long as the wait polls it.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    layout->SetViewModel(m_ViewModel);
}

void OptionMainScene::FinishImpl() {
    if (!IsPrologue())
        return;
    GameManager::I()->Resume();
    DispatchToInGame(InGameScene::Event::ReleaseBlur);
}

// Leaving means saving, so the view model's current record is submitted. The result is true even
// when the scene is not active and nothing was done.
bool OptionMainScene::Escape() {
    if (IsActive())
        OnSubmit(m_ViewModel->GetOptionData());
    return true;
}

bool OptionMainScene::OnClickBack() {
    return Escape();
}

void OptionMainScene::OpenKeyConfig(bool isGamepad) {
    const auto param = Make<KeyConfigSceneParam>();
    param->IsGamepad = isGamepad;
    // Passes the cache and not the opening record, so a second visit shows what the first one
    // changed. If the speed was 0.5 at opening and the page returned 0.8, the next visit starts at
    // 0.8, although the store gets it only with the next save.
    param->PCInput = m_PCInputCache;
    param->OnClose.Add(this, [this](const OptionData::PCInput& input) { m_PCInputCache = input; });
    PushIfActive<KeyConfigScene>(param);
}

bool OptionMainScene::ChangeLanguage(const Value& language) {
    // Set before the record is saved, so that whichever save runs below carries the language with
    // it.
    SaveData::SetInt(SaveData::Key::Language, {}, language.As<int>());
    // False means that nothing but volumes differed and that no save took place, so the language
    // still needs one of its own.
    if (!OptionData::SaveOptionData(WithPCInput(m_ViewModel->GetOptionData())))
        SaveData::Save();
    GameManager::BackToTitle();
    return true;
}

// The part comes from the cache: what the last key-config page handed back, or the opening values
// if none was visited. The record is taken by value, so the caller's copy stays as it was.
OptionData OptionMainScene::WithPCInput(OptionData data) const {
    data.pcinput = m_PCInputCache;
    return data;
}

void OptionMainScene::OnInitialize(const OptionData& data, OptionData::Category category) {
    const std::string message =
        Format(TextHolder::SystemTxt(TextIdSystem::OptionResetCategory), OptionData::CategoryToString(category));
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), message,
                             TextHolder::ButtonTxt(TextIdButton::FactoryReset),
                             TextHolder::ButtonTxt(TextIdButton::Cancel))
        ->OnSubmit({this,
                    [this, data, category] {
                        // The record was captured when the dialog was built. It is saved whole, so
                        // edits waiting on other tabs are written along with the reset of this
                        // category.
                        OptionData reset = WithPCInput(data);
                        reset.Initialize(category);
                        OptionData::SaveOptionData(reset);
                        m_ViewModel->Update(reset);
                    }})
        ->Show();
}

void OptionMainScene::OnSubmit(const OptionData& data) {
    ApplyAndComplete(WithPCInput(data));
}

void OptionMainScene::ApplyAndComplete(const OptionData& data) {
    OptionData::SaveOptionData(data);
    // Runs on each submit, whether or not the flag changed, so the service follows the record that
    // was just saved.
    EnableSubNotificationPolling(data.notification.SubNotificationPollingEnabled);
    Complete();
}

void OptionMainScene::OnClickCustomVirtualStick(const OptionData& data) {
    // Edits are written before the other scene opens, because its callbacks work on the store:
    // OnCompleteVirtualStick reads the default-stick flag from there.
    OptionData::SaveOptionData(WithPCInput(data));
    const auto param = Make<VirtualStickCustomizeSceneParam>();
    param->OnUpdateData.Add(this, &OptionMainScene::OnUpdateVirtualStick);
    param->OnComplete.Add(this, &OptionMainScene::OnCompleteVirtualStick);
    Push<VirtualStickCustomizeScene>(param);
}

// Changes the flag in both the store and the view model. If the view model still held true, the
// next SaveOptionData would see a difference and write true back over the player's choice.
void OptionMainScene::OnUpdateVirtualStick() {
    IngameSaveData::SetUseDefaultVirtualStick(false);
    SaveData::Save();
    OptionData data = m_ViewModel->GetOptionData();
    data.battle.UseDefaultVirtualStick = false;
    m_ViewModel->Update(data);
}

void OptionMainScene::OnCompleteVirtualStick() {
    // A stored stick layout is kept as it is. Without one there is no custom place to use, so the
    // code below returns both the store and the view model to the default stick.
    if (SaveData::IsData(SaveData::Key::BattleSetting, VirtualStickCustomizeScene::VirtualStickSaveDataKey()))
        return;
    // The store is written only if the flag was off; the view model is updated in either case.
    if (!IngameSaveData::UseDefaultVirtualStick()) {
        IngameSaveData::SetUseDefaultVirtualStick(true);
        SaveData::Save();
    }
    OptionData data = m_ViewModel->GetOptionData();
    data.battle.UseDefaultVirtualStick = true;
    m_ViewModel->Update(data);
}

bool OptionMainScene::IsEnabledSubNotificationPolling() {
    return NetworkManager::IsValid() && NetworkManager::I()->IsEnabledSubNotificationPolling();
}

void OptionMainScene::EnableSubNotificationPolling(bool isEnabled) {
    if (!NetworkManager::IsValid())
        return;
    if (isEnabled)
        NetworkManager::I()->ActivateSubNotificationPollingService();
    else
        NetworkManager::I()->DeactivateSubNotificationPollingService();
}

void OptionMainScene::ShowSubNotificationConfirmDialog(const Ptr<OptionViewModel>& viewModel, const OptionData& data) {
    // The question is about the running service and not the stored flag, so nothing is asked while
    // polling is already on.
    if (IsEnabledSubNotificationPolling())
        return;
    // Only a refusal needs a handler: accepting leaves the view model as it is, and polling
    // follows its flag when the screen is submitted.
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3),
                             TextHolder::SystemTxt(TextIdSystem::ReatTimeNotificationConfirm))
        ->OnCancel({this,
                    [this, viewModel, data] {
                        // The screen's opening values come back on every tab, not only this one.
                        m_OpenedData = data;
                        // Forced off because the opening record can hold true while the service is
                        // not running.
                        m_OpenedData.notification.SubNotificationPollingEnabled = false;
                        viewModel->Update(m_OpenedData);
                    }})
        ->Show();
}

void OptionMainScene::OnClickBatchDownload() {
    BatchDownload(&OptionMainScene::allAssetList, ALL_ASSETS);
}

void OptionMainScene::OnClickBatchDownloadExcludeVoice() {
    BatchDownload(&OptionMainScene::excludeVoiceAssetList, ALL_ASSETS_BUT_VOICES);
}

// The pointer to member lets one method serve both lists: this->*list is either allAssetList or
// excludeVoiceAssetList, and also says where the loaded list is kept.
void OptionMainScene::BatchDownload(Ptr<PreDownloadList> OptionMainScene::* list, const char* name) {
    if (this->*list) {
        ConfirmBatchDownload(this->*list);
        return;
    }
    if (!ResourceManager::IsValid())
        return;
    const auto loading =
        ResourceManager::I()->Load<PreDownloadList>(AssetPath::PreDownload::NameData(PRE_DOWNLOAD_GROUP, name));
    // Only success is handled, so a failed load leaves the member null and the next click tries
    // again.
    loading->AddSucceeded({this, [this, list](const Ptr<PreDownloadList>& loaded) {
                               this->*list = loaded;
                               ConfirmBatchDownload(loaded);
                           }});
}

void OptionMainScene::ConfirmBatchDownload(const Ptr<PreDownloadList>& list) {
    const int64_t size = ResourceManager::I()->GetDownloadSize(*list);
    // Nothing is left to fetch, so the player is told so and no download is offered.
    if (size == 0) {
        CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::AlertBatchDownload))->Show();
        return;
    }
    const std::string message =
        Format(TextHolder::SystemTxt(TextIdSystem::ConfirmDownload), ResourceUtils::ConvertSizeToByte(size));
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), message)
        ->OnSubmit({this, [this, list] { StartRoutine(DownloadRoutine(list)); }})
        ->Show();
}

// The list is taken by value because a coroutine copies its parameters into its frame: the pointer
// then stays valid across both waits, whatever becomes of the caller's.
Routine OptionMainScene::DownloadRoutine(Ptr<PreDownloadList> list) {
    UIManager::I()->ShowLoading();
    // A failed raw download does not hold back the bundles.
    co_await list->PreRawDownload(true);
    // Starts only after the raw download has ended, so the two never run side by side in this
    // routine.
    co_await list->Predownload(false);
    // Pairs with ShowLoading at the top; an early return added between them would have to hide the
    // loading display as well.
    UIManager::I()->HideLoading();
    if (const Handle<UIFade> fade = UIManager::I()->Fade())
        fade->In({}, DOWNLOAD_FADE_SECONDS);
}

} // namespace Velk
