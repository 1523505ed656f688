/*
 * Runs one message as two waits on the tap count: first for the reveal to end or be cut short,
 * then for the tap that closes the message.
 */
#include "episode/ui/EpisodeMessagePlayer.h"

#include "episode/ui/UIEpisode.h"
#include "presentation/sound/SoundIds.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

Routine EpisodeMessagePlayer::PlayMessage(std::string /*message*/, Ptr<ExecuteParameter> param, Action<> onComplete) {
    const Handle<UIEpisode2D> screen = param->GetUI<UIEpisode2D>();
    if (!screen) {
        onComplete();
        co_return;
    }
    const auto isComplete = std::make_shared<bool>(false);
    int32_t tapCount = param->TapCount();
    screen->PlayMessage({this, [isComplete] { *isComplete = true; }});
    co_await WaitUntil([&] { return *isComplete || param->CheckChangeTapCount(tapCount); });
    // The screen can vanish during a wait, so it is tested again after each one.
    if (screen)
        screen->ForceTerminationMessage();
    if (screen)
        screen->StartTalkIconLoopAnimation();
    // Counted afresh, so the tap that cut the reveal short does not also close the message.
    tapCount = param->TapCount();
    co_await WaitUntil([&] { return param->CheckChangeTapCount(tapCount); });
    SoundManager::PlaySEforUX(SE_ID::TAP);
    if (screen)
        screen->EndTalkIconLoopAnimation();
    onComplete();
}

} // namespace Velk
