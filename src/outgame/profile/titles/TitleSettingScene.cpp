/*
 * Runs the screen on which the player picks a title. It loads title lists per category through a
 * cache, feeds them to the view model and answers the view model's three actions: a tile clicked,
 * the choice decided, the tab changed. Cached lists share their records with the tiles, so
 * clearing a new mark on a record holds for later visits to the tab. The ids of titles looked at
 * gather in m_CheckedIds while the screen is open and are sent when it is left.
 */
#include "outgame/profile/titles/TitleSettingScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/social/EmblemRecords.h"
#include "framework/scene/GameSceneManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/profile/Profile.h"
#include "outgame/profile/titles/TitleSettingViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/OutGameMenu/Profile/UITitleSetting_New";
constexpr int HEADER_PRIORITY = 10;
constexpr int LAYOUT_PRIORITY = 1;
/// What the server takes for no title.
constexpr const char* NO_EMBLEM = "0";

// The title the player wears now, or null when the user manager or the attribute record is absent.
Ptr<EmblemModel> SetEmblem() {
    const Ptr<UserAttributeModel> attribute = UserManager::IsValid() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? attribute->Emblem : nullptr;
}

} // namespace

VELK_REGISTER(TitleSettingScene) {
    VELK_SCENE_EVENT("ClickBack", ClickBack);
}
VELK_REGISTER(TitleSettingSceneParameter) {}

std::string TitleSettingScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::Title);
}

// A cached category comes back as a future that has already succeeded, without a request.
// Otherwise the cache is filled before the result succeeds, so observers such as OnChangeTab find
// the list there. A failure is passed on and not cached, so the next call asks the server again.
Ptr<IFuture<std::vector<Ptr<UserEmblemModel>>>> TitleSettingScene::RequestEmblemList(EmblemCategory emblemCategory) {
    using List = std::vector<Ptr<UserEmblemModel>>;
    if (const auto cached = m_Cache.find(emblemCategory); cached != m_Cache.end())
        return Future<List>::FromValue(cached->second);
    const auto result = Make<Future<List>>();
    const auto api = Make<EmblemListApi>();
    api->Param->Category = emblemCategory;
    api->Param->CheckOpen = true;
    const auto answer = Request(api);
    answer->ObserveSuccess(this, [this, answer, result, emblemCategory] {
        const Ptr<EmblemListResponse> response = answer->GetValue();
        // A missing response counts as an empty list, and that too is cached.
        List list = response ? List(response->UserEmblems.begin(), response->UserEmblems.end()) : List();
        m_Cache[emblemCategory] = list;
        result->Success(std::move(list));
    });
    answer->ObserveFail(this, [result](const Error& error) { result->Fail(error); });
    return result;
}

Routine TitleSettingScene::OnCreateSceneImpl() {
    // Challenge has to come first because the view model starts on that tab.
    const auto challenge = RequestEmblemList(EmblemCategory::Challenge);
    co_await challenge;
    if (!challenge->Succeeded()) {
        // The network layer has told the player; there is nothing to choose from.
        Complete();
        co_return;
    }
    const Ptr<UIInstance> header = SetupOutGameHeader(HEADER_PRIORITY);
    m_Layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<TitleSettingViewModel>());
    m_ViewModel->Setup(challenge->GetValue());
    // Comes after Setup, because it marks tiles that Setup has just made. The handlers are added
    // later still, so the empty tile that Setup selects is not reported to the screen as a click.
    m_ViewModel->OrganizedEmblem(SetEmblem());
    m_ViewModel->OnClickEmblem.Add(this, &TitleSettingScene::OnClickEmblem);
    m_ViewModel->OnClickDecide.Add(this, &TitleSettingScene::OnClickDecide);
    m_ViewModel->OnChangeTab.Add(this, &TitleSettingScene::OnChangeTab);
    m_Layout->SetViewModel(m_ViewModel);
    const Ptr<UIInstance> layout = m_Layout;
    // The header may be null, and then only the layout is waited for.
    co_await WaitUntil([layout, header] { return layout->IsLoaded() && (!header || header->IsLoaded()); });
}

