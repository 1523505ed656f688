/*
 * Runs the mission screen: it builds the model and its view model, loads the layout and turns the
 * player's claims into requests. A claim for one mission or for the whole tab takes the same path:
 * the model checks it, CanReceive stops it with a dialog if nothing can be claimed, and otherwise
 * a request goes out whose success opens the list of items. The model's own success handlers
 * update the mission lists, and its change event redraws the rows, so the claim handlers here
 * touch neither.
 */
#include "outgame/missions/MissionMainScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/dialogs/items/CommonDialogItemListScene.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/MissionRecords.h"
#include "framework/scene/SceneEvents.h"
#include "net/endpoints/progress/MissionApis.h"
#include "outgame/missions/MissionViewModels.h"
#include "outgame/missions/Missions.h"
#include "outgame/presents/ReceiveCheck.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;

} // namespace

VELK_REGISTER(MissionMainSceneParameter) {
    VELK_FIELDS(MissionType);
}
VELK_REGISTER(MissionMainScene) {
    VELK_SCENE_EVENT(MissionMainScene::Event::Refresh, OnRefresh);
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}

std::string MissionMainScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Mission);
}

// The model and both claim handlers are in place before the routine first waits. The list is
// requested last, once the layout has its view model.
Routine MissionMainScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<MissionTopViewModel>());
    const Ptr<Parameter> param = Param();
    // Opened without a parameter, the screen starts on the daily tab.
    m_Missions = Make<Missions>(param ? param->MissionType : MissionType::Daily);
    m_ViewModel->Setup(m_Missions);
    m_ViewModel->OnReceive.Add(this, [this](const Ptr<MissionModel>& mission) { OnReceive(mission); });
    m_ViewModel->OnReceiveAll.Add(this, [this] { OnReceiveAll(); });
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    layout->SetViewModel(m_ViewModel);
    // The four lists are empty until this answer arrives; the model then raises the change event
    // that builds the first rows.
    Refresh();
}

void MissionMainScene::Refresh() {
    Request(m_Missions->CreateMissionListApi());
}

bool MissionMainScene::CanReceive(const ReceiveCheck& check) const {
    if (check.CanReceive())
        return true;
    // With nothing expired or over a limit, there was nothing to claim: the dialog says so rather than nothing.
    std::string error = check.GetErrorText();
    if (error.empty())
        error = TextHolder::SystemTxt(TextIdSystem::MissionNothingToReceive);
    CommonDialogParam::Ok(error)->Large()->Show();
    return false;
}

// A check can hold items to receive and an error text at once. The text then goes on a line of its
// own under the message, and the list shows just the entries with the Received status.
void MissionMainScene::ShowReceived(const ReceiveCheck& check) {
    std::string message = TextHolder::SystemTxt(TextIdSystem::MissionReceiveRewardMessage);
    if (const std::string error = check.GetErrorText(); !error.empty())
        message += "\n" + error;
    OpenCommonItemList(
        Value(Make<UICommonDialogItemListParam>(TextHolder::HeadingTxt(TextIdHeading::ReceivedReward),
                                                std::move(message), check.GetItems(ReceiveStatus::Received))));
}

void MissionMainScene::OnReceive(const Ptr<MissionModel>& mission) {
    if (!mission || !IsActive())
        return;
    // Held by a shared pointer because the success handler runs after this call has returned. That
    // handler shows what was found here and does not read the answer.
    const auto check = Make<ReceiveCheck>(m_Missions->CheckReceive(*mission));
    if (!CanReceive(*check))
        return;
    // The dialog comes first; the model marks the mission received after it.
    Request(m_Missions->CreateMissionReceiveApi(*mission))
        ->ObserveSuccess(Action<Ptr<MissionReceiveResponse>>(
            this, [this, check](const Ptr<MissionReceiveResponse>&) { ShowReceived(*check); }));
}

void MissionMainScene::OnReceiveAll() {
    if (!IsActive())
        return;
    // Covers the completed missions of the shown tab, the same kind that the request below
    // carries.
    const auto check = Make<ReceiveCheck>(m_Missions->CheckReceiveAll());
    if (!CanReceive(*check))
        return;
    Request(m_Missions->CreateMissionReceiveAllApi())
        ->ObserveSuccess(Action<Ptr<MissionReceiveAllResponse>>(
            this, [this, check](const Ptr<MissionReceiveAllResponse>&) { ShowReceived(*check); }));
}

bool MissionMainScene::OpenCommonItemList(const Value& parameter) {
    return OpenScreen<CommonDialogItemListScene>(parameter);
}

bool MissionMainScene::OnRefresh() {
    Refresh();
    return true;
}

bool MissionMainScene::ClickBack() {
    Complete();
    return true;
}

} // namespace Velk
