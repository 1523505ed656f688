/*
 * Takes down the map being left and hands the set-up of the next one to the state machine. `Start`
 * takes an input lock and runs `WaitForCompletion`, which halts play, covers the screen if the
 * transition asks for it, pauses the game and starts `EnterMapRoutine` on the owner. That routine
 * releases what the old map used, decides whether the party and the enemies are kept, and
 * dispatches `ChangeMap` with the sequence from `CreateSetupSequence`. The `MapTransitionInfo`
 * from `Parameter()` steers these choices; if it is null, play goes home without a cover. `Finish`
 * gives the input lock back.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/input/InputManager.h"
#include "app/input/pointer/UIScreenTapEffectEmitter.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/bullets/BulletManager.h"
#include "data/stages/QuestStageRecords.h"
#include "data/stages/StageEnums.h"
#include "framework/logging/Log.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/map/TownPerformances.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/tutorial/TutorialController.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(InGameStateEnd) {}

namespace {

constexpr float FADE_OUT_TIME = 0.5f;
/// The quest whose party is always built again when it follows another quest.
constexpr int32_t DESIGNATED_PARTY_QUEST_ID = 100010102;

Handle<Character> CurrentCharacter() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

MapType CurrentMapType() {
    return MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
}

bool IsInDungeonOrShrine() {
    return MapManager::IsValid() && MapManager::I()->IsInDungeonOrShrine();
}

Ptr<PlayerUnitSet> Party() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

} // namespace

void InGameStateEnd::Start() {
    if (!m_InputLock)
        TakeInputLock();
    StartGuarded(WaitForCompletion(), "map end");
}

// The member is emptied before the dispose, so a lock is given back once, even if `Finish` runs
// again.
void InGameStateEnd::Finish() {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
}

void InGameStateEnd::TakeInputLock() {
    if (!InputManager::IsValid())
        return;
    InputManager::I()->Untouch();
    m_InputLock = InputManager::I()->InputLock();
}

Routine InGameStateEnd::WaitForCompletion() {
    if (IsInDungeonOrShrine()) {
        if (const Handle<DungeonController> dungeon = MapManager::I()->GetDungeonController()) {
            dungeon->EndObservingDungeon();
            dungeon->End();
        }
    }
    if (QuestManager::IsValid())
        QuestManager::I()->OnInGameEnd();
    if (BulletManager::IsValid())
        BulletManager::I()->ReleaseAll(false);
    Owner()->UI()->PopupUIController()->StopPopup();
    Owner()->Situation()->ResetSituation();
    // The pause is lifted for the leaving performance and set again once that is over; the current
    // character is stopped separately.
    if (GameManager::IsValid())
        GameManager::I()->Pause(false);
    if (const Handle<Character> character = CurrentCharacter())
        character->SetStop(true);
    if (const Ptr<PlayerUnitSet> party = Party())
        for (const Ptr<PlayerUnit>& unit : party->Units())
            unit->ResetForMapChange();
    if (CharacterManager::IsValid())
        CharacterManager::I()->HideOptionMonsters();
    const Ptr<MapTransitionInfo> info = Parameter();
    if (info && info->DoTransition)
        co_await RunTransitionPerformance();

    if (const Handle<Character> character = CurrentCharacter())
        character->MoveEnd();
    if (GameManager::IsValid())
        GameManager::I()->Pause(true);
    if (SoundManager::IsValid())
        SoundManager::I()->ReleaseAll(false);
    Owner()->StartRoutine(EnterMapRoutine());
}

// Covers the screen in one of two ways: a plain fade, or for `Tips` a way of leaving followed by
// the loading display. A `Tips` transition with `IsDungeon()` and `IsDungeonNextFloor` both true
// still takes the plain fade, so the next floor comes without a loading display. Without a fade or
// an info nothing is shown.
Routine InGameStateEnd::RunTransitionPerformance() {
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    const Ptr<MapTransitionInfo> info = Parameter();
    if (!fade || !info)
        co_return;
    const bool isNextFloor = info->IsDungeon() && info->IsDungeonNextFloor;
    if (info->TransitionType != MapTransitionType::Tips || isNextFloor) {
        if (!fade->IsFadeOut())
            co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, FADE_OUT_TIME);
        co_return;
    }
    const bool isInTown = CurrentMapType() == MapType::Town;
    const bool ignoreLeave =
        QuestManager::IsValid() && QuestManager::I()->IsIgnorePerformance(QuestIgnorePerformance::Leave);
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // The first match wins: the home-to-farm tutorial and an ignored leave go straight to the
    // loading display, a map other than a town fades out, and a town plays its departure.
    if (tutorial && tutorial->IsHomeToFarmEpisode()) {
        tutorial->SetHomeToFarmTutorialEpisode({}, 0);
    } else if (ignoreLeave) {
    } else if (!isInTown) {
        co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, FADE_OUT_TIME);
    } else {
        co_await LeaveTown(isInTown);
    }

    // The loading display with tips covers the change of map.
    const auto shown = Make<Future<>>();
    // Notifications stay locked beyond this state; `InGameStateStart::StateStart` unlocks them at
    // its end. The shared future lets the callback of `ShowLoading` wake this routine.
    UIManager::I()->LockNotification();
    UIManager::I()->ShowLoading([shown] { shown->Success(); });
    co_await shown;
}

// Plays the departure from town without the input lock until its fade-out begins. The lock from
// `Start` is given up first and taken again after `fadeOutStarted`, so `Finish` has one to release
// as usual. The performance runs on the owner in parallel: only the start of its fade-out is
// waited for, not its end.
Routine InGameStateEnd::LeaveTown(bool isInTown) {
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    const auto fadeOutStarted = Make<Future<>>();
    Owner()->StartRoutine(TownDeparturePerformance::Run([fadeOutStarted] { fadeOutStarted->Success(); }, true));
    if (GameManager::IsValid())
        GameManager::I()->Resume();
    const Handle<Character> character = CurrentCharacter();
    if (character)
        character->SetStop(true);
    co_await fadeOutStarted;
    TakeInputLock();
    co_await NextFrame();
    co_await UIManager::I()->Fade()->OutCoroutine(UIFade::FadeOutColor, {}, FADE_OUT_TIME);
    if (isInTown && GameManager::IsValid())
        GameManager::I()->Pause(false);
    if (character)
        character->SetStop(false);
}

Routine InGameStateEnd::EnterMapRoutine() {
    const Ptr<MapTransitionInfo> info = Parameter();
    // Read before `ChangeMap` is dispatched, so it is still the old map's type. Without a map
    // manager it is `None`, and the last branch below runs.
    const MapType leaving = CurrentMapType();
    if (leaving == MapType::Town) {
        if (const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr)
            home->Release();
        if (EffectManager::IsValid())
            EffectManager::I()->ReleaseEffects(false);
    } else if (!(leaving == MapType::Dungeon || leaving == MapType::Shrine) && MapManager::IsValid() &&
               Owner()->UI()->IsMiniMapEnabled()) {
        // Leaving a field with the mini-map on keeps the monitors and the party status as they are.
    } else {
        if (EffectManager::IsValid())
            EffectManager::I()->ReleaseEffects(false);
        co_await Owner()->ShowPartyStatusUI();
        Owner()->Situation()->StopMonitorUndentifiedMountMonsterEnemy();
        Owner()->Situation()->StopMonitorRankedEnemy();
    }

    const Ptr<PlayerUnitSet> party = Party();
    // Units are revived only on a retire from a dungeon; leaving a shrine or a field does not
    // revive them here.
    if (leaving == MapType::Dungeon && party)
        if (const Handle<DungeonController> dungeon = MapManager::I()->GetDungeonController();
            dungeon && dungeon->IsRetire())
            party->ReviveAllUnits();

    const bool toTown = info && info->IsTown;
    const bool inTown = leaving == MapType::Town;
    const bool isNextQuest = info && info->IsNextQuest;
    const int32_t nextQuestId = info && info->QuestStage ? info->QuestStage->QuestId : 0;
    // Crossing between town and quest rebuilds the party in either direction: from town to a
    // field, `toTown` is false and `inTown` true. Between two floors of one dungeon both are
    // false, and with `isNextQuest` false neither branch below runs, so party and enemies stay. A
    // next quest keeps the units, resets their order and releases the enemies, unless its id is
    // 100010102, which rebuilds. From town to town neither branch runs.
    const bool rebuildParty = toTown != inTown || (isNextQuest && nextQuestId == DESIGNATED_PARTY_QUEST_ID);
    if (rebuildParty) {
        if (party)
            party->RemoveAllUnit();
        if (EnemyManager::IsValid())
            co_await EnemyManager::I()->ReleaseAll(true);
    } else if (isNextQuest && !toTown) {
        if (party)
            party->ResetUnitOrderInSafetySpot(true);
        if (EnemyManager::IsValid())
            co_await EnemyManager::I()->ReleaseAll(true);
    }

    if (toTown)
        Owner()->Situation()->ClearMonitoringMonsterDict();
    if (UIManager::IsValid())
        if (const auto emitter = UIManager::I()->ScreenTapEffectEmitter())
            emitter->SetEnabled(true);
    if (GameManager::IsValid())
        co_await GameManager::I()->ReleaseMemory();
    if (QuestManager::IsValid())
        QuestManager::I()->OnInGameEndEnterMap();
    Dispatch(InGameStateEventType::ChangeMap, Make<InGameStateSetupParam>(CreateSetupSequence(info)));
}

// Picks the set-up by the first match: a home that is no quest, then the quest's stage type. A
// null info, one that is neither home nor quest, or a stage type missing from the switch ends at
// the error and goes home; for a null info the music is set to play.
Ptr<InGameSetupSequence> InGameStateEnd::CreateSetupSequence(const Ptr<MapTransitionInfo>& info) {
    if (MapManager::IsValid())
        MapManager::I()->SetIsShouldShowMapName(false);
    if (info && !info->IsQuest() && info->IsHome())
        return InGameSetupSequence::CreateSingleHome(info->PlayBGM);
    if (info && info->IsQuest()) {
        switch (info->StageType()) {
        case QuestStageType::Field:
            return InGameSetupSequence::CreateSingleFieldQuest(info->PlayBGM, info->UnitAdditionalDataModels);
        case QuestStageType::Episode:
            return InGameSetupSequence::CreateSingleEmptyMap();
        case QuestStageType::FixedDungeon:
        case QuestStageType::AutoGeneratedDungeon:
        case QuestStageType::Shrine:
            // Tested before the crossing, so a shrine with `NextLayoutInfo` set gets the next
            // layout even where `IsEnteringAcrossDue` would hold.
            if (info->NextLayoutInfo)
                return InGameSetupSequence::CreateSingleDungeonQuestNextLayout(info->NextLayoutInfo, info->PlayBGM);
            if (InGameSetupSequence::IsEnteringAcrossDue(*info))
                return InGameSetupSequence::CreateSingleEnteringMap(info->UnitAdditionalDataModels);
            return InGameSetupSequence::CreateSingleDungeonQuest(info->PlayBGM, info->UnitAdditionalDataModels);
        }
    }
    Nivora::Logging::Log::Error("No set-up serves the next map of this transition; play goes home");
    return InGameSetupSequence::CreateSingleHome(info ? info->PlayBGM : true);
}

} // namespace Velk
