/*
 * Answers the events that ask for a common in-game screen by opening the matching scene. The
 * registration ties each event name to a method, and the event's value goes on to the new scene as
 * its parameter, except for the pause screen, which gets none. Sound requests come in the same way
 * but end at the sound manager and open nothing.
 */
#include "app/root/GameCommonScene.h"

#include "app/shell/GameManager.h"
#include "ingame/boss/BossDefeatScene.h"
#include "ingame/boss/BossEncountDirectionScene.h"
#include "ingame/pause/DungeonTicketListScene.h"
#include "ingame/pause/InGamePauseScene.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/quests/result/QuestResultScene.h"
#include "outgame/settings/OptionMainScene.h"
#include "outgame/tutorial/TutorialJustStepScene.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(GameCommonScene) {
    VELK_SCENE_EVENT(GameCommonScene::OPEN_MAIN_MENU, OpenMainMenu);
    VELK_SCENE_EVENT(GameCommonScene::OPEN_TUTORIAL_JUST_STEP_SCENE, OpenTutorialJustStep);
    VELK_SCENE_EVENT(GameCommonScene::PLAY_GACHA, PlayGacha);
    VELK_SCENE_EVENT(GameCommonScene::EMISSION_GACHA, EmissionGacha);
    VELK_SCENE_EVENT(GameCommonScene::OPEN_QUEST_RESULT, OpenQuestResult);
    VELK_SCENE_EVENT(GameCommonScene::OPEN_DUNGEON_TICKET_LIST, OpenDungeonTicketList);
    VELK_SCENE_EVENT(GameCommonScene::SOUND_EVENT, SetSoundEvent);
    VELK_SCENE_EVENT(GameCommonScene::OPEN_ENCOUNT_BOSS_SCEME, OpenEncountBpss);
    VELK_SCENE_EVENT(GameCommonScene::OPEN_DEFEAT_BOSS_SCEME, OpenDefeatBpss);
}

bool GameCommonScene::OpenMainMenu(const Value& param) {
    // The prologue leads to the options instead of the pause screen; without a GameManager the
    // game counts as past the prologue.
    if (GameManager::IsValid() && GameManager::I()->IsPrologue())
        PushIfActive<OptionMainScene>(param);
    else
        PushIfActive<InGamePauseScene>();
    // The event counts as taken even when this scene is not the active one and nothing was pushed.
    return true;
}

bool GameCommonScene::OpenTutorialJustStep(const Value& param) {
    return OpenScreen<TutorialJustStepScene>(param);
}

bool GameCommonScene::PlayGacha(const Value& param) {
    return OpenScreen<GachaScene>(param);
}

bool GameCommonScene::EmissionGacha(const Value& param) {
    return OpenScreen<GachaEmissionScene>(param);
}

bool GameCommonScene::OpenQuestResult(const Value& param) {
    return OpenScreen<QuestResultScene>(param);
}

bool GameCommonScene::OpenDungeonTicketList(const Value& param) {
    return OpenScreen<DungeonTicketListScene>(param);
}

bool GameCommonScene::SetSoundEvent(const Value& param) {
    // The type test has to come before As. A value of another type is dropped, as is any event
    // while there is no sound manager, and both still count as taken.
    if (SoundManager::IsValid() && param.Is<SoundManager::EventParam>())
        SoundManager::I()->DispatchEvent(param.As<SoundManager::EventParam>());
    return true;
}

bool GameCommonScene::OpenEncountBpss(const Value& param) {
    return OpenScreen<BossEncountDirectionScene>(param);
}

bool GameCommonScene::OpenDefeatBpss(const Value& param) {
    return OpenScreen<BossDefeatScene>(param);
}

} // namespace Velk
