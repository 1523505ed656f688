/*
 * Connects the battle's events to the controllers that run the status windows. Initialize builds
 * the window pool and hands prefabs and root to the controllers; after that, AfterFrameStep passes
 * them the player's character on each frame. SetupStatusWindow and OnChangeUnit move the
 * subscriptions from one controlled unit to the next, and m_CurrentUnit remembers whose companions
 * are on show. Handlers are added with this object as their key, so that they can be taken off by
 * it. Boss windows go through the boss controller inside the enemy controller, whether a fight or
 * the enemy controller itself reports the boss.
 */
#include "ingame/statuswindows/UIStatusWindowManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterTransform.h"
#include "actors/party/PlayerUnit.h"
#include "actors/targeting/Targeting.h"
#include "app/widgets/icons/SpriteSets.h"
#include "combat/boss/BossBattleSituation.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/hud/GimmickStatusWindows.h"
#include "ingame/statuswindows/BossEnemyStatusWindowController.h"
#include "ingame/statuswindows/EnemyStatusWindowController.h"
#include "ingame/statuswindows/OpmonStatusWindowController.h"
#include "ingame/statuswindows/StatusWindowUtility.h"
#include "ingame/statuswindows/UIBossEnemyStatusWindow.h"
#include "ingame/statuswindows/UIBossMoveEffectController.h"
#include "ingame/statuswindows/UIEnemyStatusWindow.h"
#include "ingame/statuswindows/UIMoveEffectController.h"
#include "ingame/statuswindows/UIOpmonStatusWindow.h"

