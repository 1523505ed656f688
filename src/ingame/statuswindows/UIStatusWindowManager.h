#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class BossBattleSituation;
class Character;
class ElementalSpriteSet;
class EnemyStatusWindowController;
class GimmickStatusWindowController;
class OpmonStatusWindowController;
class PlayerUnit;
class UIBossMoveEffectController;
class UIMoveEffectController;
struct QuestStageModel;
class UIEnemyStatusWindow;
class UIOpmonStatusWindow;

/// The layer of the battle HUD that floats status windows over the characters: a pool of ten enemy windows over
/// the nearest ordinary enemies, the boss-style windows of threat enemies, and the nicknames of the controlled
/// unit's companions.
class UIStatusWindowManager final : public UIWindowBase {
public:
    static constexpr int LIMIT_SHOW_ENEMY_STATUS_UI = 10;

    UIStatusWindowManager();

    /// Creates the pool; nothing is updated before.
    void Initialize();
    bool IsInitialized() const { return m_IsInitialized; }
    /// Follows the unit's targeting and tells the enemy windows of the unit.
    void SetupStatusWindow(const Ptr<PlayerUnit>& unit);
    void OnChangeUnit(const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous);
    void OnStartQuest(const Ptr<QuestStageModel>& stage);
    void OnStopQuest();
    /// Threat enemies only; the situation may be none.
    /// Registers every boss of the fight, and unregisters them when it becomes inactive.
    void OnStartBossBattle(const BossBattleSituation* situation);
    void RegisterBossEnemy(const Handle<Character>& boss, const Ptr<BossBattleSituation>& situation);
    void UnRegisterBossEnemy(const Handle<Character>& boss);
    void Pause();
    void Resume();
    /// Shows or hides the status windows of the defended objects: those of the layer that the in-game UI holds, and
    /// nothing while it holds none.
    static void SetEnableGimmickStatus(bool enable);
    /// The same, on this layer.
    void EnableGimmickStatus(bool enable);

    Routine Show() override;
    Routine Hide() override;
    Routine Deinit() override;
    Routine LoadEffect() override;

    const Ptr<EnemyStatusWindowController>& EnemyStatusWindowCtrl() const { return m_EnemyStatusWindowCtrl; }
    const std::vector<Handle<UIEnemyStatusWindow>>& EnemyWindows() const { return m_EnemyWindows; }
    const Ptr<UIBossMoveEffectController>& BossMoveEffectController() const { return m_BossMoveEffectController; }
    const Ptr<GimmickStatusWindowController>& GimmickStatusWindowCtrl() const { return m_GimmickStatusWindowCtrl; }
    /// None when the layout has no companion window.
    const Ptr<OpmonStatusWindowController>& OpmonStatusWindowCtrl() const { return m_OpmonStatusWindowCtrl; }

    Action<> m_OnDeinit;

protected:
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIStatusWindowManager);

    void FollowTargeting(const Ptr<PlayerUnit>& unit);
    void StopFollowingTargeting(const Ptr<PlayerUnit>& unit);
    /// The companion windows follow the controlled unit, and its companions as they change.
    void ShowCompanions(const Ptr<PlayerUnit>& unit);
    void HideCompanions(const Ptr<PlayerUnit>& unit);

    Handle<UIEnemyStatusWindow> m_EnemyStatusWindowPrefab;
    Handle<SceneObject> m_BossEnemyStatusWindow;
    Handle<SceneObject> m_GimmickStatusWindowPrefab;
    Handle<UIOpmonStatusWindow> m_OpmonStatusWindowPrefab;
    Ptr<ElementalSpriteSet> m_ElementalSpriteSet;
    Handle<RectTransform> m_Root;
    Handle<UIMoveEffectController> m_MoveEffectController;
    Ptr<EnemyStatusWindowController> m_EnemyStatusWindowCtrl;
    Ptr<GimmickStatusWindowController> m_GimmickStatusWindowCtrl;
    Ptr<OpmonStatusWindowController> m_OpmonStatusWindowCtrl;
    Ptr<UIBossMoveEffectController> m_BossMoveEffectController;
    bool m_IsInitialized = false;
    std::vector<Handle<UIEnemyStatusWindow>> m_EnemyWindows;
    Ptr<PlayerUnit> m_CurrentUnit;
};

} // namespace Velk
