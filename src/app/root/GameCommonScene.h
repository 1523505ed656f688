#pragma once

#include "app/root/RootScene.h"

namespace Velk {

/// The base of the in-game root: it opens the main menu and the other screens that any part of the play asks for.
/// The screens above pass these events down to it.
class GameCommonScene : public RootScene {
public:
    static constexpr const char* OPEN_MAIN_MENU = "OPEN_MAIN_MENU";
    static constexpr const char* OPEN_TUTORIAL_JUST_STEP_SCENE = "OPEN_TUTORIAL_JUST_STEP_SCENE";
    static constexpr const char* PLAY_GACHA = "PLAY_GACHA";
    static constexpr const char* EMISSION_GACHA = "EMISSION_GACHA";
    static constexpr const char* OPEN_ACTION_BOARD = "OPEN_ACTION_BOARD";
    static constexpr const char* OPEN_EPISODE = "OPEN_EPISODE";
    static constexpr const char* OPEN_QUEST_RESULT = "OPEN_QUEST_RESULT";
    static constexpr const char* OPEN_DUNGEON_TICKET_LIST = "OPEN_DUNGEON_TICKET_LIST";
    static constexpr const char* OPEN_ENCOUNT_BOSS_SCEME = "OPEN_ENCOUNT_BOSS_SCENE";
    static constexpr const char* OPEN_DEFEAT_BOSS_SCEME = "OPEN_DEFEAT_BOSS_SCENE";
    static constexpr const char* SOUND_EVENT = "SOUND_EVENT";

    /// The in-game root neither fades nor is faded.
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }

private:
    VELK_REFLECT(GameCommonScene);

    bool OpenMainMenu(const Value& param);
    bool OpenTutorialJustStep(const Value& param);
    bool PlayGacha(const Value& param);
    bool EmissionGacha(const Value& param);
    bool OpenQuestResult(const Value& param);
    bool OpenDungeonTicketList(const Value& param);
    bool SetSoundEvent(const Value& param);
    bool OpenEncountBpss(const Value& param);
    bool OpenDefeatBpss(const Value& param);
};

} // namespace Velk
