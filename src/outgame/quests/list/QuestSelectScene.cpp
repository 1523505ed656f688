/*
 * Builds a screen from the quests its opener hands over and leads from the selected one to reading
 * it or entering it. The creation coroutine waits for the layout and its effects, and only then
 * runs Setup, which sorts the quests, fills the view model, connects its clicks and selects a
 * first item. Clicks come back through OnClickFrame, which moves the selection, and
 * OnClickDepartureQuest, which leaves the list for the quest. The quests come from the scene
 * parameter alone, so a refresh needs no request.
 */
#include "outgame/quests/list/QuestSelectScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/systemui/UIManager.h"
#include "data/quests/QuestModel.h"
#include "engine/core/format/Format.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/quests/enter/QuestEnterScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr int LIST_PRIORITY = 50;
constexpr int DETAIL_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 10;

} // namespace

VELK_REGISTER(QuestSelectSceneParam) {
    VELK_FIELDS(Quests, Rank, FromHome);
}
VELK_REGISTER(QuestSelectScene) {}

// The number follows the mission word directly: rank 3 gives that word with 3 appended and no
// space added.
std::string QuestSelectScene::GroupName(int32_t rank) {
    return rank == 0 ? std::string() : TextHolder::CommonTxt(TextIdCommon::Mission) + std::to_string(rank);
}

std::string QuestSelectScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::Quest);
}

// Without a parameter the answer is false, and ClickHome uses this same answer to decide whether
// the screen closes itself.
bool QuestSelectScene::IsActiveHome() const {
    const Ptr<Parameter> param = Param();
    return param && !param->FromHome;
}

Routine QuestSelectScene::OnCreateSceneImpl() {
    m_QuestSelect = UI()->Load(LIST_LAYOUT, false, LIST_PRIORITY);
    SetupOutGameHeader(HEADER_PRIORITY);
    co_await WaitUntil([this] { return m_QuestSelect->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(m_QuestSelect);
    // Binds the view model to the layout, so it has to wait for both loads above. The detail popup
    // is set up in there too, which is why its own load can be awaited only afterwards.
    Setup();
    if (m_DetailPopup)
        co_await WaitUntil([this] { return m_DetailPopup->IsLoaded(); });
}

void QuestSelectScene::Setup() {
    const Ptr<Parameter> param = Param();
    // With no parameter the list is empty and the rank counts as 0, so the heading stays empty and
    // nothing is selected at the end.
    m_Items = CreateSortedList(param ? param->Quests : std::vector<Ptr<QuestModel>>{}, QuestListKind::Plain);
    m_SelectViewModel = Manage(Make<QuestSelectViewModel>());
    m_SelectViewModel->Setup(m_Items, GroupName(param ? param->Rank : 0), false, QuestDifficulty::Normal, false);
    m_SelectViewModel->OnClickItem = {this, [this](const Ptr<QuestFrameViewModel>& frame) { OnClickFrame(frame); }};
    m_SelectViewModel->OnClickDepartureQuest = {this,
                                                [this](const Ptr<QuestModel>& quest) { OnClickDepartureQuest(quest); }};
    ConnectListButtons();
    m_QuestSelect->SetViewModel(m_SelectViewModel);
    SetupDetailPopup(DETAIL_LAYOUT, DETAIL_PRIORITY);
    if (!m_Items.empty())
        Select(ItemToSelect(0));
}

void QuestSelectScene::OnClickFrame(const Ptr<QuestFrameViewModel>& frame) {
    // A locked quest of a plain list only tells what opens it; the selection stays where it was.
    if (frame && frame->Item() && frame->Item()->Model->State == QuestState::Locked) {
        CommonDialogParam::Ok(
            "", Format(TextHolder::SystemTxt(TextIdSystem::LockedRankQuestDialog), frame->Item()->Model->Name))
            ->Show();
        return;
    }
    OnClickItem(frame);
}

// The order of the checks matters: an unavailable quest stops here before it can be read or
// entered, an episode quest is read at once, and what remains goes on to the quest entry.
void QuestSelectScene::OnClickDepartureQuest(const Ptr<QuestModel>& quest) {
    if (!quest || QuestEnterScene::ShowIfUnavailable(*quest))
        return;
    if (quest->IsEpisodeQuest()) {
        OnClickReadQuest(quest);
        return;
    }
    PushQuestEnter(quest, IsPartyEditReleased());
}

void QuestSelectScene::RequestUpdate(Action<> onComplete) {
    onComplete.Invoke();
}

void QuestSelectScene::OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& /*line*/) {
    // A plain list names no way to what opens a quest.
}

void QuestSelectScene::InvokeOnBack() const {
    if (const Ptr<Parameter> param = Param(); param && param->OnBack)
        param->OnBack();
}

bool QuestSelectScene::ClickHome() {
    QuestListScene::ClickHome();
    // Opened from the home, whose button is off, the home does not take it: the screen closes itself.
    if (!IsActiveHome())
        Complete();
    return false;
}

} // namespace Velk