namespace Velk {

VELK_REGISTER(UIStatusWindowManager) {
    VELK_FIELDS(m_EnemyStatusWindowPrefab, m_BossEnemyStatusWindow, m_GimmickStatusWindowPrefab,
                m_OpmonStatusWindowPrefab, m_ElementalSpriteSet, m_Root, m_MoveEffectController);
}

// These two controllers exist from the start and are used without a check. The companion and boss
// move effect controllers are made in Initialize, the first only if its prefab is set, so code
// that may run without them tests for null.
UIStatusWindowManager::UIStatusWindowManager()
    : m_EnemyStatusWindowCtrl(Make<EnemyStatusWindowController>()),
      m_GimmickStatusWindowCtrl(Make<GimmickStatusWindowController>()) {}

void UIStatusWindowManager::Initialize() {
    // The pool is filled only while it is empty, so a second call doesn't add ten more windows.
    if (m_EnemyStatusWindowPrefab && m_EnemyWindows.empty())
        for (int i = 0; i < LIMIT_SHOW_ENEMY_STATUS_UI; ++i) {
            const Handle<SceneObject> copy =
                CreateInstance(m_EnemyStatusWindowPrefab->GetSceneObject(), GetTransform());
            // The copy gets scale one under this layer, whatever local scale the prefab was saved
            // with.
            copy->GetTransform()->SetLocalScale(Vector3::One());
            const Handle<UIEnemyStatusWindow> window = copy->GetComponent<UIEnemyStatusWindow>();
            window->SetActiveCharaInfoLabel(false);
            m_EnemyWindows.push_back(window);
        }
    // A layout that names no root uses the layer's own rectangle. This has to be settled before
    // the controllers below are given m_Root.
    if (!m_Root)
        m_Root = RectTransform::Of(*GetSceneObject());
    // The callback brings bosses that the enemy controller comes across back to RegisterBossEnemy,
    // because the boss window prefab and the root are held here.
    m_EnemyStatusWindowCtrl->Initialize(m_EnemyWindows, {.ElementalSprite = m_ElementalSpriteSet},
                                        {this, [this](Handle<Character> boss, Ptr<BossBattleSituation> situation) {
                                             RegisterBossEnemy(boss, situation);
                                         }});
    m_GimmickStatusWindowCtrl->Initialize(Ptr<SceneObject>(m_GimmickStatusWindowPrefab.Get()), m_Root);
    if (m_OpmonStatusWindowPrefab && !m_OpmonStatusWindowCtrl) {
        m_OpmonStatusWindowCtrl = Make<OpmonStatusWindowController>();
        m_OpmonStatusWindowCtrl->Initialize(m_OpmonStatusWindowPrefab, m_Root);
    }
    // From here on AfterFrameStep does its work; before, the controllers have no windows to
    // update.
    m_IsInitialized = true;
    // Comes after the enemy controller's Initialize, as it is set up with the boss controller
    // taken from there.
    m_BossMoveEffectController = Make<UIBossMoveEffectController>();
    m_BossMoveEffectController->Setup(m_EnemyStatusWindowCtrl->BossStatusWindowCtrl(), m_MoveEffectController);
}

// Adds handlers without looking for earlier ones, so callers run StopFollowingTargeting first;
// otherwise one change of target would be reported twice. A unit without a player or targeting is
// passed over.
void UIStatusWindowManager::FollowTargeting(const Ptr<PlayerUnit>& unit) {
    const Ptr<Targeting> targeting = unit && unit->Player ? unit->Player->GetTargeting() : nullptr;
    if (!targeting)
        return;
    // The handler is stored in the targeting's own event. A strong pointer in it would make the
    // targeting keep itself alive.
    const Weak<Targeting> weak = targeting;
    targeting->onSetObjectTarget.Add(this, [this, weak] {
        const Ptr<Targeting> held = weak.Pin();
        // If the targeting is gone, the target is empty, and both controllers are told of no
        // target.
        const Handle<ITargetable>& target = held ? held->TargetObjectHandle() : Handle<ITargetable>();
        // The enemy windows want the character behind the target, the companion windows the target
        // itself.
        m_EnemyStatusWindowCtrl->SetPlayerTarget(target ? target->GetCharacter() : nullptr);
        if (m_OpmonStatusWindowCtrl)
            m_OpmonStatusWindowCtrl->SetPlayerTarget(target);
    });
    targeting->onUnsetObjectTarget.Add(this, [this] {
        m_EnemyStatusWindowCtrl->UnSetPlayerTarget();
        if (m_OpmonStatusWindowCtrl)
            m_OpmonStatusWindowCtrl->UnSetPlayerTarget();
    });
}

// An empty companion slot is skipped, but the subscription is made even when both are empty, so a
// companion that joins later still gets its window.
void UIStatusWindowManager::ShowCompanions(const Ptr<PlayerUnit>& unit) {
    if (!m_OpmonStatusWindowCtrl || !unit)
        return;
    for (const Handle<Character>& companion : {unit->OptionMonsterLeft, unit->OptionMonsterRight})
        if (companion)
            m_OpmonStatusWindowCtrl->RegisterTargetCharacter(unit->Player, companion);
    // HideCompanions removes this subscription and ShowCompanions adds it again. One handler per
    // unit therefore remains, however often the companions change.
    unit->onChangeOptionMonster.Add(this, [this](const Ptr<PlayerUnit>& changed, OptionMonsterStandType) {
        HideCompanions(changed);
        ShowCompanions(changed);
    });
}

// Frees every window that has an owner, not only those of this unit's companions. It must
// therefore run before ShowCompanions for the next unit, or it would take the new windows away as
// well.
void UIStatusWindowManager::HideCompanions(const Ptr<PlayerUnit>& unit) {
    if (!m_OpmonStatusWindowCtrl || !unit)
        return;
    unit->onChangeOptionMonster.RemoveAll(this);
    // A window also lets go of a companion that has been swapped out since.
    for (const Handle<UIOpmonStatusWindow>& window : m_OpmonStatusWindowCtrl->Windows())
        if (window->Owner())
            m_OpmonStatusWindowCtrl->UnregisterTargetCharacter(window->Owner());
}

// Undoes FollowTargeting by key, so it can be called for a unit that was never followed.
void UIStatusWindowManager::StopFollowingTargeting(const Ptr<PlayerUnit>& unit) {
    const Ptr<Targeting> targeting = unit && unit->Player ? unit->Player->GetTargeting() : nullptr;
    if (!targeting)
        return;
    targeting->onSetObjectTarget.RemoveAll(this);
    targeting->onUnsetObjectTarget.RemoveAll(this);
}

// The unit may be followed already, for instance when it is set up twice, so its old handlers come
// off before new ones are added.
void UIStatusWindowManager::SetupStatusWindow(const Ptr<PlayerUnit>& unit) {
    StopFollowingTargeting(unit);
    FollowTargeting(unit);
    HideCompanions(m_CurrentUnit);
    ShowCompanions(unit);
    m_CurrentUnit = unit;
    m_EnemyStatusWindowCtrl->OnChangeCurrentPlayerUnit(unit);
}

void UIStatusWindowManager::OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) {
    if (previous)
        StopFollowingTargeting(previous);
    StopFollowingTargeting(current);
    FollowTargeting(current);
    HideCompanions(previous);
    // The unit whose companions are on show may differ from the one the caller names as previous,
    // so both are released; a null unit is ignored.
    HideCompanions(m_CurrentUnit);
    ShowCompanions(current);
    m_CurrentUnit = current;
    m_EnemyStatusWindowCtrl->OnChangeCurrentPlayerUnit(current);
    // Null until Initialize has run, and a unit change may come earlier.
    if (m_BossMoveEffectController)
        m_BossMoveEffectController->OnUnitChange(previous, current);
}

