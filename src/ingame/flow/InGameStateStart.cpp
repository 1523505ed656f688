/*
 * Brings a freshly set-up map on screen and hands over to play. `Start` locks the UI, places the
 * camera and runs `StateStart`, which prepares the home in a town, hides the loading display,
 * shows the map name where due and lets `RunGameStart` choose the arrival. Every arrival ends by
 * dispatching `Play` or by calling `End` on the owner to leave the map again; without one of them
 * the machine would stay in this state. A fade-out marked as kept runs through these choices: it
 * suppresses the default fade-in, the town and floor arrivals and, except in the prologue retry,
 * the release of the character.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "app/input/InputManager.h"
#include "app/input/pointer/UIScreenTapEffectEmitter.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "data/stages/QuestStageRecords.h"
#include "episode/EpisodeManager.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/TownPerformances.h"
#include "ingame/map/arrival/FloorArrivalPerformance.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(InGameStateStart) {}

namespace {

constexpr float FADE_IN_TIME = 0.5f;

bool IsFadeKept() {
    return UIManager::IsValid() && UIManager::I()->Fade()->IsFadeOutKeep();
}

Handle<Character> CurrentCharacter() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

/// Lets the player character go: its queued commands dropped and its stop released.
void ReleaseCharacter() {
    // With the fade-out kept, the character stays stopped and its commands stay queued, although
    // the callers still dispatch `Play`.
    if (const Handle<Character> character = CurrentCharacter(); character && !IsFadeKept()) {
        character->ClearCommand();
        character->SetStop(false);
    }
}

} // namespace

void InGameStateStart::Start() {
    if (UIManager::IsValid()) {
        if (const auto emitter = UIManager::I()->ScreenTapEffectEmitter())
            emitter->SetEnabled(false);
        UIManager::I()->Lock();
        // Remembers that the lock was taken, so that `Finish` unlocks once, and only if `Start`
        // locked.
        m_HoldsUILock = true;
    }
    if (CameraManager::IsValid()) {
        CameraManager::I()->ReflectPropertyImmediate();
        CameraManager::I()->MoveImmediate();
    }
    StartGuarded(StateStart(), "map start");
}

void InGameStateStart::Finish() {
    if (std::exchange(m_HoldsUILock, false) && UIManager::IsValid())
        UIManager::I()->Unlock();
}

Routine InGameStateStart::StateStart() {
    const Ptr<LockHandle> playerControl = InputManager::IsValid() ? InputManager::I()->LockPlayerControl() : nullptr;
    const Ptr<InGamePopupUIController> popups = Owner()->UI()->PopupUIController();
    co_await WaitUntil([popups] { return popups->IsSetupUI(); });
    if (GraphicsManager::IsValid())
        GraphicsManager::I()->ApplyCurrentQualitySetting();

    const bool hasMap = MapManager::IsValid();
    if (hasMap && MapManager::I()->GetMapType() == MapType::Town)
        co_await HomeSetup();

    // Read only after `HomeSetup`, because the rank quest stamp played there changes the fade.
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    const bool fadedAndKept = fade && fade->IsFadeOut() && fade->IsFadeOutKeep();
    const MapType mapType = hasMap ? MapManager::I()->GetMapType() : MapType::None;
    // Only a dungeon or shrine shows its name, and not in the prologue or under a kept fade-out: a
    // shrine with the popup set but the screen dark and kept starts without it.
    const bool isShowMapName = popups->IsSetMapNamePopup() &&
                               (mapType == MapType::Dungeon || mapType == MapType::Shrine) &&
                               !(GameManager::IsValid() && GameManager::I()->IsPrologue()) && !fadedAndKept;

    if (UIManager::IsValid() && UIManager::I()->IsShowLoadingTips()) {
        const auto hidden = Make<Future<>>();
        UIManager::I()->HideLoading([hidden] { hidden->Success(); });
        co_await hidden;
    }
    if (isShowMapName) {
        // On a dark screen the arrival waits until the popup reports back; on a visible map the
        // popup runs beside it.
        if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep()) {
            const auto shown = Make<Future<>>();
            popups->ShowMapNamePopup({}, [shown] { shown->Success(); });
            co_await shown;
        } else {
            popups->ShowMapNamePopup({}, {});
        }
    }
    if (Owner()->UI()->HasMapAnimationTransition())
        Owner()->UI()->EndMapAnimationTransition();
    co_await RunGameStart();
    if (playerControl)
        playerControl->Dispose();
    // Pairs with the lock taken in `InGameStateEnd::RunTransitionPerformance` before the loading
    // display.
    if (UIManager::IsValid())
        UIManager::I()->UnlockNotification();
}

// Left out for the home-to-farm tutorial, since `RunHomeToFarmEpisode` leaves this map without
// play. Otherwise the party status is hidden with or without a home controller, and a due stamp
// comes before the home's own `Setup`.
Routine InGameStateStart::HomeSetup() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->IsHomeToFarmEpisode())
        co_return;
    const Handle<HomeController> home = MapManager::I()->GetHomeController();
    if (!home) {
        co_await Owner()->HidePartyStatusUI();
        co_return;
    }
    if (home->HasRankQuestStampPerformance())
        co_await PlayRankQuestStamp();
    co_await home->Setup();
    co_await Owner()->HidePartyStatusUI();
}

// The first match wins: no map manager, the tutorial, a crossing, then the map type. The
// prologue's hook runs ahead of these and does not replace them.
Routine InGameStateStart::RunGameStart() {
    if (GameManager::IsValid() && GameManager::I()->IsPrologue() && GameManager::I()->GetPrologueController())
        co_await GameManager::I()->GetPrologueController()->OnInGameStateStart();
    // Without a map manager there is no map to arrive on; play still starts, so that no lock is left held.
    if (!MapManager::IsValid()) {
        co_await RunGameStartDefault();
        co_return;
    }
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial && tutorial->IsHomeToFarmEpisode()) {
        co_await RunHomeToFarmEpisode();
        co_return;
    }
    const bool isEnteringMap = Parameter() && Parameter()->isEnteringMap;
    if (isEnteringMap) {
        co_await WaitWhile([] { return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy(); });
        co_await RunEnteringMapAcross();
        // No `Play` here: the crossing is a map of its own that ends at once and leads on to the
        // current quest stage.
        Owner()->End(EnteringMapTransition());
        co_return;
    }
    switch (MapManager::I()->GetMapType()) {
    case MapType::Town: {
        const bool ignore =
            QuestManager::IsValid() && QuestManager::I()->IsIgnorePerformance(QuestIgnorePerformance::Arrive);
        if (ignore || IsFadeKept()) {
            // The arrival performance is not played on this path, so its `OnFinish` is dispatched
            // in its stead, after `ShowUI`.
            if (AppGameSceneManager::I()) {
                AppGameSceneManager::I()->Dispatch(InGameScene::Event::ShowUI);
                AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
            }
            co_await RunGameStartDefault();
        } else {
            co_await RunGameStartTown();
        }
        // Cleared once the arrival has been decided, so that a mark does not carry over to a later
        // trip; `InGameStateEnd` reads `Leave` before this.
        if (QuestManager::IsValid())
            QuestManager::I()->ResetIgnorePerformance();
        break;
    }
    case MapType::Dungeon:
    case MapType::Shrine:
        co_await RunGameStartDungeon();
        break;
    default:
        co_await RunGameStartFloorArrival();
        break;
    }
}

Routine InGameStateStart::RunHomeToFarmEpisode() {
    const Ptr<TutorialController> tutorial = GameManager::I()->TutorialCtrl();
    if (EpisodeManager::IsValid()) {
        const auto episode = Make<EpisodeParameter>(tutorial->HomeToFarmEpisodeAssetName().value_or(""), false);
        episode->SetTransition(EpisodeTransitionType::Fade, EpisodeTransitionType::Fade);
        episode->OnAfterEpisode(
            {Owner(), [](const Ptr<EpisodeAfterParam>& param) { return OnAfterEpisodeHomeToFarmEpisode(param); }});
        co_await EpisodeManager::I()->Play(episode);
    }
    const auto transition = Make<MapTransitionInfo>();
    transition->IsTown = true;
    transition->TransitionType = MapTransitionType::Tips;
    std::vector<Ptr<UserFarmModel>> farms;
    for (const Ptr<UserFarmModel>& farm : Database::I().UserFarms())
        farms.push_back(farm);
    // The index counts the farms in the order the database gives them: with 3 farms, 2 picks the
    // third, while 3 or -1 leaves `UserFarmId` at its default.
    const int32_t index = tutorial->HomeToFarmTargetFarmIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < farms.size())
        transition->UserFarmId = farms[static_cast<std::size_t>(index)]->UserFarmId;
    // A fade-out still kept would make the farm's own start skip the town arrival and leave the
    // character stopped.
    if (UIManager::IsValid())
        UIManager::I()->Fade()->SetIsFadeOutKeep(false);
    Owner()->End(transition);
}

Routine InGameStateStart::OnAfterEpisodeHomeToFarmEpisode(const Ptr<EpisodeAfterParam>& param) {
    // The farm's arrival uncovers the screen: the episode ends with it dark.
    if (param)
        param->Episode.ImmediateKeepFade = true;
    return {};
}

// A prologue retry goes before a start in the boss room, and that before the floor arrival, which
// also serves when there is no dungeon controller.
Routine InGameStateStart::RunGameStartDungeon() {
    const Handle<DungeonController> dungeon = MapManager::I()->GetDungeonController();
    if (dungeon)
        dungeon->Start();
    const Ptr<PrologueController> prologue =
        GameManager::IsValid() ? GameManager::I()->GetPrologueController() : nullptr;
    if (prologue && prologue->IsRetryDungeon())
        co_await RunGameStartPrologue();
    else if (dungeon && dungeon->IsStartInBossRoom())
        co_await RunGameStartDefault();
    else
        co_await RunGameStartFloorArrival();
}

Routine InGameStateStart::RunGameStartPrologue() {
    const Ptr<PrologueController> prologue = GameManager::I()->GetPrologueController();
    prologue->SetIsRetryDungeon(false);
    co_await WaitSeconds(FADE_IN_TIME);
    const Handle<UIFade> fade = UIManager::I()->Fade();
    // The keep is lifted by hand before the fade-in. The fade-in is not waited for, so `Play` is
    // dispatched without its end being known.
    fade->SetIsFadeOutKeep(false);
    fade->In({}, FADE_IN_TIME);
    if (const Handle<Character> character = CurrentCharacter()) {
        character->ClearCommand();
        character->SetStop(false);
    }
    Dispatch(InGameStateEventType::Play);
}

Routine InGameStateStart::RunEnteringMapAcross() {
    co_await DungeonEnteringPerformance::Run();
}

// Leads from the crossing to the map of the current quest stage. `Fade` makes `InGameStateEnd` use
// a plain fade without the loading display, `IsNextQuest` off keeps the unit order from being
// reset, and `IsRequiredEnteringAcross` is off because the crossing has just been played.
Ptr<MapTransitionInfo> InGameStateStart::EnteringMapTransition() {
    const auto info = Make<MapTransitionInfo>();
    info->QuestStage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    info->TransitionType = MapTransitionType::Fade;
    info->DoTransition = true;
    info->PlayBGM = true;
    info->IsRequiredEnteringAcross = false;
    info->IsNextQuest = false;
    return info;
}

// The tutorials for which `RunGameStartDefault` leaves out the fade-in and tells the home to start
// an episode. A type not listed gets the usual fade-in.
bool InGameStateStart::IsTutorialEpisodeType(TutorialType type) {
    switch (type) {
    case TutorialType::FarmBreed:
    case TutorialType::FarmRelease:
    case TutorialType::PassiveSkillTraining:
    case TutorialType::MountMonsterGrade3:
    case TutorialType::MountMonsterGrade4:
    case TutorialType::ItemCreate:
    case TutorialType::CharacterJoin:
    case TutorialType::CharacterShop:
    case TutorialType::BreedingSearch:
    case TutorialType::MountMonsterIndexLockedQuest:
    case TutorialType::BreedDivirav:
        return true;
    default:
        return false;
    }
}

// Starts play without an arrival performance. The fade-in is left out for a listed tutorial in
// town or a ranking quest elsewhere: with `ItemCreate` next in town, the home is flagged, a dark
// screen stays dark, and `Play` is still dispatched.
Routine InGameStateStart::RunGameStartDefault() {
    bool skipFadeIn = false;
    if (MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town) {
        const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
        if (tutorial && IsTutorialEpisodeType(tutorial->NextTutorialType())) {
            if (const Handle<HomeController> home = MapManager::I()->GetHomeController())
                home->SetIsStartTutorialEpisode(true);
            skipFadeIn = true;
        }
    } else if (QuestManager::IsValid() && QuestManager::I()->QuestStage() &&
               QuestManager::I()->QuestStage()->QuestType == QuestType::RankingQuest) {
        skipFadeIn = true;
    }
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (!skipFadeIn && fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
        fade->In({}, FADE_IN_TIME);
    ReleaseCharacter();
    Dispatch(InGameStateEventType::Play);
    co_return;
}

Routine InGameStateStart::RunGameStartTown() {
    co_await TownArrivalPerformance::Run();
    ReleaseCharacter();
    Dispatch(InGameStateEventType::Play);
}

// Releases the character before the performance, where the town does so after it. Without a
// current character, or with the fade-out kept, it goes straight to `Play` and starts no fade-in.
Routine InGameStateStart::RunGameStartFloorArrival() {
    if (CurrentCharacter() && !IsFadeKept()) {
        ReleaseCharacter();
        co_await FloorArrivalPerformance::Run();
    }
    Dispatch(InGameStateEventType::Play);
}

// Shows the stamp scene before the home is set up. The UI lock taken by `Start` is lifted
// meanwhile and taken again afterwards, so `Finish` still has one to release.
Routine InGameStateStart::PlayRankQuestStamp() {
    const bool uiLocked = UIManager::I()->IsLocked();
    if (uiLocked)
        UIManager::I()->Unlock();
    const Handle<UIFade> fade = UIManager::I()->Fade();
    const bool keep = fade->IsFadeOutKeep();
    fade->SetIsFadeOutKeep(false);
    // The screen is dark before the loading display goes, so the home, not yet set up, is not seen
    // between the two.
    co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, FADE_IN_TIME);
    if (UIManager::I()->IsShowLoadingTips())
        UIManager::I()->HideLoading();
    const auto closed = Make<Future<>>();
    const auto param = Make<RankQuestStampScene::Parameter>();
    param->FromHome = true;
    param->ShowInFadeOut = true;
    // Puts the kept flag back before `closed` is signalled, so `StateStart` reads the old value
    // when it goes on.
    param->OnComplete = [closed, fade, keep] {
        if (fade)
            fade->SetIsFadeOutKeep(keep);
        closed->Success();
    };
    AppGameSceneManager::I()->Dispatch(InGameScene::Event::OpenRankQuestStamp, param);
    co_await closed;
    if (uiLocked)
        UIManager::I()->Lock();
    if (SoundManager::IsValid())
        SoundManager::ChangeFieldSoundState(FieldMusicPlayer::States::Explore, -1);
}

} // namespace Velk