void TitleSettingScene::OnClickEmblem(const Ptr<EmblemViewModel>& tile) {
    const Ptr<UserEmblemModel>& model = tile->Model();
    // The empty tile and open titles need no dialog: the view model has already made them the
    // selection. What remains is a locked title.
    if (!model || model->IsOpen)
        return;
    const Ptr<EmblemModel> emblem = model->Emblem();
    CommonDialogParam::Close(TextHolder::HeadingTxt(TextIdHeading::BreederMissionHint),
                             emblem ? std::string(emblem->OpenCondition) : std::string(),
                             TextHolder::ButtonTxt(TextIdButton::Close))
        ->Show();
}

void TitleSettingScene::OnClickDecide() {
    // The selection is captured now, so that a tile clicked while the request is under way does
    // not change which title gets marked as set.
    const Ptr<UserEmblemModel> selection = m_ViewModel->CurrentSelection();
    const auto api = Make<EmblemSetApi>();
    api->Param->UserEmblemId = selection ? std::string(selection->UserEmblemId) : std::string(NO_EMBLEM);
    Request(api)->ObserveSuccess(this, [this, selection] {
        // Reached on success only; after a failure the header and the tile marks stay as they
        // were.
        m_ViewModel->OrganizedEmblem(selection ? selection->Emblem() : nullptr);
        Manager()->Dispatch(Event::UpdateEmblem);
    });
}

void TitleSettingScene::OnChangeTab(EmblemCategory category) {
    // Must run before the new list arrives: it reads the tiles and the category of the tab being
    // left, and Setup replaces those tiles.
    UpdateCheckedIdList();
    RequestEmblemList(category)->ObserveSuccess(
        this, [this](const std::vector<Ptr<UserEmblemModel>>& list) { m_ViewModel->Setup(list); });
}

// Moves the looked-at titles of the current tab into m_CheckedIds and clears the new mark on their
// cached records. Say title 7 is new on its record but no longer on its tile: 7 is added and the
// record cleared, so tile and record agree and the next call does not report 7 again.
void TitleSettingScene::UpdateCheckedIdList() {
    // Leaving can come before the first list has arrived, when there is no view model yet.
    if (!m_ViewModel)
        return;
    const std::vector<int32_t> ids = m_ViewModel->GetCheckedEmblemIds();
    const auto cached = m_Cache.find(m_ViewModel->CurrentTabCategory());
    if (cached == m_Cache.end() || ids.empty())
        return;
    for (const int32_t id : ids) {
        if (std::ranges::find(m_CheckedIds, id) != m_CheckedIds.end())
            continue;
        m_CheckedIds.push_back(id);
        for (const Ptr<UserEmblemModel>& emblem : cached->second) {
            if (emblem->EmblemId == id)
                emblem->IsNew = false;
        }
    }
}

void TitleSettingScene::CompleteScene() {
    // Back and escape both lead here; the flag keeps a second one from sending the ids and
    // completing again.
    if (m_Completing)
        return;
    m_Completing = true;
    // Collects the tab still open, which no tab change has collected.
    UpdateCheckedIdList();
    if (!m_CheckedIds.empty()) {
        const auto api = Make<EmblemUpdateNewApi>();
        api->Param->EmblemIds = m_CheckedIds;
        // The answer is not observed: the screen completes without waiting for it.
        NetworkManager::I()->Request(api);
    }
    Complete();
}

void TitleSettingScene::SetInteractable(bool isInteractable) {
    if (m_Layout)
        m_Layout->SetInteractable(isInteractable);
}

bool TitleSettingScene::Escape() {
    // True is returned even while the screen is inactive and the input has no effect.
    if (IsActive())
        CompleteScene();
    return true;
}

bool TitleSettingScene::ClickBack() {
    if (IsActive())
        CompleteScene();
    return true;
}

} // namespace Velk