// Only two kinds of quest concern the windows: defeating a boss on a field map, and defeating
// enemies listed in the action's detail. A boss quest on another type of map matches neither
// branch and changes nothing.
void UIStatusWindowManager::OnStartQuest(const Ptr<QuestStageModel>& stage) {
    if (!stage)
        return;
    if (stage->ClearAction == QuestClearAction::DefeatBoss && stage->MapType == MapType::Field)
        m_EnemyStatusWindowCtrl->BossStatusWindowCtrl()->OnStartDefeatQuest();
    else if (stage->ClearAction == QuestClearAction::DefeatEnemies && stage->ClearActionDetail)
        m_EnemyStatusWindowCtrl->OnStartDefeatQuest(stage->ClearActionDetail->EnemyIds);
}

// Which controller the start went to isn't recorded, so both are told of the stop.
void UIStatusWindowManager::OnStopQuest() {
    m_EnemyStatusWindowCtrl->BossStatusWindowCtrl()->OnStopDefeatQuest();
    m_EnemyStatusWindowCtrl->OnStopDefeatQuest();
}

void UIStatusWindowManager::OnStartBossBattle(const BossBattleSituation* situation) {
    if (!situation)
        return;
    // Registering the bosses and adding a handler both need a non-const fight.
    const Ptr<BossBattleSituation> fight(const_cast<BossBattleSituation*>(situation));
    for (const Handle<Character>& boss : fight->GetBattleBoss())
        RegisterBossEnemy(boss, fight);
    // One shot: the token owns the handler, which takes itself off by it.
    struct Watch final : Object {};
    // A fresh key for each call lets the handler remove itself alone. With this object as the key,
    // RemoveAll would take off every handler the layer has on the event.
    const auto token = Make<Watch>();
    // The fight stores the handler, so the handler holds the fight weakly and doesn't keep it
    // alive.
    const Weak<BossBattleSituation> weak = fight;
    // The fight may outlast this layer; the handler tests this handle before it unregisters
    // anything.
    const Handle<UIStatusWindowManager> self(this);
    fight->OnBattleInActive.Add(token, [self, weak, token] {
        const Ptr<BossBattleSituation> held = weak.Pin();
        if (!held)
            return;
        held->OnBattleInActive.RemoveAll(token);
        if (self)
            for (const Handle<Character>& boss : held->GetBattleBoss())
                self->UnRegisterBossEnemy(boss);
    });
}

void UIStatusWindowManager::RegisterBossEnemy(const Handle<Character>& boss,
                                              const Ptr<BossBattleSituation>& situation) {
    // Leaves out characters with no node to hang a window on, and enemies that don't count as
    // threats.
    if (!boss || !boss->Transforms() || !boss->Transforms()->HasStatusUINode() ||
        !StatusWindowUtility::IsThreatWindow(*boss))
        return;
    // The controller gets a way to make the window instead of a finished one. Without a boss
    // prefab in the layout it yields an empty handle.
    m_EnemyStatusWindowCtrl->BossStatusWindowCtrl()->RegisterTargetCharacter(
        boss, situation, {this, [this] {
                              return m_BossEnemyStatusWindow ? CreateInstance(m_BossEnemyStatusWindow, m_Root)
                                                             : Handle<SceneObject>();
                          }});
}

