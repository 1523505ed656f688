#pragma once

namespace Velk {

class BossBattleSituation;
class Character;
class PlayerUnit;

/// Drives the boss-style windows of bosses and other threat enemies.
class BossEnemyStatusWindowController final : public Object {
public:
    /// Keeps one window for the boss, made by `create` when it is first registered.
    void RegisterTargetCharacter(const Handle<Character>& /*boss*/, const Ptr<BossBattleSituation>& /*situation*/,
                                 Func<Handle<SceneObject>()> /*create*/) {
        VELK_PENDING("BossEnemyStatusWindowController::RegisterTargetCharacter");
    }
    void UnRegisterTargetCharacter(const Handle<Character>& /*boss*/) {
        VELK_PENDING("BossEnemyStatusWindowController::UnRegisterTargetCharacter");
    }
    void OnChangePlayerUnit(const Ptr<PlayerUnit>& /*unit*/) {
        VELK_PENDING("BossEnemyStatusWindowController::OnChangePlayerUnit");
    }
    void SetPlayerTarget(const Handle<Character>& /*target*/) {
        VELK_PENDING("BossEnemyStatusWindowController::SetPlayerTarget");
    }
    void UnSetPlayerTarget() { VELK_PENDING("BossEnemyStatusWindowController::UnSetPlayerTarget"); }
    /// A field quest that asks to defeat a boss.
    void OnStartDefeatQuest() { VELK_PENDING("BossEnemyStatusWindowController::OnStartDefeatQuest"); }
    void OnStopDefeatQuest() { VELK_PENDING("BossEnemyStatusWindowController::OnStopDefeatQuest"); }
    void Pause() { VELK_PENDING("BossEnemyStatusWindowController::Pause"); }
    void Resume() { VELK_PENDING("BossEnemyStatusWindowController::Resume"); }
};

} // namespace Velk
