/*
 * Builds the in-game screen and wires its HUD to the running play. Creation makes sure the
 * character and map managers exist, loads a first group of HUD layouts, waits for the play manager
 * to initialize and then loads the second group. Most HUD parts follow the party through its
 * onChangeUnit event, and their clean-ups gather in onFinishScene, which FinishImpl runs before
 * the characters are cleared. The remaining methods answer scene events, by pushing dialogs,
 * opening quest HUDs or starting a retire, and lock the player's input.
 */
#include "ingame/flow/InGameScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/OptionalModule.h"
#include "actors/control/PlayerActionInputHandler.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/skills/ExtremeSkill.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/input/pointer/VelkGraphicRaycaster.h"
#include "app/input/sticks/UIInputVirtualStick.h"
#include "app/input/sticks/UIVirtualStick.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/widgets/layouts/UILayoutSwitcher.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"
#include "combat/boss/NormalBattleSituation.h"
#include "data/items/GeneralItemModel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/challenge/DungeonChallengeClearParameters.h"
#include "ingame/challenge/DungeonMissionHud.h"
#include "ingame/challenge/UIDungeonChallengeClearPopup.h"
#include "ingame/combo/UIComboCutIn.h"
#include "ingame/combo/UIHitCounter.h"
#include "ingame/damagenumbers/UIDamageNumberManager.h"
#include "ingame/damagenumbers/UIDamageNumberWindow.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/defense/DefenseQuestHud.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/flow/PushbackEnableArea.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/gimmicks/hud/UIMergeMountMonsterGimmick.h"
#include "ingame/hud/SkillControlGuide.h"
#include "ingame/hud/UIAbilityCutin.h"
#include "ingame/hud/UIExSkillCutIn.h"
#include "ingame/hud/UIGeneralButtonPop.h"
#include "ingame/hud/UIInGamePartyStatus.h"
#include "ingame/hud/UIIngameFullScreenEffect.h"
#include "ingame/hud/UILockOnTarget.h"
#include "ingame/hud/UIOpmonMarkerManager.h"
#include "ingame/hud/UIPlayerTarget.h"
#include "ingame/hud/UIQuestGoal.h"
#include "ingame/hud/UISkillChain.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/popups/FreeWalkContinueScene.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/popups/InGameTutorialScene.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "ingame/popups/UICutInMessage.h"
#include "ingame/popups/UIDungeonFloorStart.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "ingame/quests/QuestManager.h"
#include "ingame/statuswindows/UIEnemyAlert.h"
#include "ingame/statuswindows/UIMultiLockonMarker.h"
#include "ingame/statuswindows/UIStatusWindowManager.h"
#include "net/session/NetworkManager.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/notifications/UINotification.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/quests/result/QuestClearDialogScene.h"
#include "outgame/quests/result/ScenarioQuestClearDialogScene.h"
#include "outgame/settings/IngameSaveData.h"
#include "outgame/thumbnails/ItemDetailParameter.h"
#include "presentation/camera/CameraManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

// Ties scene events to the methods that answer them. A new handler needs a row here as well as its
// method, or the event does not reach it. Events of other classes are listened to as well, such as
// those of the situation manager, the normal battle and the party edit scene.
VELK_REGISTER(InGameScene) {
    VELK_SCENE_EVENT(InGameScene::Event::ShowUI, OnShowUI);
    VELK_SCENE_EVENT(InGameScene::Event::ShowUIImmediately, OnShowUIImmediately);
    VELK_SCENE_EVENT(InGameScene::Event::HideUI, OnHideUI);
    VELK_SCENE_EVENT(InGameScene::Event::SetInteractableUI, OnSetInteractableUI);
    VELK_SCENE_EVENT(InGameScene::Event::CaptureBlur, OnCaptureBlur);
    VELK_SCENE_EVENT(InGameScene::Event::ReleaseBlur, OnReleaseBlur);
    VELK_SCENE_EVENT(InGameScene::Event::TransitionMap, OnTransitionMap);
    VELK_SCENE_EVENT(InGameScene::Event::AbortTemporaryUI, OnAbortTemporaryUI);
    VELK_SCENE_EVENT(InGameScene::Event::RefreshTemporaryUI, OnRefreshTemporaryUI);
    VELK_SCENE_EVENT(InGameScene::Event::UpdateUserFlag, OnUpdateUserFlag);
    VELK_SCENE_EVENT(InGameScene::Event::IntoUnMovableScene, OnIntoUnMovableScene);
    VELK_SCENE_EVENT(InGameScene::Event::GoOutUnMovableScene, OnGoOutUnMovableScene);
    VELK_SCENE_EVENT(InGameScene::Event::StartMapAnimationTransition, OnStartMapAnimationTransition);
    VELK_SCENE_EVENT(InGameScene::Event::SetupHomeTopUI, OnSetupHomeTopUI);
    VELK_SCENE_EVENT(InGameScene::Event::ReleaseHomeTopUI, OnReleaseHomeTopUI);
    VELK_SCENE_EVENT(InGameScene::ReceiveEvent::PauseIngameInput, OnPauseIngameInput);
    VELK_SCENE_EVENT(InGameScene::ReceiveEvent::ResumeIngameInput, OnResumeIngameInput);
    VELK_SCENE_EVENT(InGameScene::SetupEvent::SetupMultiplay, OnSetupMultiplay);
    VELK_SCENE_EVENT(InGameScene::SetupEvent::Complete, OnSetupComplete);
    VELK_SCENE_EVENT(InGameScene::Event::ResetDungeonMissionUI, OnResetDungeonMissionUI);
    VELK_SCENE_EVENT(InGameScene::Event::SetupChallengeClearPopup, OnSetupChallengeClearPopup);
    VELK_SCENE_EVENT(InGameScene::Event::PlayChallengeClearPopup, OnPlayChallengeClearPopup);
    VELK_SCENE_EVENT(InGameScene::Event::OpenDefenseQuestUI, OnOpenDefenseQuestUI);
    VELK_SCENE_EVENT(InGameScene::Event::CloseDefenseQuestUI, OnCloseDefenseQuestUI);
    VELK_SCENE_EVENT(InGameScene::Event::OpenFreeWalkBoostUI, OnOpenFreeWalkBoostUI);
    VELK_SCENE_EVENT(InGameScene::Event::CloseFreeWalkBoostUI, OnCloseFreeWalkBoostUI);
    VELK_SCENE_EVENT(InGameScene::Event::OpenFreeWalkChallengeUI, OnOpenFreeWalkChallengeUI);
    VELK_SCENE_EVENT(InGameScene::Event::CloseFreeWalkChallengeUI, OnCloseFreeWalkChallengeUI);
    VELK_SCENE_EVENT(InGameScene::Event::OpenRankingQuestUI, OnOpenRankingQuestUI);
    VELK_SCENE_EVENT(InGameScene::Event::CloseRankingQuestUI, OnCloseRankingQuestUI);
    VELK_SCENE_EVENT(InGameScene::Event::ShowInGameTutorialDialog, OnShowInGameTutorialDialog);
    VELK_SCENE_EVENT(InGameScene::Event::OpenInGameTutorial, OnOpenInGameTutorial);
    VELK_SCENE_EVENT(InGameScene::Event::ChangeMountMonsterName, ChangeMountMonsterName);
    VELK_SCENE_EVENT(InGameScene::Event::ShowQuestMenuPopupDialog, ShowQuestMenuPopupDialog);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopCharacter, OnShowCharacterDetailPopup);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMountMonster, OnShowMountMonsterDetailPopup);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopOptionMonster, OnShowOptionMonsterDetailPopup);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopWeapon, OnShowWeaponDetailPopup);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopAccessory, OnShowAccessoryDetailPopup);
    VELK_SCENE_EVENT(InGameScene::Event::DetailPopMysteriousEgg, OnShowMysteriousEggDetailPopup);
    // One event, two handlers: the one whose parameter fits the dispatched item runs.
    type.Method("OnShowItemDetailDialog",
                static_cast<bool (InGameScene::*)(const Ptr<GeneralItemModel>&)>(&InGameScene::OnShowItemDetailDialog))
        .With(SceneManagement::SceneEventHandlerAttribute(InGameScene::Event::DetailItem));
    // The cast picks the overload. The method has two versions with the same name, so its bare
    // address would be ambiguous.
    type.Method("OnShowItemDetailDialog", static_cast<bool (InGameScene::*)(const Ptr<ItemDetailParameter>&)>(
                                              &InGameScene::OnShowItemDetailDialog))
        .With(SceneManagement::SceneEventHandlerAttribute(InGameScene::Event::DetailItem));
    VELK_SCENE_EVENT(GameCommonScene::OPEN_EPISODE, OpenEpisode);
    VELK_SCENE_EVENT(InGameScene::Event::TutorialReturnFreeWalkQuestCreateGuide,
                     TutorialReturnFreeWalkQuestCreateGuide);
    VELK_SCENE_EVENT(InGameScene::Event::ShowQuestClearDialog, OnShowQuestClearDialog);
    VELK_SCENE_EVENT(InGameScene::Event::ShowScenarioQuestClearDialog, OnShowScenarioQuestClearDialog);
    VELK_SCENE_EVENT(InGameScene::Event::TimeLimitRetire, OnTimeLimitRetire);
    VELK_SCENE_EVENT(InGameScene::Event::DefenseFailureRetire, OnDefenseFailureRetire);
    // InGameManager::OnAnnihilate sends this one when the party falls in a ranking quest, and the
    // FreeWalkContinue event when the free walk question is due.
    VELK_SCENE_EVENT(InGameScene::Event::RankingQuestRetire, OnRankingQuestRetire);
    VELK_SCENE_EVENT(InGameScene::Event::FreeWalkContinue, OnFreeWalkContinue);
    VELK_SCENE_EVENT(InGameScene::Event::ShowReleaseProceededStory, OnShowReleaseProceededStory);
    VELK_SCENE_EVENT(InGameScene::Event::OpenRankQuestStamp, OnOpenRankQuestStamp);
    // Also dispatched by InGameManager::ContinueFreeWalkQuest after it has reset the party's
    // status, so the party UI is refreshed although no member was swapped.
    VELK_SCENE_EVENT(PartyEditScene::Event::ChangePartyMember, UpdatePartyUI);
    VELK_SCENE_EVENT(InGameSituationManager::Event::StartMonitorFirstEncountMonster, SetupFirstEncountUI);
    VELK_SCENE_EVENT(InGameSituationManager::Event::StopFirstEncountMountMonster, DisposeFirstEncountUI);
    VELK_SCENE_EVENT(InGameSituationManager::Event::StartMonitorEnemySizeEncount, SetupEnemySizeEncountUI);
    VELK_SCENE_EVENT(InGameSituationManager::Event::StopMonitorEnemySizeEncount, ReleaseEnemySizeEncountUI);
    VELK_SCENE_EVENT(NormalBattleSituation::Event::EncountRankedEnemy, ShowEnemyEncountUI);
    VELK_SCENE_EVENT(InGameScene::PickupEvent::ShowPickupButtonPop, ShowPickupButtonPop);
    VELK_SCENE_EVENT(InGameScene::PickupEvent::TouchPickupButtonPop, TouchPickupButtonPop);
    VELK_SCENE_EVENT(InGameScene::PickupEvent::HidePickupButtonPop, HidePickupButtonPop);
    VELK_SCENE_EVENT(InGameScene::Event::ShowReleaseRuinUI, OnShowReleaseRuinUI);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeButtonPop, ShowMergeButtonPop);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::HideMergeButtonPop, HideMergeButtonPop);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeChance, ShowMergeChance);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ToggleVisibleUI, ToggleVisibleMergeUI);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ToggleVisibleButtonPops, ToggleVisibleMergeButtonPops);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeSuccess, ShowMergeSuccess);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeResultUI, ShowMergeResultUI);
}

