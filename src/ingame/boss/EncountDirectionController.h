#pragma once

#include "combat/boss/BossBattle.h"
#include "combat/bullets/BulletManager.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Velk {

class BossBattleSituation;
class Character;
class CoroutineHandler;
class EnemyController;
class GeneralBossDirectionData;
class OptionMonsterController;
class UIEncountDirection;
struct EnemyDataSetModel;
struct NewMountMonsterEncounterModel;

/// One boss encounter's performance: a cut-in over the running game, the camera flight around the player onto the
/// bosses, or the boss's own episode. During the flight and the episode the enemies' and companions' AI is off, the
/// quest's clocks stand and the player's target ring is hidden; at the end all of it comes back.
class EncountDirectionController final : public Object {
public:
    using DirectionType = BossBattle::EncountDirectionType;

    /// Fixed margin around the line of bosses, in world units, when several are framed.
    static constexpr float MULTI_BOSS_MARGIN = 5;

    EncountDirectionController(std::vector<Handle<Character>> targetEnemys, Handle<UIEncountDirection> ui,
                               Ptr<EnemyDataSetModel> enemyData, Ptr<GeneralBossDirectionData> generalDirectionData,
                               Action<> onCameraAnimationFinish,
                               std::optional<std::vector<Handle<Character>>> battleEnemies, Action<> onStartDirection);

    /// Starts the routine of that kind on the owner; a skip of the camera flight brings it to its end state.
    Ptr<CoroutineHandler> CreateAndPlayDirectionHandler(const Handle<Component>& owner, DirectionType type,
                                                        const std::string& episodeAssetName, bool isImmediatelySkip);
    Routine ShowDirection(DirectionType type, std::string episodeAssetName, bool isImmediatelySkip);
    void Skip();
    /// The camera flight's end steps, run when it is skipped.
    void SkipNormalDirection();

    // ---- Framing, in world units and degrees ----

    /// The unit vector on the ground plane that faces the line of bosses (the least-squares normal of z over x),
    /// turned to the side of `reference`; the zero vector without targets.
    static Vector3 CalcEnemysDirection(const std::vector<Vector3>& positions, Vector3 reference);
    /// Where a camera stands to frame several bosses with that vertical field of view: the camera position and the
    /// direction it looks.
    static std::pair<Vector3, Vector3> CalcMultiBossFraming(const std::vector<Vector3>& positions,
                                                            const std::vector<Vector3>& statusUIPositions,
                                                            Vector3 player, float fieldOfView);
    /// Where a camera stands to show the whole boss, `distance` from its bounds along its forward and `euler`
    /// degrees above; without bounds (none) `distance` along its forward.
    static Vector3 CalcWholeVisibleCameraPosition(Vector3 position, Vector3 forward, Vector3 localScale,
                                                  std::optional<Bounds> worldBounds, float distance, float euler);

    /// Bullet kinds that survive the bullet release.
    const std::vector<BulletTrajectoryKind>& ExtrudeBullet() const { return EXTRUDE_BULLET; }

private:
    Routine NoneDirection();
    Routine FieldDirection();
    Routine SuddenPopDirection();
    Routine CutInDirection(bool suddenPop);
    Routine NormalDirection();
    Routine EventBossDirection(std::string episodeName, bool isImmediatelySkip);
    Routine ResumeCameraFunc(float duration);
    Routine OnAfterImmediateSkip();

    void PauseAi();
    void ResumeAi();
    void PlayIdleMotion(bool immediate);
    void ResetPlayerCondition();
    void ReleaseBullets();
    Ptr<NewMountMonsterEncounterModel> FindNewMountMonster() const;
    void ShowBattleEnemies();
    void FadeInBattleEnemies(float duration);
    static Ptr<BossBattleSituation> FightOf(const Handle<Character>& target);
    static void StopFogOf(const Handle<Character>& target);
    void ShowPlayerTarget(bool shown);
    std::pair<Vector3, Vector3> CalcBossFraming(float fieldOfView) const;
    Vector3 CalcWholeVisibleCameraPosition(const Handle<Character>& target) const;

    std::vector<Handle<Character>> m_TargetEnemys;
    Handle<UIEncountDirection> m_EncountDirection;
    Ptr<GeneralBossDirectionData> m_GeneralDirectionData;
    Action<> m_OnCameraAnimationFinish;
    /// Weak: the handler's routine keeps this controller.
    Weak<CoroutineHandler> m_Handler;
    std::optional<std::vector<Handle<Character>>> m_BattleEnemies;
    Action<> m_OnStartDirection;
    Ptr<EnemyDataSetModel> m_EnemyData;
    std::vector<BulletTrajectoryKind> EXTRUDE_BULLET;
    std::vector<Handle<EnemyController>> m_EnemyControllers;
    std::vector<Handle<OptionMonsterController>> m_OpmonControllers;
    Handle<Component> m_Owner;
    Handle<Character> m_Player;
};

} // namespace Velk
