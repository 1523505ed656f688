#pragma once

#include "app/root/GameCommonScene.h"

namespace Velk {

/// The root of all play. Until play is written it only says so, with a way back to the title.
class InGameScene : public GameCommonScene {
public:
    /// The events the scene answers; other parts of play dispatch them down the scene stack.
    VELK_MEMBER_ENUM(Event, ShowUI = 0, ShowUIImmediately = 1, HideUI = 2, IsShowFinishUI = 3, CaptureBlur = 4,
                     ReleaseBlur = 5, SetInteractableUI = 6, SetEnableMenuButton = 7, SetActiveMenuButton = 8,
                     TransitionMap = 9, AbortTemporaryUI = 10, RefreshTemporaryUI = 11, ResetDungeonMissionUI = 12,
                     ResetDungeonUI = 13, SetupChallengeClearPopup = 14, PlayChallengeClearPopup = 15,
                     DungeonFloorStart = 16, DungeonEnterMenu = 17, ShowReleaseProceededStory = 18, UpdateUserFlag = 19,
                     OpenDefenseQuestUI = 20, CloseDefenseQuestUI = 21, OpenFreeWalkBoostUI = 22,
                     CloseFreeWalkBoostUI = 23, OpenFreeWalkChallengeUI = 24, CloseFreeWalkChallengeUI = 25,
                     OpenRankingQuestUI = 26, CloseRankingQuestUI = 27, DetailPopCharacter = 28,
                     DetailPopMountMonster = 29, DetailPopOptionMonster = 30, DetailPopWeapon = 31,
                     DetailPopAccessory = 32, DetailPopMysteriousEgg = 33, DetailItem = 34, ChangeMountMonsterName = 35,
                     SetupHomeTopUI = 36, ReleaseHomeTopUI = 37, IntoUnMovableScene = 38, GoOutUnMovableScene = 39,
                     GetMountMonster = 40, ShowQuestClearDialog = 41, ShowScenarioQuestClearDialog = 42,
                     ChangeScenarioQuestClearDialog = 43, ShowInGameTutorialDialog = 44, ShowQuestMenuPopupDialog = 45,
                     OpenInGameTutorial = 46, StartMapAnimationTransition = 47, ShowReleaseRuinUI = 48,
                     TimeLimitRetire = 49, DefenseFailureRetire = 50, RankingQuestRetire = 51, FreeWalkContinue = 52,
                     OpenMultiInviteByNotification = 53, RetireByMultiInviteNotification = 54, OpenRankQuestStamp = 55,
                     TutorialReturnFreeWalkQuestCreateGuide = 56, CharacterJoinDirection = 57);
    VELK_MEMBER_ENUM(MergeEvent, ShowMergeButtonPop = 0, HideMergeButtonPop = 1, ShowMergeChance = 2,
                     ToggleVisibleUI = 3, ToggleVisibleButtonPops = 4, ShowMergeSuccess = 5, ShowMergeFail = 6,
                     ShowMergeResultUI = 7);
    VELK_MEMBER_ENUM(PickupEvent, ShowPickupButtonPop = 0, TouchPickupButtonPop = 1, HidePickupButtonPop = 2);
    VELK_MEMBER_ENUM(BeforeTapEvent, ShowUI = 0, HideUI = 1, Close = 2);
    VELK_MEMBER_ENUM(ReceiveEvent, PauseIngameInput = 0, ResumeIngameInput = 1, QuestGoalComplete = 2);
    VELK_MEMBER_ENUM(SetupEvent, SetupMultiplay = 0, Complete = 1);

    /// The scene event that opens the continue dialog after a wipe-out.
    static constexpr const char* OPEN_DUNGEON_CONTINUE = "OPEN_DUNGEON_CONTINUE";

    std::string GetRequiredEngineSceneName() const override;

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(InGameScene);
};

/// The button of the screen that stands in for play.
class UIPlayUnavailable : public Component {
public:
    void BackToTitle();

private:
    VELK_REFLECT(UIPlayUnavailable);
};

} // namespace Velk
