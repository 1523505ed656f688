/*
 * Runs the number dialog: the view model hands over the typed number, Join sends it to the server,
 * and an accepted answer is dispatched through the scene manager as SceneEvent::Join. Input is
 * switched off while the request is out, so one press cannot send two joins.
 */
#include "outgame/breeding/friend/FriendBreedingJoinByNumberScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "outgame/breeding/friend/MultiJoinByNumberViewModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(FriendBreedingJoinByNumberScene) {}

Routine FriendBreedingJoinByNumberScene::OnCreateSceneImpl() {
    m_ViewModel = Manage(Make<MultiJoinByNumberViewModel>());
    m_ViewModel->Setup();
    m_ViewModel->OnClickJoin = {this, [this](int number) { StartRoutine(Join(number)); }};
    m_ViewModel->OnClickCancel = {this, [this] { Escape(); }};
    const Ptr<UIInstance> layout = LoadLayout(LAYOUT, m_ViewModel);
    co_await layout->WaitForLoad();
}

void FriendBreedingJoinByNumberScene::OnCompleteOpenUI() {
    SoundManager::PlaySEforUX(OPEN_SE);
}

// Needed because a successful Join leaves input switched off.
void FriendBreedingJoinByNumberScene::ResumeImpl() {
    SetUIInteractable(true);
}

Routine FriendBreedingJoinByNumberScene::Join(int32_t number) {
    SetUIInteractable(false);
    const auto api = Make<FriendBreedingJoinRoomByNumberApi>();
    api->Param->Number = number;
    // The number is sent as typed: whether it names a room that may be joined today is the server's to say.
    const auto answer = Request(api);
    co_await WaitUntil([answer] { return answer->Completed(); });
    // A completed request without a value counts as a refusal too: the dialog stays open and the
    // player can try another number.
    if (!answer->Succeeded() || !answer->GetValue()) {
        SetUIInteractable(true);
        co_return;
    }
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(SceneEvent::Join, Value(answer->GetValue()));
}

} // namespace Velk
