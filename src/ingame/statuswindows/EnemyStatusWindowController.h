#pragma once

#include "actors/targeting/EnemyDistanceCache.h"

namespace Velk {

class BossBattleSituation;
class BossEnemyStatusWindowController;
class Character;
class ElementalSpriteSet;
class PlayerUnit;
class UIEnemyStatusWindow;

/// Hands the pool of enemy windows out anew every frame to the nearest ordinary enemies in front of the camera,
/// within 25 units; details go to the player's target alone, or else to the nearest enemy of each name.
class EnemyStatusWindowController final : public Object {
public:
    static constexpr float RANGE_SHOW_ENEMY_STATUS_UI_SQR = 625;

    using ThreatCallback = Action<Handle<Character>, Ptr<BossBattleSituation>>;

    /// What the windows are drawn with.
    struct ResourceSet {
        Ptr<ElementalSpriteSet> ElementalSprite;
    };

    EnemyStatusWindowController();

    void Initialize(std::vector<Handle<UIEnemyStatusWindow>> windows, ResourceSet resources,
                    ThreatCallback onFindThreatCharacter);
    /// The per-frame step, with the controlled character.
    void OnLateUpdate(const Handle<Character>& player);
    /// Switches every window off.
    void RefreshEnemyStatusWindow();
    /// The first free window, or the one already given to that enemy.
    Handle<UIEnemyStatusWindow> ShowEnemyStatus(const Handle<Character>& owner);
    Handle<UIEnemyStatusWindow> GetStatus(const Handle<Character>& owner) const;
    void HideEnemyStatus(const Handle<Character>& owner);
    void PreLoadResource() {}

    void OnChangeCurrentPlayerUnit(const Ptr<PlayerUnit>& unit);
    void SetPlayerTarget(const Handle<Character>& target);
    void UnSetPlayerTarget();
    void OnStartDefeatQuest(std::vector<int64_t> enemyIds) { m_QuestTargetEnemyIds = std::move(enemyIds); }
    void OnStopDefeatQuest() { m_QuestTargetEnemyIds.reset(); }
    void Pause();
    void Resume();

    const Ptr<BossEnemyStatusWindowController>& BossStatusWindowCtrl() const { return m_BossStatusWindowCtrl; }
    bool HasActivateWindow() const { return m_ActiveWindowCount > 0; }
    int ActiveWindowCount() const { return m_ActiveWindowCount; }
    const Handle<Character>& CurrentTargetCharacter() const { return m_CurrentTargetCharacter; }

private:
    /// Fills the records with the chosen enemies, nearest first, and gives their count.
    int FindInRangeEnemyList();

    std::vector<Handle<UIEnemyStatusWindow>> m_EnemyStatusWindows;
    std::vector<EnemyDistance> m_InRangeEnemies;
    std::vector<Handle<Character>> m_CurrentEnableInfoEnemyList;
    Ptr<ElementalSpriteSet> m_ElementalSpriteSet;
    int m_ShowUILimit = 0;
    Ptr<BossEnemyStatusWindowController> m_BossStatusWindowCtrl;
    Handle<Character> m_CurrentTargetCharacter;
    ThreatCallback m_OnFindThreatCharacter;
    int m_ActiveWindowCount = 0;
    std::optional<std::vector<int64_t>> m_QuestTargetEnemyIds;
};

} // namespace Velk
