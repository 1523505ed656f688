// The drills of the in-quest tutorials: each teaches one action with a panel, a hand and dialogs, and leaves the
// player's abilities for the next drill.

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/control/PlayerController.h"
#include "actors/control/Step.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/Speed.h"
#include "actors/skills/ExtremeSkill.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"
#include "ingame/hud/UILockOnTarget.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "ingame/popups/InGameTutorialScene.h"
#include "ingame/popups/UITutorialDisplay.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/PrologueController.h"
#include "ingame/questtutorials/TutorialQuestEvents.h"

namespace Velk {

namespace {

// These waits are in seconds, as WaitSeconds takes them.
constexpr float FLICK_DIALOG_WAIT = 2;
constexpr float WEAK_POINT_WAIT = 1;
constexpr float WEAK_POINT_ATTACK_WAIT = 1.5f;

void DispatchScene(const Value& event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

// Looked up anew on each call instead of being kept, so a drill that runs over many frames gets
// the character that is current at that moment.
Handle<Character> Player() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

Handle<PlayerController> Control() {
    const Handle<Character> player = Player();
    return player ? player->GetPlayerController() : nullptr;
}

bool PlayerIs(CharacterState state) {
    const Handle<Character> player = Player();
    return player && player->State() == state;
}

/// What the player may do, each left as it is when not named.
struct Abilities {
    // The order of the fields matters: AllowEverything fills them by position, and designated
    // initializers must name them in this order.
    std::optional<bool> move, step, tap, longTap, exSkill;
    std::optional<std::pair<bool, bool>> flick;
};

// Touches only the abilities that are named, which lets one drill build on what the previous one
// left. Without a player controller nothing changes.
void Allow(const Abilities& abilities) {
    const Handle<PlayerController> control = Control();
    if (!control)
        return;
    if (abilities.move)
        control->SetCanMove(*abilities.move);
    if (abilities.step)
        control->SetCanStep(*abilities.step);
    if (abilities.tap)
        control->SetCanTapAttack(*abilities.tap);
    if (abilities.flick)
        control->SetCanFlickAttack(abilities.flick->first, abilities.flick->second);
    if (abilities.exSkill)
        control->SetCanExSkill(*abilities.exSkill);
    if (abilities.longTap)
        control->SetCanLongTapAttack(*abilities.longTap);
}

void AllowEverything() {
    // The flick pair is true, false, as in normal play after a drill; the weak-point drill uses
    // false, true instead.
    Allow({true, true, true, true, true, std::pair{true, false}});
}

/// The first enemy of the list whose slot is a boss's.
Handle<Character> FirstBoss() {
    if (!EnemyManager::IsValid())
        return nullptr;
    for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList())
        if (slot && slot->IsBoss && slot->Enemy)
            return slot->Enemy;
    return nullptr;
}

// Accepts a null boss, because the undo steps and the ends of the drills may run after the boss is
// gone.
void SetBossControl(const Handle<Character>& boss, bool enabled) {
    if (!boss)
        return;
    if (const Handle<EnemyController> control = boss->GetSceneObject()->GetComponent<EnemyController>())
        control->SetEnabled(enabled);
}

// The weak-point drill sets the rate to 0 to hold the boss still during a dialog and back to 1 to
// let it go on.
void SetBossSpeed(const Handle<Character>& boss, float rate) {
    if (boss)
        if (const Ptr<Speed> speed = boss->GetModule<Speed>())
            speed->SetSequenceSpeedRate(rate);
}

Handle<UILockOnTarget> LockOnMarker() {
    return InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->LockOnTarget() : nullptr;
}

void SetLockOnMarker(bool shown) {
    if (const Handle<UILockOnTarget> marker = LockOnMarker())
        marker->GetSceneObject()->SetActive(shown);
}

Handle<DungeonController> Dungeon() {
    return MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
}

Handle<GimmickSetting> Gimmick(uint64_t id) {
    const Ptr<GimmickController> gimmicks = MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
    return gimmicks ? gimmicks->GetGimmickSetting(id) : nullptr;
}

// False without a scene manager, so a wait for it to become idle doesn't hang on a missing one.
bool IsSceneManagerBusy() {
    return AppGameSceneManager::I() && AppGameSceneManager::I()->IsBusy();
}

// False without a scene manager, so a wait on this goes on until the in-game scene is the top one.
bool IsPlayOnTop() {
    return AppGameSceneManager::I() && AppGameSceneManager::I()->PeekScene().As<InGameScene>();
}

} // namespace

// Shared steps

void TutorialQuestEvent::LockInput() {
    // Input is shut at several levels: the in-game UI, the input manager and the player's
    // controller. The abilities set through Allow are a separate matter and outlast a lock and
    // unlock.
    DispatchScene(InGameScene::Event::SetInteractableUI, false);
    if (InputManager::IsValid()) {
        InputManager::I()->SetEnabled(false);
        InputManager::I()->Untouch();
    }
    // Shutting the input affects what comes next, so the commands the player already has are
    // cleared separately.
    if (const Handle<Character> player = Player())
        player->ClearCommand();
    if (const Handle<PlayerController> control = Control())
        control->SetEnableControl(false);
}

// Reopens the levels in the reverse order of LockInput. What the player may then do still depends
// on the abilities last set by Allow.
void TutorialQuestEvent::UnlockInput() {
    if (const Handle<PlayerController> control = Control())
        control->SetEnableControl(true);
    if (InputManager::IsValid())
        InputManager::I()->SetEnabled(true);
    DispatchScene(InGameScene::Event::SetInteractableUI, true);
}

// Opens the panel and returns once both the panel and the hand have been reported, or the screen
// has finished. When a state is given, its isFinish later tells that the screen has closed, so a
// drill that wants to wait for the closing must pass one.
Routine TutorialQuestEvent::StartInGameTutorialUI(InGameTutorialType type, int32_t maxCount, Ptr<DrillState> state) {
    const auto param = Make<InGameTutorialScene::SceneParam>();
    param->type = type;
    param->maxCount = maxCount;
    // The optional tells "not reported yet" from "reported as null", which a plain handle could
    // not. Shared ownership keeps these values alive for the callbacks, which may run after this
    // routine has ended.
    auto display = std::make_shared<std::optional<Handle<UITutorialDisplay>>>();
    auto hand = std::make_shared<std::optional<Handle<SceneObject>>>();
    auto finished = std::make_shared<bool>(false);
    param->onInitDisplay = {this, [display](const Handle<UITutorialDisplay>& panel) { *display = panel; }};
    param->onInitHand = {this, [hand](const Handle<UITutorialHand>& shown) { *hand = shown->ActiveHandObject(); }};
    param->onFinish = {this, [finished, state] {
                           *finished = true;
                           if (state)
                               state->isFinish = true;
                       }};
    // Must be cleared before the screen opens: the step drill uses one state for two panels, and a
    // flag left from the first would make the wait for the second end at once.
    if (state)
        state->isFinish = false;
    DispatchScene(InGameScene::Event::OpenInGameTutorial, param);
    // A screen that closes before it has shown its panel leaves the drill to go on without one.
    co_await WaitUntil([display, hand, finished] { return (display->has_value() && hand->has_value()) || *finished; });
    // LockInput may have shut the UI earlier, so it is opened here for the panel. The input
    // manager and the controller stay as the drill set them.
    DispatchScene(InGameScene::Event::SetInteractableUI, true);
    m_UITutorialDisplay = display->value_or(nullptr);
    m_UITutorialHandObject = hand->value_or(nullptr);
}

// Only asks the screen to end; the closing itself is reported through onFinish. The handles are
// dropped right away, so later counting or hand updates find nothing to act on.
void TutorialQuestEvent::EndInGameTutorialUI() {
    DispatchScene(InGameTutorialScene::Event::EndTutorial);
    m_UITutorialDisplay = nullptr;
    m_UITutorialHandObject = nullptr;
}

Routine TutorialQuestEvent::ShowDialogAndWait(std::string assetName) {
    // Shared with the callback, so the flag stays valid even if this routine is gone when the
    // dialog closes.
    auto closed = std::make_shared<bool>(false);
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    param->assetName = std::move(assetName);
    param->onFinish = Action<>([closed] { *closed = true; });
    DispatchScene(InGameScene::Event::ShowInGameTutorialDialog, param);
    co_await WaitUntil([closed] { return *closed; });
}

// Shows the hand while the player isn't doing the taught action and hides it while he is. Returns
// true only on the call where the hand goes from shown to hidden, that is, when the action begins.
// Staying in the action gives false on the next call, and leaving it shows the hand again, also
// with false.
bool TutorialQuestEvent::ApplyHandRule(DrillState& state, int32_t taughtState) {
    const bool wanted = !PlayerIs(static_cast<CharacterState>(taughtState));
    if (wanted == state.handShown)
        return false;
    state.handShown = wanted;
    if (m_UITutorialHandObject)
        m_UITutorialHandObject->SetActive(wanted);
    return !wanted;
}

void TutorialQuestEvent::SetMiniMapButton(bool enabled) {
    if (UIManager::IsValid() && UIManager::I()->MiniMap)
        UIManager::I()->MiniMap->SetEnable(enabled);
}

// The undo is dropped here without being run. A drill therefore has to restore what it changed
// before it calls this, either step by step or by running m_Undo itself. The event is completed
// last, when nothing of the drill is left registered.
void TutorialQuestEvent::FinishDrill() {
    m_TutorialCoroutine = nullptr;
    m_DrillSubscriptions.clear();
    m_Undo = {};
    CompleteEvent();
}

// Makes an enemy perform one given attack, using the action from its master data. Does nothing if
// the enemy, its model or an action with that id is missing.
void TutorialQuestEvent::EnemyAttack(const Handle<Character>& enemy, int32_t attackId) {
    if (!enemy)
        return;
    const Ptr<EnemyParameter> parameter = enemy->Parameter().As<EnemyParameter>();
    const Ptr<EnemyModel> model = parameter && parameter->EnemyUnitModel ? parameter->EnemyUnitModel->Enemy() : nullptr;
    if (!model)
        return;
    // Searched from the back, so if several actions share the attack id, the last one in the list
    // is used.
    for (auto action = model->EnemyActions.rbegin(); action != model->EnemyActions.rend(); ++action)
        if (*action && (*action)->AttackId == attackId) {
            enemy->EnqueueCommand(Make<AttackCommand>(attackId, 0, *action, MotionKey::Attack));
            return;
        }
}

// Runs until the panel shows the target. The count is raised from outside by a subscription, or
// here by the hand rule when `countsHandRule` is set; a drill should use one of the two, or an
// action would count twice.
Routine TutorialQuestEvent::CountOnDisplay(Ptr<DrillState> state, int32_t target, int32_t taughtState,
                                           bool countsHandRule) {
    int32_t shown = 0;
    while (shown < target) {
        if (ApplyHandRule(*state, taughtState) && countsHandRule)
            ++state->count;
        // The panel is updated only on a change and takes the newest value. If the count goes from
        // 1 to 3 between two frames with a target of 3, the panel shows 3 and the loop ends after
        // one more frame.
        if (state->count != shown) {
            shown = state->count;
            if (m_UITutorialDisplay)
                m_UITutorialDisplay->SetCount(shown);
        }
        co_await NextFrame();
    }
}

Routine TutorialQuestEvent::EndDrillPanel(Ptr<DrillState> state) {
    // Dropped before the panel closes, so events arriving during the closing no longer change the
    // state. The panel must have been opened with this same state, since its onFinish is what ends
    // the wait below.
    m_DrillSubscriptions.clear();
    EndInGameTutorialUI();
    co_await WaitUntil([state] { return state->isFinish; });
}

// The drills

Routine TutorialQuestEvent::TutorialPlayerMove() {
    // The player is held still until the dialog can be shown, then released before it opens.
    LockInput();
    co_await WaitShowPossible();
    UnlockInput();
    co_await ShowDialogAndWait("ingame_01_move");
    // Everything except moving is turned off; move isn't named and stays as it was.
    Allow({.step = false, .tap = false, .longTap = false, .exSkill = false, .flick = std::pair{false, false}});
    const auto state = Make<DrillState>();
    co_await StartInGameTutorialUI(InGameTutorialType::PlayerMove, 0, state);
    // Subscribed after the panel is up, so an area change during its opening doesn't count. Any
    // change of area ends the drill, whichever area is entered.
    if (const Handle<DungeonController> dungeon = Dungeon())
        m_DrillSubscriptions.push_back(
            dungeon->onChangePlayerStayArea().Subscribe(this, [state](int32_t) { state->isStayArea = false; }));
    while (state->isStayArea) {
        ApplyHandRule(*state, static_cast<int32_t>(CharacterState::Move));
        co_await NextFrame();
    }
    co_await EndDrillPanel(state);
    FinishDrill();
}

Routine TutorialQuestEvent::TutorialPlayerStep() {
    // Adds stepping to what the move drill left, so attacks are still off.
    Allow({.step = true});
    const auto state = Make<DrillState>();
    co_await StartInGameTutorialUI(InGameTutorialType::PlayerStep, STEP_COUNT, state);
    // The drill opens this door itself once the steps are done. A missing door is logged and the
    // drill goes on without it.
    const Handle<DoorGimmickSetting> door = Gimmick(STEP_DOOR_ID).As<DoorGimmickSetting>();
    if (door && door->DoorObject())
        door->DoorObject()->GetControl();
    else
        VELK_LOG_ERROR(Log(), "The step drill finds no door {0}", STEP_DOOR_ID);
    state->count = 0;
    if (const Handle<Character> player = Player())
        if (const Ptr<Step> step = player->GetModule<Step>())
            m_DrillSubscriptions.push_back(step->onStep.Subscribe(this, [state] { ++state->count; }));
    // The hand rule must not count here, because the onStep subscription already does.
    co_await CountOnDisplay(state, STEP_COUNT, static_cast<int32_t>(CharacterState::Step), false);
    m_DrillSubscriptions.clear();
    EndInGameTutorialUI();
    // Waits for the scene manager as well as for the panel's end, since another panel is opened
    // straight after.
    co_await WaitUntil([state] { return state->isFinish && !IsSceneManagerBusy(); });
    if (door && door->DoorObject())
        door->DoorObject()->Open();
    co_await StartInGameTutorialUI(InGameTutorialType::PlayerStep2, 0, state);
    // Only the end area finishes this part: entering any other area sets the flag to true again
    // and the wait goes on.
    if (const Handle<DungeonController> dungeon = Dungeon())
        m_DrillSubscriptions.push_back(dungeon->onChangePlayerStayArea().Subscribe(
            this, [state](int32_t areaId) { state->isStayArea = areaId != STEP_END_AREA_ID; }));
    while (state->isStayArea)
        co_await NextFrame();
    co_await EndDrillPanel(state);
    FinishDrill();
}

Routine TutorialQuestEvent::TutorialTapSkill() {
    Allow({.tap = true});
    const auto state = Make<DrillState>();
    co_await StartInGameTutorialUI(InGameTutorialType::TapSkill, ACTION_COUNT, state);
    state->count = 0;
    // Counts enemies whose HP runs out, not taps. The attack state is used just for showing and
    // hiding the hand.
    if (EnemyManager::IsValid())
        m_DrillSubscriptions.push_back(
            EnemyManager::I()->onHpEmptyEnemy.Subscribe(this, [state](const Ptr<EnemyPopState>&) { ++state->count; }));
    co_await CountOnDisplay(state, ACTION_COUNT, static_cast<int32_t>(CharacterState::Attack), false);
    co_await EndDrillPanel(state);
    FinishDrill();
}

Routine TutorialQuestEvent::TutorialFlickSkill() {
    Allow({.move = false, .tap = false, .flick = std::pair{true, false}});
    const auto state = Make<DrillState>();
    co_await StartInGameTutorialUI(InGameTutorialType::FlickSkill, ACTION_COUNT, state);
    // No event is subscribed here, so the hand rule does the counting: each time the player enters
    // the attack state adds one. Attacks that follow on without leaving that state count once.
    co_await CountOnDisplay(state, ACTION_COUNT, static_cast<int32_t>(CharacterState::Attack), true);
    co_await EndDrillPanel(state);
    co_await WaitSeconds(FLICK_DIALOG_WAIT);
    co_await ShowDialogAndWait("ingame_05_sp");
    // Comes before the wait for the room to be cleared, so the player has every ability for that
    // fight.
    AllowEverything();
    const Handle<DungeonAnnihilationGimmickSetting> room =
        Gimmick(FLICK_ROOM_ID).As<DungeonAnnihilationGimmickSetting>();
    m_DungeonAnnihilationGimmickObject = room ? room->GimmickObject() : nullptr;
    m_TutorialCoroutine = nullptr;
    // Without the room, onAnnihilate could not end the drill, so it is finished here.
    if (!m_DungeonAnnihilationGimmickObject) {
        VELK_LOG_ERROR(Log(), "The flick drill finds no annihilation room {0}", FLICK_ROOM_ID);
        FinishDrill();
        co_return;
    }
    // The routine ends here but the drill doesn't: it is completed by TutorialFlickSkillEnd when
    // the room is cleared.
    m_DungeonAnnihilationGimmickObject->onAnnihilate.Add(this, &TutorialQuestEvent::TutorialFlickSkillEnd);
}

void TutorialQuestEvent::TutorialFlickSkillEnd() {
    // The field is emptied as the room is taken from it, so a second call would find no room to
    // unsubscribe from.
    if (const Handle<DungeonAnnihilationGimmickObject> room =
            std::exchange(m_DungeonAnnihilationGimmickObject, nullptr))
        room->onAnnihilate.Remove(this, &TutorialQuestEvent::TutorialFlickSkillEnd);
    const Ptr<PrologueController> prologue =
        GameManager::IsValid() ? GameManager::I()->GetPrologueController() : nullptr;
    if (prologue)
        prologue->CreateDestinationIcon();
    else
        VELK_LOG_ERROR(Log(), "The flick drill runs outside the prologue; no destination is shown");
    FinishDrill();
}

Routine TutorialQuestEvent::TutorialExtreamSkill() {
    const Handle<Character> boss = FirstBoss();
    if (!boss) {
        FinishDrill();
        co_return;
    }
    const auto state = Make<DrillState>();
    const Handle<Character> player = Player();
    const Ptr<ExtremeSkill> extreme = player ? player->GetModule<ExtremeSkill>() : nullptr;
    if (extreme)
        m_DrillSubscriptions.push_back(extreme->onMaxPoint.Subscribe(this, [state] { state->isMaxPoint = true; }));
    // Goes on when the boss's HP has fallen to the threshold or the gauge is full, whichever is
    // first. A boss that is gone or has no status also ends the wait, so the drill can't get stuck
    // on it.
    co_await WaitUntil([boss, state] {
        return !boss || !boss->Status() || boss->Status()->HpRate() <= EXTREME_SKILL_BOSS_HP_RATE || state->isMaxPoint;
    });
    // If the boss's HP ended the wait, the gauge may not be full yet. It is filled so that the
    // skill can be used in this drill.
    if (extreme)
        extreme->ForceSetMaxPoint();
    SetMiniMapButton(false);
    // Registered right after the change it takes back, for the case that the drill doesn't reach
    // its end. The normal end restores the button itself.
    Undo({this, [this] { SetMiniMapButton(true); }});
    co_await WaitUntil(IsPlayOnTop);
    co_await ShowDialogAndWait("omegadrive");
    // A boss in its big wince is left in it; otherwise it is put into idle before its controller
    // is switched off.
    if (boss && boss->State() != CharacterState::BigWince)
        boss->PlayIdleImmediate();
    SetBossControl(boss, false);
    Undo({this, [boss] { SetBossControl(boss, true); }});
    Allow({.move = false,
           .step = false,
           .tap = false,
           .longTap = false,
           .exSkill = true,
           .flick = std::pair{false, false}});
    co_await StartInGameTutorialUI(InGameTutorialType::ExtreamSkill, 0, state);
    if (extreme)
        m_DrillSubscriptions.push_back(
            extreme->onPlayExtremeSkill.Subscribe(this, [state] { state->isPlayedExSkill = true; }));
    // Without the skill module no event could arrive, so its absence lets the drill pass.
    co_await WaitUntil([state, extreme] { return state->isPlayedExSkill || !extreme; });
    co_await EndDrillPanel(state);
    SetMiniMapButton(true);
    // exSkill isn't named because it is still on from the Allow above.
    Allow({.move = true, .step = true, .tap = true, .longTap = true, .flick = std::pair{true, false}});
    SetBossControl(boss, true);
    FinishDrill();
}

Routine TutorialQuestEvent::TutorialWeakPoint() {
    const Handle<Character> boss = FirstBoss();
    if (!boss) {
        FinishDrill();
        co_return;
    }
    // Freezes the scene around the boss before the explanation: input, lock-on marker and the
    // boss's own controller are all shut, and the undo below covers these and the later changes.
    LockInput();
    DispatchScene(InGameScene::Event::IntoUnMovableScene);
    SetLockOnMarker(false);
    boss->PlayIdleImmediate();
    SetBossControl(boss, false);
    Undo({this, [this, boss] {
              UnlockInput();
              DispatchScene(InGameScene::Event::GoOutUnMovableScene);
              SetLockOnMarker(true);
              SetMiniMapButton(true);
              SetBossSpeed(boss, 1);
              SetBossControl(boss, true);
          }});
    co_await WaitUntil(IsTalkStart);
    co_await WaitUntil([] {
        const Ptr<InGamePopupUIController> popups = InGameManager::IsValid() && InGameManager::I()->UI()
                                                        ? InGameManager::I()->UI()->PopupUIController()
                                                        : nullptr;
        return !popups || !popups->IsShow();
    });
    SetMiniMapButton(false);
    co_await WaitSeconds(WEAK_POINT_WAIT);
    const auto state = Make<DrillState>();
    // Set before the attack is ordered, so a marker that starts at once isn't overwritten by a
    // late set.
    state->isWaitingForWeakMarkerStart = true;
    EnemyAttack(boss, WEAK_POINT_ATTACK_ID);
    if (const Ptr<WeakPointModule> weakPoint = boss->GetModule<WeakPointModule>()) {
        auto subscription = std::make_shared<Subscription>();
        *subscription = weakPoint->onWeakMarkerStart.Subscribe(this, [state, subscription] {
            state->isWaitingForWeakMarkerStart = false;
            subscription->Dispose();
        });
        m_DrillSubscriptions.push_back(std::move(*subscription));
    }
    const auto noEnemies = [] { return !EnemyManager::IsValid() || EnemyManager::I()->EnemyList().empty(); };
    // The marker comes from the boss's attack, so an emptied enemy list ends the wait too. The
    // flag then tells which of the two happened.
    co_await WaitUntil([state, noEnemies] { return !state->isWaitingForWeakMarkerStart || noEnemies(); });
    if (state->isWaitingForWeakMarkerStart) {
        // The boss went away: the drill takes back what it locked.
        std::exchange(m_Undo, {})();
        FinishDrill();
        co_return;
    }
    co_await WaitSeconds(WEAK_POINT_WAIT);
    // Holds the boss in the middle of its attack while the dialog explains the weak point.
    SetBossSpeed(boss, 0);
    co_await ShowDialogAndWait("weakpoint");
    Allow({.move = false,
           .step = false,
           .tap = false,
           .longTap = false,
           .exSkill = false,
           .flick = std::pair{false, true}});
    UnlockInput();
    // No state is passed because this drill doesn't wait for the closing of this panel; it goes by
    // the player's attack instead.
    co_await StartInGameTutorialUI(InGameTutorialType::WeakPoint, 0, nullptr);
    co_await WaitUntil([] { return PlayerIs(CharacterState::Attack); });
    SetBossSpeed(boss, 1);
    EndInGameTutorialUI();
    // Locked again while the boss finishes and is led into its second attack. The flick-only
    // abilities set above remain in force after the later unlock.
    LockInput();
    // The second attack is ordered only after the boss is back in idle and a pause has passed, so
    // it doesn't run into the first one.
    co_await WaitUntil([boss] { return !boss || boss->State() == CharacterState::Idle; });
    co_await WaitSeconds(WEAK_POINT_WAIT);
    EnemyAttack(boss, WEAK_POINT_ATTACK_ID);
    // The order is only queued, so the drill waits until the boss is really attacking before it
    // times the moment to freeze it.
    co_await WaitUntil([boss] { return !boss || boss->State() == CharacterState::Attack; });
    co_await WaitSeconds(WEAK_POINT_ATTACK_WAIT);
    SetBossSpeed(boss, 0);
    co_await ShowDialogAndWait("break_hp");
    UnlockInput();
    co_await StartInGameTutorialUI(InGameTutorialType::Break, 0, state);
    const Ptr<BreakModule> breaking = boss ? boss->GetModule<BreakModule>() : nullptr;
    // Repeats until the boss breaks, however many tries the player needs. The break point is set
    // anew each frame, and SP is refilled whenever the player isn't attacking, so a missed flick
    // doesn't leave him without SP. A boss that is gone ends the loop.
    while (boss && breaking && !breaking->IsBreaking()) {
        const Handle<Character> player = Player();
        if (player && player->Status() && !PlayerIs(CharacterState::Attack) &&
            player->Status()->Sp() < player->Status()->SpMax())
            player->Status()->SetSp(player->Status()->SpMax());
        breaking->ForceSetBreakPoint(WEAK_POINT_BREAK_RATE);
        co_await NextFrame();
    }
    // The boss is still at speed 0 from the dialog and has to move again before the drill waits
    // for its big wince.
    SetBossSpeed(boss, 1);
    EndInGameTutorialUI();
    co_await WaitUntil([state] { return state->isFinish; });
    co_await WaitUntil([boss] { return !boss || boss->State() == CharacterState::BigWince; });
    co_await WaitSeconds(WEAK_POINT_WAIT);
    co_await ShowDialogAndWait("break");
    // Restores by hand what the undo would, because FinishDrill drops the undo without running it.
    // The input was already unlocked before the break panel.
    SetBossControl(boss, true);
    DispatchScene(InGameScene::Event::GoOutUnMovableScene);
    AllowEverything();
    SetLockOnMarker(true);
    SetMiniMapButton(true);
    FinishDrill();
}

void TutorialQuestEvent::TutorialMergePerformance() {
    SetMiniMapButton(false);
    Undo({this, [this] { SetMiniMapButton(true); }});
    // Inactive objects are searched too, so a merge point that isn't switched on yet is found. The
    // first one found is used.
    const std::vector<Handle<DeadMountMonsterGimmickObject>> merges =
        World::FindComponents<DeadMountMonsterGimmickObject>(Inactive::Include);
    if (merges.empty()) {
        VELK_LOG_ERROR(Log(), "The merge drill finds no merge point");
        // Taken out of the field before it is run, which puts the minimap button back; FinishDrill
        // alone would leave it off.
        std::exchange(m_Undo, {})();
        FinishDrill();
        return;
    }
    m_DrillSubscriptions.push_back(merges.front()->onFinished.Subscribe(this, [this] {
        SetMiniMapButton(true);
        FinishDrill();
    }));
    // Switched on only after the subscription is in place, so the end of the merge can't be
    // missed. The drill is completed from that event, not from a routine.
    merges.front()->ActivateCollider();
}

Routine TutorialQuestEvent::TutorialCharacterChange() {
    // Remembers exactly which enemies were stopped, so resume releases those and leaves any that
    // appear later alone.
    std::vector<Handle<Character>> stopped;
    if (EnemyManager::IsValid())
        for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList())
            if (slot && slot->Enemy) {
                slot->Enemy->SetStop(true);
                stopped.push_back(slot->Enemy);
            }
    LockInput();
    SetMiniMapButton(false);
    DispatchScene(InGameScene::Event::IntoUnMovableScene);
    // Serves both as the undo and as the normal end. The list is captured by value, so it outlives
    // the routine, and each handle is checked because an enemy may be gone by then.
    const auto resume = [this, stopped] {
        for (const Handle<Character>& enemy : stopped)
            if (enemy)
                enemy->SetStop(false);
        if (const Handle<PlayerController> control = Control())
            control->SetEnableControl(true);
        if (InputManager::IsValid())
            InputManager::I()->SetEnabled(true);
        SetMiniMapButton(true);
        DispatchScene(InGameScene::Event::GoOutUnMovableScene);
    };
    Undo({this, resume});
    const auto state = Make<DrillState>();
    // Opening the panel makes the UI usable again while the input manager and the controller stay
    // off, so the character can be changed through the UI alone.
    co_await StartInGameTutorialUI(InGameTutorialType::CharacterChange, 0, state);
    co_await WaitUntil([] { return PlayerIs(CharacterState::Change); });
    EndInGameTutorialUI();
    co_await WaitUntil([state] { return state->isFinish; });
    // Run only after the panel has closed, so the enemies don't move again while it is still on
    // screen.
    resume();
    FinishDrill();
}

} // namespace Velk