void UIStatusWindowManager::UnRegisterBossEnemy(const Handle<Character>& boss) {
    m_EnemyStatusWindowCtrl->BossStatusWindowCtrl()->UnRegisterTargetCharacter(boss);
}

void UIStatusWindowManager::SetEnableGimmickStatus(bool enable) {
    const Ptr<InGameUI> ui = InGameManager::IsValid() ? InGameManager::I()->UI() : nullptr;
    if (const Handle<UIStatusWindowManager> windows = ui ? ui->StatusWindowManager() : nullptr)
        windows->EnableGimmickStatus(enable);
}

void UIStatusWindowManager::EnableGimmickStatus(bool enable) {
    m_GimmickStatusWindowCtrl->SetEnable(enable);
}

// Stops the enemy and companion windows; the gimmick windows are switched by EnableGimmickStatus
// instead.
void UIStatusWindowManager::Pause() {
    m_EnemyStatusWindowCtrl->Pause();
    if (m_OpmonStatusWindowCtrl)
        m_OpmonStatusWindowCtrl->Pause();
}

void UIStatusWindowManager::Resume() {
    m_EnemyStatusWindowCtrl->Resume();
    if (m_OpmonStatusWindowCtrl)
        m_OpmonStatusWindowCtrl->Resume();
}

// Updates resume only when the base class has finished showing the layer.
Routine UIStatusWindowManager::Show() {
    co_await UIWindowBase::Show();
    Resume();
}

// The windows keep following their characters while the layer is being hidden, and pause once that
// is done.
Routine UIStatusWindowManager::Hide() {
    co_await UIWindowBase::Hide();
    Pause();
}

// Takes this object's handlers off the current unit's events before m_OnDeinit tells the
// listeners, who thus find the layer already detached.
Routine UIStatusWindowManager::Deinit() {
    co_await UIWindowBase::Deinit();
    if (m_CurrentUnit)
        StopFollowingTargeting(m_CurrentUnit);
    HideCompanions(m_CurrentUnit);
    if (m_OpmonStatusWindowCtrl)
        m_OpmonStatusWindowCtrl->Clear();
    m_OnDeinit();
}

// Collects the roots for the base class to load effects from: the layer itself and the window
// prefabs that are set. The boss window also contributes prefab roots of its own.
Routine UIStatusWindowManager::LoadEffect() {
    std::vector<Handle<SceneObject>> roots{GetSceneObject()};
    if (m_BossEnemyStatusWindow) {
        roots.push_back(m_BossEnemyStatusWindow);
        if (const Handle<UIBossEnemyStatusWindow> boss =
                m_BossEnemyStatusWindow->GetComponent<UIBossEnemyStatusWindow>())
            std::ranges::copy(boss->GetPrefabRoots(), std::back_inserter(roots));
    }
    if (m_EnemyStatusWindowPrefab)
        roots.push_back(m_EnemyStatusWindowPrefab->GetSceneObject());
    if (m_GimmickStatusWindowPrefab)
        roots.push_back(m_GimmickStatusWindowPrefab);
    co_await UIWindowBase::LoadEffect(roots);
}

void UIStatusWindowManager::AfterFrameStep() {
    if (!m_IsInitialized)
        return;
    // The manager may not exist, or may have no current unit; both count as having no player.
    const Handle<Character> player = CharacterManager::IsValid() && CharacterManager::I()->CurrentPlayerUnit()
                                         ? CharacterManager::I()->CurrentPlayerCharacter()
                                         : Handle<Character>();
    // Without a player the gimmick windows get no update, and the enemy windows are refreshed only
    // while one of them is active.
    if (player) {
        m_EnemyStatusWindowCtrl->OnLateUpdate(player);
        m_GimmickStatusWindowCtrl->OnLateUpdate(player);
    } else if (m_EnemyStatusWindowCtrl->HasActivateWindow())
        m_EnemyStatusWindowCtrl->RefreshEnemyStatusWindow();
}

} // namespace Velk