VELK_REGISTER(InGameScene::SetupMultiplayParameter) {}
VELK_REGISTER(InGameScene::InputVirtualStickLockHandler) {}
VELK_REGISTER(InGameScene::PlayerControlInputLockHandler) {}

namespace {

// One row of the first HUD group. The path is more than a load address: LoadPhaseOneHUD compares
// it as text to choose the set-up, so a path changed in the table must change there too. A row
// without a matching branch, like the mini map's, is loaded and gets no set-up in this class.
struct HudLayout {
    const char* path;
    InGameScene::UIPriority priority;
};

using Priority = InGameScene::UIPriority;

/// Loaded before the in-game manager starts; their set-ups run as each arrives.
constexpr HudLayout PHASE_ONE[] = {
    {"New/InGameMain/GimmickIcon", Priority(20)},
    {"New/Map/MiniMap", Priority::UIMiniMap},
    {"New/InGameMain/UIDamageNumberManager", Priority::UIDamageNumberManager},
    {"New/InGameMain/UIComboCutIn", Priority::UIComboCutIn},
    {"New/InGameMain/UIHitCounter", Priority::UIComboCutIn},
    {"New/InGameMain/UIExSkillCutIn", Priority::UIExSkillCutIn},
    {"New/InGameMain/UIInGameSkillChain", Priority::UIComboCutIn},
    {"New/InGameMain/UILockOnTarget", Priority::UILockOnButton},
    {"New/InGameMain/UIPlayerTarget", Priority::UIPlayerTarget},
    {"New/InGameMain/UIEnemyAlert", Priority::UIPlayerTarget},
    {"New/InGameMain/UIOpmonMarkerManager", Priority::UIOpmonMarkerManager},
    {"New/InGameMain/UIMergeMountMonster", Priority::UIMergeButtonPop},
};

/// The fade of the battle music when a boss is released from the map.
constexpr float RELEASED_BOSS_MUSIC_FADE = 1.5f;

// Null while there is no character manager. Callers take that as having no party to follow and
// skip their subscriptions, or pass the null on.
Ptr<PlayerUnitSet> PartySet() {
    return CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
}

/// The unit's player unless it is a remote one.
Handle<Character> LocalPlayer(const Ptr<PlayerUnit>& unit) {
    // A player without a parameter object counts as local: the test reads as (parameter &&
    // IsRemote) ? nullptr : player. Only a known remote player is turned away.
    if (!unit || !unit->Player)
        return nullptr;
    const Ptr<CharacterParameter>& parameter = unit->Player->Parameter();
    return parameter && parameter->IsRemote ? nullptr : unit->Player;
}

// Returns the handle untested. OnCreateSceneImpl creates the character and map managers when they
// are missing, but not this one, so the set-ups that call through the result rely on the play
// manager being there already. Code that may run without it, such as the finish clean-ups, asks
// InGameManager::IsValid first.
Handle<InGameManager> GameManagerOfPlay() {
    return InGameManager::I();
}

// With no scene manager the event is dropped rather than kept for later.
void DispatchScene(const Value& event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

} // namespace

// The same path is used by OnCreateSceneImpl to find the scene into which it moves the managers it
// creates, so the two have to name the same scene.
std::string InGameScene::GetRequiredEngineSceneName() const {
    return Scenes::InGamePath;
}

// Both HUD groups load through here. The priority goes on as a plain number, which is why a table
// row can also give one directly, as Priority(20) does for the gimmick icons.
Ptr<UIInstance> InGameScene::LoadHUD(const std::string& path, UIPriority priority) {
    return UI()->Load(path, false, static_cast<int>(priority));
}

// Creation

Routine InGameScene::OnCreateSceneImpl() {
    // The title leaves the screen black, and this root does not fade.
    if (UIManager::IsValid())
        UIManager::I()->Fade()->In();
    // A manager that already exists is kept, along with the party it holds. A new one has to be in
    // place before the party is read below and before the HUD set-ups ask for it.
    if (!CharacterManager::IsValid()) {
        const Handle<SceneObject> holder = SceneObject::Create("CharacterManager");
        holder->AddComponent<CharacterManager>();
        holder->MoveToScene(Scene::Find(Scenes::InGamePath));
    }
    // The map manager lives with the play scene, and loads the maps into it.
    if (!MapManager::IsValid()) {
        const Handle<SceneObject> holder = SceneObject::Create("MapManager");
        holder->AddComponent<MapManager>();
        holder->MoveToScene(Scene::Find(Scenes::InGamePath));
    }
    if (CharacterManager::IsValid())
        if (const Ptr<PlayerUnitSet> party = CharacterManager::I()->PlayerUnitSet()) {
            // One action serves both the event and the direct call further down, so the camera,
            // the pushback area, the situation manager and the input handler are aimed the same
            // way at the first unit as at later ones. A unit without a player changes nothing, and
            // the previous target stays.
            const Action<Ptr<PlayerUnit>> onChangeUnit{
                this, [](const Ptr<PlayerUnit>& unit) {
                    if (!unit || !unit->Player)
                        return;
                    if (CameraManager::IsValid())
                        CameraManager::I()->ChangeTargetCharacter(unit->Player);
                    if (InGameManager::IsValid()) {
                        InGameManager::I()->GetPushbackEnableArea()->SetCenter(unit->Player->RootTransform());
                        InGameManager::I()->Situation()->OnUpdateCurrentCharacter(unit->Player);
                    }
                    if (InputManager::IsValid())
                        if (const Ptr<PlayerActionInputHandler>& handler = InputManager::I()->PlayerActionHandler())
                            handler->SetPlayerController(unit->Player->GetPlayerController());
                }};
            // The event hands over the new and the previous unit. The action needs only the new
            // one, so the wrapper drops the other.
            party->onChangeUnit.Add(
                this, [onChangeUnit](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { onChangeUnit(unit); });
            // The event reports later changes only. Without this call nothing would be aimed at
            // the unit that is current when the scene opens.
            onChangeUnit(party->Current());
            // The weak pointer keeps this clean-up from holding the party alive. RemoveAll(this)
            // takes off whatever was added to onChangeUnit under the scene's own name, so it also
            // covers the subscriptions made by SetupLockOnTarget and SetupQuestGoal, which have no
            // removal of their own.
            onFinishScene.Add(this, [this, weakParty = Weak<PlayerUnitSet>(party)] {
                if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
                    held->onChangeUnit.RemoveAll(this);
            });
        }
    SubscribeBossRelease();
    BindInGameActions();
    LoadPhaseOneHUD();

    // A parameter of another type, or none, becomes null, so Initialize has to be ready for a
    // start without transition info.
    m_TransitionInfo = Param().Is<Ptr<MapTransitionInfo>>() ? Param().As<Ptr<MapTransitionInfo>>() : nullptr;
    // The second HUD group stays behind this wait. LoadPhaseTwoHUD takes the popup controller from
    // the play manager's UI directly in its body, not just in a later callback.
    co_await GameManagerOfPlay()->Initialize(m_TransitionInfo);

    LoadPhaseTwoHUD();
    SetupNotification();
    // Both outcomes are set explicitly. If polling was left running from earlier and the setting
    // is off, it is stopped here rather than merely not started.
    if (NetworkManager::IsValid()) {
        if (IngameSaveData::SubNotificationPollingEnabled())
            NetworkManager::I()->ActivateSubNotificationPollingService();
        else
            NetworkManager::I()->DeactivateSubNotificationPollingService();
    }
}

// Without an enemy manager there is nothing to subscribe to, and no clean-up is registered either.
// The handle is captured for the finish step and tested there, because the manager may be gone by
// then.
void InGameScene::SubscribeBossRelease() {
    if (!EnemyManager::IsValid())
        return;
    const Handle<EnemyManager> enemies = EnemyManager::I();
    // A boss that goes away leaves its fight, and its music fades out.
    enemies->onReleaseBossEnemy.Add(this, [](const Handle<Character>& enemy) {
        if (!enemy || !InGameManager::IsValid())
            return;
        // The controller is looked up when the event fires, not when the subscription is made, so
        // the boss is removed from the fight controller in use at that time.
        if (const Ptr<BossBattleController>& boss = InGameManager::I()->Situation()->BossBattle())
            boss->Remove(enemy, RELEASED_BOSS_MUSIC_FADE);
    });
    onFinishScene.Add(this, [this, enemies] {
        if (enemies)
            enemies->onReleaseBossEnemy.RemoveAll(this);
    });
}

// Loads the table in order and picks a set-up by path. The set-ups are callbacks that receive a
// component handle, and that handle can be null, so they test it themselves or leave the test to
// OnUnitChange.
void InGameScene::LoadPhaseOneHUD() {
    for (const HudLayout& layout : PHASE_ONE) {
        const Ptr<UIInstance> instance = LoadHUD(layout.path, layout.priority);
        // As a string_view the comparisons below go by content. Comparing the raw char pointers
        // would compare addresses.
        const std::string_view path = layout.path;
        if (path == "New/InGameMain/UIDamageNumberManager")
            SetupDamageNumbers(instance);
        else if (path == "New/InGameMain/UILockOnTarget")
            SetupLockOnTarget(instance);
        else if (path == "New/InGameMain/UIComboCutIn")
            SetupComboCutIn(instance);
        else if (path == "New/InGameMain/UIHitCounter")
            instance->Setup<UIHitCounter>(
                {this, [this](const Handle<UIHitCounter>& counter) {
                     // Called at once, so the counter starts with the current player. When the new
                     // unit is remote or has no player, LocalPlayer gives null, SetTarget is
                     // skipped and the counter stays with its former target.
                     OnUnitChange(counter, true, [counter](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) {
                         if (const Handle<Character> player = LocalPlayer(unit))
                             counter->SetTarget(player);
                     });
                 }});
        else if (path == "New/InGameMain/UIExSkillCutIn")
            instance->Setup<UIExSkillCutIn>(
                {this, [this](const Handle<UIExSkillCutIn>& cutIn) { SetupExSkillCutIn(cutIn); }});
        else if (path == "New/InGameMain/UIInGameSkillChain")
            instance->Setup<UISkillChain>(
                {this, [this](const Handle<UISkillChain>& chain) {
                     // Not called at once: the chain gets its first unit from the next change on.
                     // The unit is passed as it comes, so Setup may receive null.
                     OnUnitChange(chain, false,
                                  [chain](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { chain->Setup(unit); });
                 }});
        else if (path == "New/InGameMain/UIPlayerTarget")
            instance->Setup<UIPlayerTarget>(
                {this, [this](const Handle<UIPlayerTarget>& target) {
                     OnUnitChange(target, true, [target](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) {
                         if (const Handle<Character> player = LocalPlayer(unit))
                             target->Register(player);
                     });
                     // OnUnitChange ignores a null listener, so the test can wait until here,
                     // where the handle is given to the play manager's UI.
                     if (target)
                         GameManagerOfPlay()->UI()->SetPlayerTarget(target);
                 }});
        else if (path == "New/InGameMain/UIEnemyAlert")
            instance->Setup<UIEnemyAlert>(
                {this, [this](const Handle<UIEnemyAlert>& alert) {
                     OnUnitChange(alert, true, [alert](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) {
                         if (const Handle<Character> player = LocalPlayer(unit))
                             alert->RegisterPlayer(player);
                     });
                     if (alert)
                         GameManagerOfPlay()->UI()->SetEnemyAlert(alert);
                 }});
        else if (path == "New/InGameMain/UIOpmonMarkerManager")
            instance->Setup<UIOpmonMarkerManager>(
                {this, [this](const Handle<UIOpmonMarkerManager>& markers) { SetupOpmonMarkers(markers); }});
        else if (path == "New/InGameMain/UIMergeMountMonster")
            instance->Setup<UIMergeMountMonsterGimmick>({this, [this](const Handle<UIMergeMountMonsterGimmick>& merge) {
                                                             // Stored even when null, so the member does not keep
                                                             // pointing at an older gimmick UI.
                                                             m_MergeMountMonster = merge;
                                                             if (merge)
                                                                 merge->ResetUI();
                                                         }});
    }
}

// Common path for HUD parts that follow the party. The listener owns the subscription, and the
// scene's finish step removes it by that same owner. With callAtOnce the callback runs right away
// with the current unit and null as the previous one, so callbacks must accept a null on either
// side: the party may have no current unit, and the first call has nothing to detach from.
void InGameScene::OnUnitChange(const Handle<Component>& listener, bool callAtOnce,
                               std::function<void(const Ptr<PlayerUnit>&, const Ptr<PlayerUnit>&)> onChange) {
    const Ptr<PlayerUnitSet> party = PartySet();
    if (!listener || !party)
        return;
    party->onChangeUnit.Add(listener, onChange);
    if (callAtOnce)
        onChange(party->Current(), nullptr);
    // The party is held weakly, so if it is gone when the scene finishes there is nothing left to
    // unsubscribe from and the step does nothing.
    onFinishScene.Add(this, [listener, weakParty = Weak<PlayerUnitSet>(party)] {
        if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
            held->onChangeUnit.RemoveAll(listener);
    });
}

// The cut-in listens to the extreme skill of one unit at a time, so its subscription moves along
// with each change. Going from unit A to unit B adds it to B's skill and removes it from A's.
// Without the removal, A's skill would go on showing a cut-in that is now set up for B.
void InGameScene::SetupExSkillCutIn(const Handle<UIExSkillCutIn>& cutIn) {
    OnUnitChange(cutIn, false, [cutIn](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>& previous) {
        if (!unit)
            return;
        cutIn->OnChangePartyUnitSet(PartySet());
        // Runs before the skill is subscribed, so the cut-in already carries the new unit's data
        // when that skill first plays.
        cutIn->Setup(unit);
        // The cut-in plays for the current unit's extreme skill only.
        if (unit->Player)
            if (const Ptr<ExtremeSkill> skill = unit->Player->Optional().ExtremeSkill.Module())
                skill->onPlayExtremeSkill.Add(cutIn, [cutIn] { cutIn->Show(); });
        if (previous && previous->Player)
            if (const Ptr<ExtremeSkill> skill = previous->Player->Optional().ExtremeSkill.Module())
                skill->onPlayExtremeSkill.RemoveAll(cutIn);
    });
}

// The markers have two sources: the party's unit changes, and the removal of single option
// monsters, which the character manager reports. The second covers a monster that disappears while
// the unit stays the same.
void InGameScene::SetupOpmonMarkers(const Handle<UIOpmonMarkerManager>& markers) {
    OnUnitChange(markers, true, [markers](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>& previous) {
        markers->ChangeUnit(unit, previous);
    });
    // OnUnitChange has already made its own null test. This one guards the character manager's
    // event, which is subscribed by hand and so needs its own clean-up as well.
    if (!markers || !CharacterManager::IsValid())
        return;
    const Handle<CharacterManager> characters = CharacterManager::I();
    characters->onRemoveOptionMonster.Add(
        markers, [markers](const Handle<Character>& optionMonster) { markers->UnregisterOpmon(optionMonster); });
    onFinishScene.Add(this, [markers, characters] {
        if (characters)
            characters->onRemoveOptionMonster.RemoveAll(markers);
    });
}

// Joins three things: the upper-left layer, which moves the banner to the front or behind, the
// party's unit changes, and the quest start, which shows the skill enabled for the current unit.
void InGameScene::SetupAbilityCutin(const Handle<UIAbilityCutin>& cutIn) {
    if (!cutIn)
        return;
    cutIn->Setup(PartySet());
    // Priority 0 and never active itself: a higher upper-left HUD sends the banner behind.
    const Ptr<LayeredUIHandler> handler =
        GameManagerOfPlay()->UI()->PopupUIController()->LeftTopLayered->CreateHandler(0,
                                                                                      {this,
                                                                                       [cutIn] {
                                                                                           if (cutIn)
                                                                                               cutIn->OnFront();
                                                                                       }},
                                                                                      {this, [cutIn] {
                                                                                           if (cutIn)
                                                                                               cutIn->OnBehind();
                                                                                       }});
    // Not called at once, since Setup above has already been given the whole party. The callback
    // passes the previous unit along too.
    OnUnitChange(cutIn, false, [cutIn](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>& previous) {
        cutIn->OnUnitChange(unit, previous);
    });
    // Kept as a handle, null when there is no quest manager, so the finish step can tell whether
    // there is a subscription to remove.
    const Handle<QuestManager> quest = QuestManager::IsValid() ? QuestManager::I() : nullptr;
    if (quest)
        quest->OnStartQuest.Add(cutIn, [cutIn](const Ptr<QuestStageModel>&) { cutIn->ShowCurrentUnitEnabledSkill(); });
    // The handler is captured by its owning pointer, which keeps it alive until the scene
    // finishes. The quest event is taken off before the banner is disposed, so a starting quest
    // can no longer call into it.
    onFinishScene.Add(this, [cutIn, quest, handler] {
        if (quest)
            quest->OnStartQuest.RemoveAll(cutIn);
        if (cutIn)
            cutIn->Dispose();
        handler->Dispose();
    });
}

void InGameScene::SetupLockOnTarget(const Ptr<UIInstance>& instance) {
    instance->Setup<UILockOnTarget>(
        {this, [this](const Handle<UILockOnTarget>& lockOn) {
             if (!lockOn)
                 return;
             // Both the event and the direct call below use this. A unit without a player leaves
             // the registered character as it was, yet the lock-on is still handed to the play
             // manager's UI.
             const auto onChangeUnit = [lockOn](const Ptr<PlayerUnit>& unit) {
                 if (!lockOn)
                     return;
                 if (unit && unit->Player)
                     lockOn->RegisterCharacter(unit->Player);
                 GameManagerOfPlay()->UI()->SetLockOnTarget(lockOn);
             };
             const Ptr<PlayerUnitSet> party =
                 CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
             if (!party)
                 return;
             // Added under the scene, not under the lock-on widget. It is therefore removed by the
             // RemoveAll(this) in OnCreateSceneImpl's clean-up, and the callback tests lockOn
             // itself because the widget may go first.
             party->onChangeUnit.Add(
                 this, [onChangeUnit](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { onChangeUnit(unit); });
             onChangeUnit(party->Current());
         }});
}

// Unlike the hit counter, the cut-in is told about a missing player: Register receives null when
// there is no unit or no player, rather than being skipped. Remote players are not filtered out
// here either.
void InGameScene::SetupComboCutIn(const Ptr<UIInstance>& instance) {
    instance->Setup<UIComboCutIn>(
        {this, [this](const Handle<UIComboCutIn>& cutIn) {
             if (!cutIn)
                 return;
             cutIn->Initialize();
             const Ptr<PlayerUnitSet> party =
                 CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
             if (!party)
                 return;
             party->onChangeUnit.Add(cutIn, [cutIn](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) {
                 cutIn->Register(unit ? unit->Player : nullptr);
             });
             cutIn->Register(party->Current() ? party->Current()->Player : nullptr);
             // Unregister follows the removal from the party event, so a unit change cannot
             // register the cut-in again after it has let go of its player.
             onFinishScene.Add(this, [cutIn, weakParty = Weak<PlayerUnitSet>(party)] {
                 if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
                     held->onChangeUnit.RemoveAll(cutIn);
                 if (cutIn)
                     cutIn->Unregister();
             });
         }});
}

// Loads the HUD parts that hang on the play manager's UI and its popup controller. Most set-ups
// run as callbacks and hand their widget over there, so other play code can reach it.
void InGameScene::LoadPhaseTwoHUD() {
    SetupVirtualStick(LoadHUD("New/InGameMain/UIVirtualStick", Priority::UIVirtualStick));
    SetupInputVirtualStick(LoadHUD("New/InGameMain/UIInputVirtualStick", Priority::UIInputVirtualStick));
    LoadHUD("New/InGameMain/UIMultiLockonMarker", Priority::UIMultiLockonMarker)
        ->Setup<UIMultiLockonMarker>({this, [](const Handle<UIMultiLockonMarker>& marker) {
                                          GameManagerOfPlay()->UI()->SetMultiLockonMarker(marker);
                                      }});
    LoadHUD("New/InGameMain/UIItemGetLogContainer", Priority::UIItemGetLog)
        ->Setup<UIItemGetLogContainer>({this, [this](const Handle<UIItemGetLogContainer>& log) {
                                            if (!log)
                                                return;
                                            log->Setup();
                                            GameManagerOfPlay()->UI()->SetItemGetLog(log);
                                            SetupItemGetLogLayer(log);
                                        }});
    LoadHUD("New/InGameMain/UIAbilityCutin", Priority::UIAbilityCutin)
        ->Setup<UIAbilityCutin>({this, [this](const Handle<UIAbilityCutin>& cutIn) { SetupAbilityCutin(cutIn); }});
    LoadHUD("New/InGameMain/UIQuestGoal", Priority::UICutInMessage)
        ->Setup<UIQuestGoal>({this, [this](const Handle<UIQuestGoal>& goal) { SetupQuestGoal(goal); }});
    LoadHUD("New/InGameMain/UIIngameFullScreenEffect", Priority::UIFullScreenEffect)
        ->Setup<UIIngameFullScreenEffect>(
            {this, [this](const Handle<UIIngameFullScreenEffect>& effect) { SetupFullScreenEffect(effect); }});
    // The instance is kept beside the component. The component arrives through the set-up
    // callback, while the instance is at hand at once.
    m_GeneralButtonPopInstance = LoadHUD("New/InGameMain/UIPickUp", Priority::UIGimmickButtonPop);
    m_GeneralButtonPopInstance->Setup<UIGeneralButtonPop>({this, [this](const Handle<UIGeneralButtonPop>& pops) {
                                                               m_GeneralButtonPop = pops;
                                                               if (pops)
                                                                   pops->Reset();
                                                           }});
    const Ptr<UIInstance> partyStatus = LoadHUD("New/InGameMain/UIInGamePartyStatus", Priority::UIInGamePartyStatus);
    SetupStatusWindows(LoadHUD("New/InGameMain/UIStatusWindowManager", Priority::UIStatusWindowManager));
    // Fetched once and captured by value, so the message and title callbacks below share the
    // controller without asking the play manager again when they run.
    const Ptr<InGamePopupUIController> popups = GameManagerOfPlay()->UI()->PopupUIController();
    LoadHUD("New/InGameMain/UICutInMessage", Priority::UICutInMessage)
        ->Setup<UICutInMessage>({this, [popups](const Handle<UICutInMessage>& cutIn) {
                                     if (cutIn)
                                         popups->SetupCutInMessage(cutIn);
                                 }});
    LoadHUD("New/InGameMain/Dungeon/UIDungeonFloorStart", Priority::UIDungeonEnterMessage)
        ->Setup<UIDungeonFloorStart>({this, [popups](const Handle<UIDungeonFloorStart>& title) {
                                          if (!title)
                                              return;
                                          popups->SetupDungeonTitle(title);
                                          title->Setup();
                                      }});
    LoadHUD("UIEpisodeFieldTitle", Priority::UIFieldEnterMessage)
        ->Setup<UIEpisodeFieldTitle>({this, [popups](const Handle<UIEpisodeFieldTitle>& title) {
                                          if (!title)
                                              return;
                                          popups->SetupFieldTitle(title);
                                          title->Setup();
                                      }});
    LoadHUD("New/InGameMain/SkillControlGuide", Priority::UIInGamePartyStatus)
        ->Setup<RectTransform>({this, [this](const Handle<RectTransform>& root) {
                                    if (!root)
                                        return;
                                    const Ptr<PlayerUnitSet> party =
                                        CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
                                    // The guide is not a loaded component but an object built
                                    // around the layout's root. The finish lambda holds it, which
                                    // keeps it alive as long as the scene runs, and releases it at
                                    // the end.
                                    const auto guide = Make<SkillControlGuide>(root->GetSceneObject(), party);
                                    onFinishScene.Add(this, [guide] { guide->Release(); });
                                }});
    SetupPartyStatus(partyStatus);
}

void InGameScene::SetupFullScreenEffect(const Handle<UIIngameFullScreenEffect>& effect) {
    if (!effect)
        return;
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    // Setup is called even without a party or a current unit and then receives null, so the effect
    // must accept that as having no unit to show.
    effect->Setup(party ? party->Current() : nullptr);
    if (!party)
        return;
    party->onChangeUnit.Add(effect,
                            [effect](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { effect->Setup(unit); });
    onFinishScene.Add(this, [effect, weakParty = Weak<PlayerUnitSet>(party)] {
        if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
            held->onChangeUnit.RemoveAll(effect);
    });
}

// Keeps the log's visibility and a lock on the item controller in step. At first no lock is held.
// Going behind takes one and hides the list; a second call to go behind finds the lock and
// returns; coming to the front gives it back and shows the list.
void InGameScene::SetupItemGetLogLayer(const Handle<UIItemGetLogContainer>& log) {
    // Priority 0 and never active itself: a higher upper-left HUD sends the log behind, and its popups wait.
    const Ptr<LayeredUIHandler> handler = GameManagerOfPlay()->UI()->PopupUIController()->LeftTopLayered->CreateHandler(
        0,
        {this,
         [this, log] {
             // The exchange empties the member before the lock is given back, so a repeated front
             // call finds null and releases nothing twice.
             if (const Ptr<LockHandle> lock = std::exchange(m_ItemGetLogLockHandle, nullptr))
                 lock->Dispose();
             // Asked after this layer's own lock is released. If the controller is still locked,
             // someone else holds it, and the list stays hidden.
             if (log && InGameManager::IsValid() && !InGameManager::I()->GetItemGetController()->IsLocked())
                 log->ShowList();
         }},
        {this, [this, log] {
             // A lock already held must not be overwritten: the member has room for one handle,
             // and the first would be lost instead of being released by the front callback.
             if (m_ItemGetLogLockHandle || !InGameManager::IsValid())
                 return;
             m_ItemGetLogLockHandle = InGameManager::I()->GetItemGetController()->HandledLock();
             if (log)
                 log->HideList();
         }});
    onFinishScene.Add(this, [handler] { handler->Dispose(); });
}

void InGameScene::SetupNotification() {
    // Inactive objects are included, since the notification widget may be switched off while
    // nothing is being shown. An active-only search would then miss it.
    const Handle<UINotification> notification = Engine::World::FindComponent<UINotification>(Engine::Inactive::Include);
    if (!notification)
        return;
    // Priority 1 on the home header: a farm or breeder notice on screen puts the home's own header parts behind.
    const Ptr<LayeredUIHandler> handler =
        GameManagerOfPlay()->UI()->PopupUIController()->HomeHeaderLayered->CreateHandler(1, {}, {});
    // An empty type means that nothing is shown any more and lowers the handler. Types other than
    // the two named leave it as it is. For example, FarmUpdate raises it, another type right after
    // changes nothing, and the next empty value lowers it.
    notification->OnUpdate.Add(this, [handler](std::optional<InAppNotificationType> type) {
        if (!type)
            handler->Deactivate();
        else if (*type == InAppNotificationType::FarmUpdate || *type == InAppNotificationType::BreederMissionComplete)
            handler->Activate();
    });
    // The network's queue is attached to the play's queue before the widget receives it. Without a
    // network manager the widget still gets the play's queue, just without that addition.
    const Ptr<InAppNotificationQueue>& queue = GameManagerOfPlay()->NotificationQueue();
    if (NetworkManager::IsValid())
        queue->SetSubNotificationQueue(NetworkManager::I()->GetSubNotificationQueue());
    notification->SetInAppNotificationQueue(queue);
    onFinishScene.Add(this, [this, notification, handler] {
        if (notification)
            notification->OnUpdate.RemoveAll(this);
        handler->Dispose();
    });
}

// Fills the party panel and connects it both ways: clicks act on the party, and the party's events
// refresh the panel. The layout is applied before the first parameters are set.
void InGameScene::SetupPartyStatus(const Ptr<UIInstance>& instance) {
    instance->Setup<UIInGamePartyStatus>(
        {this, [this](const Handle<UIInGamePartyStatus>& panel) {
             if (!panel)
                 return;
             m_PartyStatus = panel;
             ApplyPartyStatusLayout(panel);
             const Ptr<PlayerUnitSet> party =
                 CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
             if (party)
                 panel->SetParameter(party);
             // The unit is looked up at the time of the click, so the skill is played by whoever
             // is current then, not by the unit that was current during set-up.
             panel->onClickMain.Add(this, [] {
                 if (const Ptr<PlayerUnit> unit = CharacterManager::I()->CurrentPlayerUnit(); unit && unit->Player)
                     unit->Player->PlayExtremeSkill();
             });
             // The index counts the reserve buttons from zero: the first sub button passes 0, the
             // second 1. A click is ignored while the game is paused or when the party refuses the
             // change.
             const auto changeTo = [](int subIndex) {
                 if (GameManager::IsValid() && GameManager::I()->IsPausing())
                     return;
                 const Ptr<PlayerUnitSet> units = CharacterManager::I()->PlayerUnitSet();
                 if (units && units->CanChangeUnit(subIndex))
                     units->ChangeUnit(subIndex, true, false);
             };
             panel->onClickSub1.Add(this, [changeTo] { changeTo(0); });
             panel->onClickSub2.Add(this, [changeTo] { changeTo(1); });
             if (party) {
                 const Handle<UIInGamePartyStatus> target = panel;
                 // The party's own events hold these, so they hold the party weakly.
                 const Weak<PlayerUnitSet> weakParty = party;
                 // Hands over the whole party instead of the changed unit, because the panel shows
                 // the reserves beside the current member and a swap changes both.
                 const auto refresh = [target, weakParty] {
                     if (target && weakParty)
                         target->SetParameter(weakParty.Pin());
                 };
                 party->onChangeUnit.Add(this,
                                         [refresh](const Ptr<PlayerUnit>&, const Ptr<PlayerUnit>&) { refresh(); });
                 // An update may arrive while the party has no current unit. It is skipped then,
                 // and the panel keeps what it showed.
                 party->onUpdateUnit.Add(this, [refresh, weakParty](const Ptr<PlayerUnit>&) {
                     if (weakParty && weakParty->Current())
                         refresh();
                 });
                 party->onResetOrderPartyUnit.Add(this, refresh);
                 // The three subscriptions were added under the scene, so one owner clears them.
                 // If the party is already gone, its events are gone with it.
                 onFinishScene.Add(this, [this, weakParty] {
                     const Ptr<PlayerUnitSet> held = weakParty.Pin();
                     if (!held)
                         return;
                     held->onChangeUnit.RemoveAll(this);
                     held->onUpdateUnit.RemoveAll(this);
                     held->onResetOrderPartyUnit.RemoveAll(this);
                 });
             }
             // Held weakly: a call after the panel is gone does nothing. These two are never cleared.
             GameManagerOfPlay()->onShowPartyStatusUI = Action<>(panel, [panel] { panel->SetActiveUI(true); });
             GameManagerOfPlay()->onHidePartyStatusUI = Action<>(panel, [panel] { panel->SetActiveUI(false); });
         }});
}

// A panel without a switcher has just one layout and needs none of this. Otherwise the saved
// setting is applied at once, and the event takes care of changes made while the scene is running.
void InGameScene::ApplyPartyStatusLayout(const Handle<UIInGamePartyStatus>& panel) {
    const Handle<UILayoutSwitcher> switcher = panel->GetComponent<UILayoutSwitcher>();
    if (!switcher)
        return;
    switcher->TypeApplyAll(IngameSaveData::InGameUILayoutSetting());
    if (!UIManager::IsValid())
        return;
    const Handle<UIManager> ui = UIManager::I();
    ui->OnChangeLayout.Add(panel, [panel, switcher](UILayout layout) {
        if (switcher)
            switcher->TypeApplyAll(layout);
        // Follows the switch, so that the position is worked out from the layout just applied.
        panel->ForceUpdatePosition();
    });
    onFinishScene.Add(this, [ui, panel] {
        if (ui)
            ui->OnChangeLayout.RemoveAll(panel);
    });
}

// The goal has several masters: the header layer shows or hides it, the quest manager fills or
// clears it, the play manager can call for it, and the party tells it whose position to follow.
// Its handler is a member, so the finish step can both deactivate and dispose of it.
void InGameScene::SetupQuestGoal(const Handle<UIQuestGoal>& goal) {
    m_QuestGoal = goal;
    if (!goal)
        return;
    // Priority 0 on the header layer: quest-start messages, at 2, send the goal behind.
    m_QuestGoalLayerHandler = GameManagerOfPlay()->UI()->PopupUIController()->HeaderLayered->CreateHandler(
        0, {goal, [goal] { goal->Show(); }}, {goal, [goal] { goal->Hide(); }});
    // Active from the start, so the goal takes the header whenever no handler of higher priority
    // is active.
    m_QuestGoalLayerHandler->Activate();
    // Without a quest manager the goal gets no stage and no destination, the same empty set-up
    // that a stopped quest gives it. It reads the quest when called, so the start event's own
    // argument is not needed.
    const auto setupWithQuest = [goal] {
        if (QuestManager::IsValid())
            goal->Setup(QuestManager::I()->QuestStage(), QuestManager::I()->GetDestinationPosition());
        else
            goal->Setup(nullptr, std::nullopt);
    };
    // Covers a quest that was already running when the HUD arrived, whose start event will not
    // come again.
    setupWithQuest();
    if (QuestManager::IsValid()) {
        QuestManager::I()->OnStartQuest.Add(this, [setupWithQuest](const Ptr<QuestStageModel>&) { setupWithQuest(); });
        QuestManager::I()->OnStopQuest.Add(this, [goal] { goal->Setup(nullptr, std::nullopt); });
    }
    GameManagerOfPlay()->onShowQuestGoalUI = Action<>(goal, [goal] { goal->Show(); });
    // Hiding on request empties the goal instead of calling Hide, which the layer uses. A later
    // Show alone does not bring the quest's data back; that takes another set-up.
    GameManagerOfPlay()->onHideQuestGoalUI = Action<>(goal, [goal] { goal->Setup(nullptr, std::nullopt); });
    if (const Ptr<PlayerUnitSet> party =
            CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr) {
        // Without a player the goal keeps the transform it last followed.
        const auto follow = [goal](const Ptr<PlayerUnit>& unit) {
            if (unit && unit->Player)
                goal->OnUpdateCurrentPlayer(unit->Player->RootTransform());
        };
        party->onChangeUnit.Add(this, [follow](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { follow(unit); });
        follow(party->Current());
    }
    // The play manager's two callbacks are emptied because it may outlive this scene and its goal
    // widget. The layer handler is taken out of the member first, then lowered and disposed of, so
    // the header is free for others afterwards.
    onFinishScene.Add(this, [this] {
        if (InGameManager::IsValid()) {
            InGameManager::I()->onShowQuestGoalUI = {};
            InGameManager::I()->onHideQuestGoalUI = {};
        }
        if (QuestManager::IsValid()) {
            QuestManager::I()->OnStartQuest.RemoveAll(this);
            QuestManager::I()->OnStopQuest.RemoveAll(this);
        }
        if (const Ptr<LayeredUIHandler> handler = std::exchange(m_QuestGoalLayerHandler, nullptr)) {
            handler->Deactivate();
            handler->Dispose();
        }
    });
}

// Connects damage numbers to the characters in play. The window is only the carrier; registration
// goes to the number manager inside it, and without one nothing is connected.
void InGameScene::SetupDamageNumbers(const Ptr<UIInstance>& instance) {
    instance->Setup<UIDamageNumberWindow>(
        {this, [this](const Handle<UIDamageNumberWindow>& window) {
             if (!window || !window->NumberManager() || !CharacterManager::IsValid())
                 return;
             const Handle<UIDamageNumberManager> numbers = window->NumberManager();
             const Handle<CharacterManager> characters = CharacterManager::I();
             // The creation events tell only of players made from now on. Units already in the
             // party have to be registered by hand, or their damage would show no numbers.
             if (const Ptr<PlayerUnitSet> party = characters->PlayerUnitSet())
                 for (const Ptr<PlayerUnit>& unit : party->Units())
                     numbers->RegisterPlayer(unit->Player);
             characters->onCreatePlayer.Add(numbers, &UIDamageNumberManager::RegisterPlayer);
             characters->onCreateEnemy.Add(numbers, &UIDamageNumberManager::RegisterEnemy);
             onFinishScene.Add(this, [characters, numbers] {
                 if (characters && numbers) {
                     characters->onCreatePlayer.RemoveAll(numbers);
                     characters->onCreateEnemy.RemoveAll(numbers);
                 }
             });
         }});
}

// Connects the status windows to three sources, the party, the quest and the boss fights, and
// publishes them in the play manager's UI. The sources are optional: one that is missing is left
// out and the rest still work.
void InGameScene::SetupStatusWindows(const Ptr<UIInstance>& instance) {
    instance->Setup<UIStatusWindowManager>(
        {this, [this](const Handle<UIStatusWindowManager>& windows) {
             if (!windows)
                 return;
             windows->Initialize();
             GameManagerOfPlay()->UI()->SetStatusWindowManager(windows);
             const Ptr<PlayerUnitSet> party =
                 CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
             if (party) {
                 if (party->Current())
                     windows->SetupStatusWindow(party->Current());
                 const Weak<PlayerUnitSet> weakParty = party;
                 // The updated unit is ignored and the current one is set up again, so an update
                 // of a reserve member does not bring that member's window forward.
                 party->onUpdateUnit.Add(windows, [windows, weakParty](const Ptr<PlayerUnit>&) {
                     if (const Ptr<PlayerUnitSet> held = weakParty.Pin(); held && held->Current())
                         windows->SetupStatusWindow(held->Current());
                 });
                 party->onChangeUnit.Add(windows, &UIStatusWindowManager::OnChangeUnit);
                 // Stands in for the change event that was missed before the subscription; null
                 // says there was no earlier unit.
                 windows->OnChangeUnit(party->Current(), nullptr);
             }
             if (QuestManager::IsValid()) {
                 QuestManager::I()->OnStartQuest.Add(windows, &UIStatusWindowManager::OnStartQuest);
                 QuestManager::I()->OnStopQuest.Add(windows, &UIStatusWindowManager::OnStopQuest);
             }
             const Ptr<BossBattleController> fights = InGameManager::IsValid() && InGameManager::I()->Situation()
                                                          ? InGameManager::I()->Situation()->BossBattle()
                                                          : nullptr;
             // Kept as a named action because the same one is needed twice: to add it here, and to
             // find and remove it again when the scene finishes.
             const Action<const BossBattleSituation*> onActive{
                 windows.Get(), [windows](const BossBattleSituation* fight) { windows->OnStartBossBattle(fight); }};
             if (fights) {
                 fights->AddOnActiveBossBattle(onActive);
                 fights->OnMergeBoss.Add(windows, [windows](Handle<Character> boss, const BossBattleSituation* fight) {
                     windows->RegisterBossEnemy(boss,
                                                Ptr<BossBattleSituation>(const_cast<BossBattleSituation*>(fight)));
                 });
             }
             // The pointer in the play manager's UI is cleared first, so that nobody asks it for
             // these windows while their sources are being disconnected. The party and the fights
             // are held weakly and may be gone already.
             onFinishScene.Add(this, [windows, weakParty = Weak<PlayerUnitSet>(party),
                                      weakFights = Weak<BossBattleController>(fights), onActive] {
                 if (InGameManager::IsValid() && InGameManager::I()->UI())
                     InGameManager::I()->UI()->SetStatusWindowManager(nullptr);
                 if (const Ptr<BossBattleController> held = weakFights.Pin()) {
                     held->RemoveOnActiveBossBattle(onActive);
                     held->OnMergeBoss.RemoveAll(windows);
                 }
                 if (const Ptr<PlayerUnitSet> held = weakParty.Pin()) {
                     held->onUpdateUnit.RemoveAll(windows);
                     held->onChangeUnit.RemoveAll(windows);
                 }
                 if (QuestManager::IsValid()) {
                     QuestManager::I()->OnStartQuest.RemoveAll(windows);
                     QuestManager::I()->OnStopQuest.RemoveAll(windows);
                 }
             });
         }});
}

// Sets up the stick from both the user's party data and the player. A unit that lacks either
// leaves it on the unit it had before. Without a party there is no set-up at all.
void InGameScene::SetupVirtualStick(const Ptr<UIInstance>& instance) {
    instance->Setup<UIVirtualStick>(
        {this, [this](const Handle<UIVirtualStick>& stick) {
             const Ptr<PlayerUnitSet> party = PartySet();
             if (!stick || !party)
                 return;
             const auto follow = [stick](const Ptr<PlayerUnit>& unit) {
                 if (stick && unit && unit->UserPartyUnit && unit->Player)
                     stick->Setup(*unit->UserPartyUnit, unit->Player);
             };
             party->onChangeUnit.Add(stick,
                                     [follow](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { follow(unit); });
             follow(party->Current());
             onFinishScene.Add(this, [stick, weakParty = Weak<PlayerUnitSet>(party)] {
                 if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
                     held->onChangeUnit.RemoveAll(stick);
             });
         }});
}

// Prepares the stick that takes touches. It follows the current unit's controller, is published to
// the input manager, and gets a locker through which other code can switch it off. The instance is
// stored at once, but the stick only in the callback, so OnStartResumeScene tests both.
void InGameScene::SetupInputVirtualStick(const Ptr<UIInstance>& instance) {
    m_InputVirtualStickInstance = instance;
    instance->Setup<UIInputVirtualStick>(
        {this, [this](const Handle<UIInputVirtualStick>& stick) {
             if (!stick)
                 return;
             m_InputVirtualStick = stick;
             if (const Ptr<PlayerUnitSet> party = PartySet()) {
                 const auto follow = [stick](const Ptr<PlayerUnit>& unit) {
                     if (stick && unit && unit->Player)
                         stick->Setup(unit->Player->GetPlayerController());
                 };
                 party->onChangeUnit.Add(
                     stick, [follow](const Ptr<PlayerUnit>& unit, const Ptr<PlayerUnit>&) { follow(unit); });
                 follow(party->Current());
                 onFinishScene.Add(this, [stick, weakParty = Weak<PlayerUnitSet>(party)] {
                     if (const Ptr<PlayerUnitSet> held = weakParty.Pin())
                         held->onChangeUnit.RemoveAll(stick);
                 });
             }
             if (InputManager::IsValid())
                 InputManager::I()->SetVirtualStick(stick);
             // The locker refers to its handler only weakly. The member holds the handler alive;
             // without it the locker would have nobody to tell about locking and unlocking.
             m_VirtualStickLockHandler = Make<InputVirtualStickLockHandler>(stick->GetSceneObject());
             m_VirtualStickLocker = Make<Locker>(Weak<ILockerHandler>(m_VirtualStickLockHandler));
             if (UIManager::IsValid()) {
                 const Handle<UIManager> ui = UIManager::I();
                 // A change of the UI layout and a change of the stick setting both move the
                 // stick, so both lead to the same method.
                 ui->OnChangeLayout.Add(stick, &UIInputVirtualStick::ApplyVirtualStickPositionData);
                 ui->OnChangeVirtualStick.Add(stick, &UIInputVirtualStick::ApplyVirtualStickPositionData);
                 onFinishScene.Add(this, [ui, stick] {
                     if (ui) {
                         ui->OnChangeLayout.RemoveAll(stick);
                         ui->OnChangeVirtualStick.RemoveAll(stick);
                     }
                 });
             }
         }});
}

// Only subscribes to the actions. Whether they can fire is decided by EnableInGameActions, which
// switches the whole map on and off.
void InGameScene::BindInGameActions() {
    if (!InputManager::IsValid())
        return;
    InGameUIActions& actions = InputManager::I()->InGameUI();
    actions.Menu()->onPerformed.Add(this, [this](const auto&) { DispatchOpenMenu(); });
    actions.QuestGoal()->onPerformed.Add(this, [this](const auto&) { ToggleQuestGoal(); });
    // The manager is looked up again at the end instead of using the captured actions reference,
    // which would be invalid if the input manager had gone in the meantime.
    onFinishScene.Add(this, [this] {
        if (!InputManager::IsValid())
            return;
        InputManager::I()->InGameUI().Menu()->onPerformed.RemoveAll(this);
        InputManager::I()->InGameUI().QuestGoal()->onPerformed.RemoveAll(this);
    });
}

// The two action maps are switched against each other, so after a call exactly one of them is
// enabled and a key bound in both is not answered twice.
void InGameScene::EnableInGameActions(bool inGame) {
    if (!InputManager::IsValid())
        return;
    if (inGame) {
        InputManager::I()->InGameUI().Enable();
        InputManager::I()->OutGameUI().Disable();
    } else {
        InputManager::I()->InGameUI().Disable();
        InputManager::I()->OutGameUI().Enable();
    }
}

// The in-game keys wake up once the HUD has finished showing. The stick's exemption from input
// blocks, started in OnStartResumeScene, ends here, so the two calls form a pair.
void InGameScene::OnCompleteShowUI() {
    EnableInGameActions(true);
    if (m_InputVirtualStick)
        m_InputVirtualStick->StopIgnoreInputBlock();
}

void InGameScene::OnStartResumeScene() {
    GameCommonScene::OnStartResumeScene();
    // Back on top: the stick takes touches again at once, before the HUD has finished showing.
    if (!m_InputVirtualStick || !m_InputVirtualStickInstance)
        return;
    // Three things can keep touches from the stick: the instance, the raycaster above it and a
    // running input block. They are lifted one after the other, and lifting just one would leave
    // the stick dead until the HUD is shown.
    m_InputVirtualStickInstance->SetInteractable(true);
    if (const Handle<VelkGraphicRaycaster> raycaster =
            m_InputVirtualStick->GetComponentInParent<VelkGraphicRaycaster>())
        raycaster->SetEnabled(true);
    m_InputVirtualStick->StartIgnoreInputBlock();
}

void InGameScene::FinishImpl() {
    // The exchange empties the member before the clean-ups run, so they run once even if finishing
    // is asked for again. They come before the character manager is cleared, because many of them
    // unsubscribe from the party and the characters it holds.
    std::exchange(onFinishScene, {})();
    if (CharacterManager::IsValid())
        CharacterManager::I()->Clear();
    GameCommonScene::FinishImpl();
}

// True when the player can really see and use the play: the scene is active, no loading tips are
// shown and no fade image covers the screen. Without a UI manager this cannot be told, so the
// answer is no.
bool InGameScene::IsTopAndClear() const {
    if (!IsActive() || !UIManager::IsValid())
        return false;
    return !UIManager::I()->IsShowLoadingTips() && !UIManager::I()->Fade()->IsFadeImage();
}

// Opens the main menu from the key. It is refused during a first encounter with a mount monster,
// behind a loading screen or fade, and while the scene manager is busy, so a second press during a
// scene change does not open another menu.
void InGameScene::DispatchOpenMenu() {
    if (GameManagerOfPlay() && GameManagerOfPlay()->Situation()->IsActive(InGameSituation::FirstEncountMountMonster))
        return;
    if (!IsTopAndClear() || (AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy()))
        return;
    const Handle<UIMiniMap> miniMap = GameManagerOfPlay()->UI()->MiniMap();
    // The key obeys the mini map's button. If the map is hidden, disabled or its button is off,
    // the key does nothing either, so it cannot open a menu that the screen does not offer.
    if (!miniMap || !miniMap->GetSceneObject()->IsActiveInHierarchy() || !miniMap->IsEnabled() ||
        !miniMap->IsButtonEnabled())
        return;
    // Done before the event, so the map picture is already hidden when the menu opens over the
    // play.
    miniMap->HideMapImageAndIcon();
    DispatchScene(GameCommonScene::OPEN_MAIN_MENU);
}

// A press of the key acts like a tap on the goal itself, so both ways share one behaviour.
void InGameScene::ToggleQuestGoal() {
    if (!IsTopAndClear() || !m_QuestGoal)
        return;
    m_QuestGoal->OnTap();
}

// While a tutorial runs the request is dropped, not put off, so the player has to ask again
// afterwards. The scene is given as a type object, so one method serves different popups.
void InGameScene::PushIfNotTutorial(const TypeInfo& type, Value parameter) {
    if (GameManager::IsValid() && GameManager::I()->IsTutorialExecute())
        return;
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Push(type, std::move(parameter));
}

// The mission HUDs and the clear popup of dungeon rooms

bool InGameScene::OnResetDungeonMissionUI() {
    // Without a play manager there is nothing to reset, and the result is true all the same, so it
    // does not tell whether something was done.
    const Handle<InGameManager> play = InGameManager::IsValid() ? GameManagerOfPlay() : nullptr;
    if (play)
        DungeonMissionHud::Reset(*UI(), play->UI()->PopupUIController()->HeaderLayered,
                                 play->UI()->DungeonMissionUIController(), play->ExistDungeonMissionType());
    return true;
}

bool InGameScene::OnSetupChallengeClearPopup(const Value& param) {
    const Ptr<DungeonChallengeClearSetupParameter> setup = param.As<Ptr<DungeonChallengeClearSetupParameter>>();
    if (!setup)
        return true;
    // The layout is loaded on the first event and reused afterwards. Setup below runs each time,
    // so a reused popup still gets the new parameters.
    if (!m_ChallengeClearPopupInstance)
        m_ChallengeClearPopupInstance = UI()->LoadAndOpen(UIDungeonChallengeClearPopup::LAYOUT,
                                                          static_cast<int>(UIPriority::UIDungeonChallengeClearPopup));
    m_ChallengeClearPopupInstance->Setup<UIDungeonChallengeClearPopup>(
        {this, [this, setup](const Handle<UIDungeonChallengeClearPopup>& popup) {
             m_ChallengeClearPopup = popup;
             if (!popup)
                 return;
             // A popup reused from an earlier room may still be showing or hold its old content.
             // It is hidden and emptied before the new parameters go in.
             popup->ForceHide();
             popup->Dispose();
             popup->Setup(*setup);
         }});
    return true;
}

bool InGameScene::OnPlayChallengeClearPopup(const Value& param) {
    const Ptr<DungeonChallengeClearPlayParameter> play = param.As<Ptr<DungeonChallengeClearPlayParameter>>();
    // Set by OnSetupChallengeClearPopup. If the set-up event has not come before, or its popup has
    // not arrived yet, the play event does nothing.
    const Handle<UIDungeonChallengeClearPopup> popup = m_ChallengeClearPopup;
    if (!play || !popup)
        return true;
    // Added before the direction starts, so that even one that ends at once still hides and
    // empties the popup.
    play->OnComplete.Add(popup, [popup] {
        popup->ForceHide();
        popup->Dispose();
    });
    popup->DoAllDirection(play);
    return true;
}

// Quest HUDs, tutorial dialogs and retires

bool InGameScene::OnOpenDefenseQuestUI(const Value& param) {
    const Handle<InGameManager> play = InGameManager::IsValid() ? GameManagerOfPlay() : nullptr;
    // Without a play manager the HUD is opened with a null layer, so Open has to cope with having
    // no header to share.
    DefenseQuestHud::Open(*UI(), play ? play->UI()->PopupUIController()->HeaderLayered : nullptr,
                          param.As<Ptr<DefenseQuestController>>());
    return true;
}

// Close can return null, when there is no HUD to take away, and then no routine is started. The
// instance is moved into the routine, which becomes its holder until the closing is over.
bool InGameScene::OnCloseDefenseQuestUI(const Value& param) {
    if (const Ptr<DefenseQuestController> controller = param.As<Ptr<DefenseQuestController>>())
        if (Ptr<UIInstance> instance = DefenseQuestHud::Close(*controller))
            StartRoutine(RemoveUIInstanceRoutine(std::move(instance)));
    return true;
}

bool InGameScene::OnShowInGameTutorialDialog(const Value& param) {
    Push<InGameTutorialDialogScene>(param);
    return true;
}

bool InGameScene::OnShowQuestClearDialog(const Value& param) {
    Push<QuestClearDialogScene>(param);
    return true;
}

bool InGameScene::OnShowScenarioQuestClearDialog(const Value& param) {
    Push<ScenarioQuestClearDialogScene>(param);
    return true;
}

bool InGameScene::OnOpenInGameTutorial(const Value& param) {
    Push<InGameTutorialScene>(param);
    return true;
}

bool InGameScene::OnTimeLimitRetire() {
    ExecuteRetire(static_cast<int32_t>(QuestRetire::RetireType::TimeLimit), false);
    return true;
}

bool InGameScene::OnDefenseFailureRetire() {
    ExecuteRetire(static_cast<int32_t>(QuestRetire::RetireType::DefenseFailure), false);
    return true;
}

// The retire type is Normal, as the quest was not lost by time or by a failed defense. The second
// argument is what marks it as a ranking quest for the retire scene.
bool InGameScene::OnRankingQuestRetire() {
    ExecuteRetire(static_cast<int32_t>(QuestRetire::RetireType::Normal), true);
    return true;
}

// The parameter carries the OnContinue callback that InGameManager::OpenFreeWalkContinue filled
// in, so it is passed on untouched.
bool InGameScene::OnFreeWalkContinue(const Value& param) {
    Push<FreeWalkContinueScene>(param);
    return true;
}

// Common path of the three retires. The items come from a pause object made for this purpose, both
// marks are set before the scene receives the data, and the game is paused before the scene is
// pushed, so play does not run on behind it. The pause is not lifted in this method.
void InGameScene::ExecuteRetire(int32_t retireType, bool isRankingQuest) {
    const Ptr<InGamePause> pause = InGamePause::Create();
    const auto retire = Make<QuestRetire>(pause->ObtainItem());
    retire->retireType = static_cast<QuestRetire::RetireType>(retireType);
    retire->isRankingQuest = isRankingQuest;
    if (GameManager::IsValid())
        GameManager::I()->Pause(true);
    Push<QuestRetireScene>(retire);
}

bool InGameScene::OnShowReleaseProceededStory(const Value&) {
    CommonDialogParam::Ok(TextHolder::SystemTxt(TextIdSystem::ReleaseStoryProceeded))->Small()->Show();
    return true;
}

bool InGameScene::OnOpenRankQuestStamp(const Value& param) {
    Push<RankQuestStampScene>(param);
    return true;
}

// The instance is taken by value on purpose: the coroutine goes on after its caller has returned,
// and a reference would then point to nothing while Close is still being awaited.
Routine InGameScene::RemoveUIInstanceRoutine(Ptr<UIInstance> instance) {
    UI()->Remove(instance, true);
    co_await instance->Close();
}

// Lock handlers

void InGameScene::InputVirtualStickLockHandler::OnLocked(Locker&) {
    if (m_Stick)
        m_Stick->SetActive(false);
    // The stick is hidden in every case, but player control is locked only while the input manager
    // is enabled. Otherwise the member stays as it was, and unlocking must be ready to find null.
    if (InputManager::IsValid() && InputManager::I()->IsEnabled())
        m_PlayerControlHandler = InputManager::I()->LockPlayerControl();
}

void InGameScene::InputVirtualStickLockHandler::OnUnlocked(Locker&) {
    if (m_Stick)
        m_Stick->SetActive(true);
    // Taking the handle out of the member first means that a second unlock finds null and does not
    // give the same lock back twice.
    if (InputManager::IsValid() && InputManager::I()->IsEnabled())
        if (const Ptr<LockHandle> lock = std::exchange(m_PlayerControlHandler, nullptr))
            lock->Dispose();
}

// Locks the player's control like the stick's handler, but leaves the stick on screen, as there is
// no object to switch off here.
void InGameScene::PlayerControlInputLockHandler::OnLocked(Locker&) {
    if (InputManager::IsValid() && InputManager::I()->IsEnabled())
        m_PlayerControlHandler = InputManager::I()->LockPlayerControl();
}

void InGameScene::PlayerControlInputLockHandler::OnUnlocked(Locker&) {
    if (InputManager::IsValid() && InputManager::I()->IsEnabled())
        if (const Ptr<LockHandle> lock = std::exchange(m_PlayerControlHandler, nullptr))
            lock->Dispose();
}

} // namespace Velk
