#include "actors/ai/AICommands.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/HateModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/BattleModule.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/SearchOperator.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/RecordViews.h"
#include "data/enemies/EnemyModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequencePlayer.h"
#include "support/Figure.h"
#include "support/game/SampleEnemyGround.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr int ENEMIES = 240;
constexpr int ENEMIES_PER_POINT = 4;
constexpr int WARM_UP_FRAMES = 300;
/// Thinking frames in place before the timings, by which the enemies that can notice the player have: the timings
/// then meet the same crowd however fast the machine runs them, under an instruction counter too.
constexpr int SETTLE_FRAMES = 600;
/// Alternating timings of a thinking and a still frame, of which the middle one counts.
constexpr int TIMINGS = 5;
/// Walks across cells, of which the least disturbed counts.
constexpr int WALKS = 3;
/// Frames counted under an instruction counter for each side: six seconds, two runs of the crowd and their closing
/// steps.
constexpr int PROFILED_FRAMES = 180;
/// Frames over which the actions that each side starts are counted: thirty seconds, over which the runs of the crowd,
/// two seconds and their closing steps each, fall out of step with one another.
constexpr int COUNTED_FRAMES = 900;

void Frame() {
    Clock::SetFixedDeltaTime(FRAME);
    World::RunFrame(FRAME);
}

std::string Points() {
    std::string points;
    for (int i = 0; i < ENEMIES / ENEMIES_PER_POINT; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / (ENEMIES / ENEMIES_PER_POINT);
        const float radius = 10 + static_cast<float>(i % 3) * 8;
        std::string ids;
        for (int e = 0; e < ENEMIES_PER_POINT; ++e)
            ids += (e ? "," : "") + std::to_string(1000 + i * 10 + e);
        points +=
            Format(R"({0}{{"No": {1}, "RelativePosition": {{"x": {2}, "y": 0, "z": {3}}}, "Radius": 3,
            "EnemyUnits": [{{"MapEnemyId": {1}, "EnemyId": 101, "GroupNo": 1, "PopCount": {4}, "EnemyUniqueIds": [{5}],
            "Hp": 1000000, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101}}]}})",
                   i ? "," : "", i + 1, radius * std::cos(angle), radius * std::sin(angle), ENEMIES_PER_POINT, ids);
    }
    return points;
}

/// 240 sample enemies, built as in the field with their trees, around a bare player: each thinks one frame in three.
/// They stand on a floor, and the player carries the hate module that makes it an opponent they can list: the figures
/// say how many found it.
struct Crowd {
    Crowd() {
        Testing::StartAssets();
        const Handle<Character> player = Testing::SampleEnemyGround(200);
        playerTransform = player->GetTransform();
        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const auto group = Testing::Record<MapEnemyGroupModel>(R"({"No": 1, "MapEnemyPopPoints": [)" + Points() + "]}");
        manager->StartRoutine(manager->Initialize({group}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        while (!manager->IsInitalized || manager->LiveEnemyCount() < ENEMIES)
            Frame();
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            controllers.push_back(slot->Enemy->GetSceneObject()->GetComponent<EnemyController>());
            searches.push_back(slot->Enemy->GetModule<SearchOperator>());
        }
    }

    /// Thinking is the controllers' ticks and the search that the search operator ticks for them.
    void SetThinking(bool thinking) {
        for (const Handle<EnemyController>& controller : controllers)
            controller->SetEnabled(thinking);
        for (const Ptr<SearchOperator>& search : searches)
            search->SetActive(thinking);
    }

    /// With rate 0 the enemies play the sequences they are told but stay where they are, so that a frame that thinks
    /// and one that does not carry the same movement, physics and streaming: none.
    void HoldPlace(bool hold) {
        for (const Handle<EnemyController>& controller : controllers) {
            if (hold)
                controller->Owner()->SetMoveSpeedrate(0);
            else
                controller->Owner()->ResetMoveSpeedrate();
        }
    }

    /// How many enemies have the player as their target.
    int Chasing() const {
        int chasing = 0;
        for (const Handle<EnemyController>& controller : controllers)
            chasing += IsChasing(controller);
        return chasing;
    }

    void DropCommands() {
        for (const Handle<EnemyController>& controller : controllers)
            if (controller->Owner())
                controller->Owner()->ClearCommand();
    }

    /// How many actions the enemies start in a frame, attacks included, on the average over `frames` frames.
    double StartedActions(int frames, const std::function<void()>& frame) const {
        int started = 0;
        const Action<MotionKey, int> count([&started](MotionKey, int) { ++started; });
        std::vector<Subscription> subscriptions;
        for (const Handle<EnemyController>& controller : controllers)
            if (controller->Owner())
                subscriptions.push_back(controller->Owner()->onPlayAction.Subscribe(count));
        for (int i = 0; i < frames; ++i)
            frame();
        return static_cast<double>(started) / frames;
    }

    static bool IsChasing(const Handle<EnemyController>& controller) {
        return controller->Owner() && controller->Owner()->GetTargeting() &&
               controller->Owner()->GetTargeting()->TargetCharacter();
    }

    Handle<EnemyManager> manager;
    std::vector<Handle<EnemyController>> controllers;
    std::vector<Ptr<SearchOperator>> searches;
    Handle<Transform> playerTransform;
};

/// The same thinking as plain calls, with the rays, the decisions and the schedule of the sample trees.
///
/// Each enemy that is alive, enabled and not held by a status effect takes its turn, as its controller does. It first
/// counts its attacks' cool times down, unless a status effect stops them, as a hand-written controller keeps them:
/// one to an attack, each from the attack's start. One that has not noticed the player searches in every frame, as its
/// search operator does: it walks its hate rows for the opponents that are there and can be targeted, measures each by
/// the distance that the opponent's hate row for it holds (by positions when there is none), keeps those within its
/// search range, takes the nearest and hands the result, none included, to its targeting. One that has noticed thinks
/// on its frame of three, or when it can chain its next attack: on every fourth thinking frame it casts the three rays
/// its view keeps (ahead and at the player within its battle range, at the player's body within its reach). While an
/// action runs it checks what that action checks: a run its target, its arrival by distance or by the body ray, the ray
/// for walls that only stop passage and its time; the way home a hit or an opponent close by; an attack or a hop its
/// time. Only when the action has ended does it decide again as the sample tree does: it builds the same list of
/// opponents, takes the first, which is the one it hates most, and hands it to its targeting; home when the target is
/// beyond its battle range from home, away when too close, an attack in reach when it can attack, the attack's cool
/// time has run out and its group lets it, else a run at the target, the reach doubled by the distance or by the body
/// ray in a boss battle of its leader. It then carries the decision out as the tree's tasks do, through the same calls:
/// a run faces where the targeting points and asks the controller for its action, a hop asks for its action, an attack
/// turns to the target and asks the controller for the attack, and the way home points the targeting at home and plays
/// its run or walk. An action that has ended takes the thinking frames of its task's closing steps before the next
/// decision, and a looping one is ended by a loop end command. Which enemies have noticed the player is taken from the
/// trees when it is built, so that both decide for the same enemies.
class PlainThinking {
public:
    static constexpr float TOO_CLOSE = 1.3f;
    static constexpr float IN_REACH = 2.5f;
    static constexpr float RUN_ARRIVAL = 2.2f;
    static constexpr float RUN_TIME = 2;
    /// An attack lasts its motion, or its follow time with half its spread when that is longer; a hop its motion.
    static constexpr float ATTACK_MOTION = 1.1f;
    static constexpr float ATTACK_FOLLOW = 0.8f + 0.5f * 0.6f;
    static constexpr float DODGE_MOTION = 0.6f;
    /// Thinking frames from the end of an action that ran its course to the next decision.
    static constexpr int RAN_ITS_COURSE_FRAMES = 8;
    /// The search branch's wait after its search.
    static constexpr float IDLE_TIME = 0.5f;
    static constexpr float NOTICE_ON_THE_WAY_HOME = 10;
    static constexpr int ATTACK_NO = 1;
    static constexpr int32_t VIEW_LAYERS = AI::ViewInfo::WALL_LAYER | AI::ViewInfo::THROUGH_WALL_LAYER;

    PlainThinking(const Crowd& crowd, Handle<Transform> player) : m_Player(std::move(player)) {
        for (const Handle<EnemyController>& controller : crowd.controllers) {
            const Handle<Character> owner = controller->Owner();
            const Ptr<IAIParameter>& record = controller->AIParameter();
            m_Enemies.push_back({.owner = owner,
                                 .controller = controller,
                                 .transform = owner->GetTransform(),
                                 .home = owner->GetTransform()->Position(),
                                 .centre = owner->Physics()->ControllerCenter(),
                                 .searchRange = record->GetSearchRange(),
                                 .battleRange = record->GetBattleRange(),
                                 .uniqueId = owner->UniqueId(),
                                 .hasTarget = Crowd::IsChasing(controller)});
            for (const Ptr<AI::AISkillInfo>& slot : controller->ActionInfo())
                m_Enemies.back().attacks.push_back({.index = slot->AttackIdx, .coolTime = slot->CoolTime});
        }
        m_View.layerMask = VIEW_LAYERS;
        m_View.hitTriggers = false;
        m_Body.layerMask = CharacterOpponentUtility::ToOpponentLayerMask(CharacterGroup::Enemy);
        m_Body.hitTriggers = false;
        m_ThroughWall.layerMask = AI::ViewInfo::THROUGH_WALL_LAYER;
        m_ThroughWall.hitTriggers = false;
    }

    void Frame() {
        for (Enemy& enemy : m_Enemies) {
            const Character& owner = *enemy.owner;
            if (owner.IsDead() || !owner.IsActiveAndEnabled() || IsHeld(owner))
                continue;
            CoolDown(enemy);
            if (!enemy.hasTarget)
                Search(enemy);
            else if (owner.canTransitionToNextAttack || enemy.uniqueId % 3 == m_Frame % 3)
                Think(enemy);
        }
        ++m_Frame;
        m_Time += FRAME;
        Bench::DoNotOptimize(m_Hits);
        Bench::DoNotOptimize(m_Requests);
    }

    int Chasing() const {
        return static_cast<int>(
            std::count_if(m_Enemies.begin(), m_Enemies.end(), [](const Enemy& enemy) { return enemy.hasTarget; }));
    }

    /// Counts the decisions from here on.
    void StartCounting() {
        m_CountedFrom = m_Frame;
        m_RequestsBefore = m_Requests;
    }

    /// How many enemies decide anew in a frame, on the average since counting started.
    double DecisionsPerFrame() const {
        const int frames = m_Frame - m_CountedFrom;
        return frames ? static_cast<double>(m_Requests - m_RequestsBefore) / frames : 0;
    }

private:
    enum class Action {
        None,
        Home,
        Away,
        Attack,
        Run,
        Idle
    };
    /// How a running action ended: it ran its course, its motion stopped, or its target was lost.
    enum class Ending {
        Done,
        Stopped,
        Lost
    };
    /// An attack and the time before it can start again.
    struct Attack {
        int32_t index = 0;
        float coolTime = 0;
        float remaining = 0;
    };
    struct Enemy {
        Handle<Character> owner;
        Handle<EnemyController> controller;
        Handle<Transform> transform;
        Vector3 home;
        Vector3 centre;
        float searchRange = 0;
        float battleRange = 0;
        int32_t uniqueId = 0;
        int viewCount = 0;
        bool hasTarget = false;
        Action action = Action::None;
        float actionEnd = 0;
        Character* target = nullptr;
        /// The body ray's hits, kept as the view keeps each of its rays'.
        std::array<Engine::RaycastHit, 8> bodyHits;
        int bodyHitCount = 0;
        /// The running action's motion loops: its end is a loop end command.
        bool stopLoop = false;
        Ending ending = Ending::Done;
        /// Thinking frames left before the next decision, once an action has ended; the loop end is sent at the first.
        int windDown = 0;
        bool loopEndDue = false;
        /// The battle branch failed: the search branch searches and idles before the next decision.
        bool searchDue = false;
        /// The way home plays its motions by itself, as its task does.
        AI::ReusableActionCommand homeCommand;
        /// The enemy's attacks, one to each of its records' actions.
        std::vector<Attack> attacks;
    };

    static bool IsHeld(const Character& owner) {
        const EnchantStatus* enchant = owner.GetEnchantStatus().Get();
        return enchant && !enchant->CanFlickSkill();
    }

    static void CoolDown(Enemy& enemy) {
        const EnchantStatus* enchant = enemy.owner->GetEnchantStatus().Get();
        if (enchant && enchant->IsStopSkillCoolTime())
            return;
        for (Attack& attack : enemy.attacks)
            attack.remaining = std::max(0.0f, attack.remaining - FRAME);
    }

    /// The opponents in the owner's hate rows that are there and can be targeted, in the rows' order.
    void ListOpponents(const Character& owner) {
        m_List.clear();
        const Ptr<HateModule>& hate = owner.Hate();
        if (!hate)
            return;
        for (const std::unique_ptr<HateModule::Param>& row : hate->TargetableCharacters()) {
            const Handle<Character>& opponent = row->Chara;
            if (!opponent || !opponent->IsActiveAndEnabled())
                continue;
            const Ptr<HateModule>& opponentHate = opponent->Hate();
            if (opponentHate && opponentHate->IsActive() && opponent->CanTarget())
                m_List.push_back(opponent.Get());
        }
    }

    /// By the opponent's hate row for the owner, or by positions when it has none.
    static float SqrDistance(const Character& owner, Character& opponent) {
        if (const HateModule::Param* row = opponent.Hate()->GetParam(owner))
            return row->SqrMagnitude;
        return (opponent.GetTransform()->Position() - owner.GetTransform()->Position()).SqrMagnitude();
    }

    void Search(Enemy& enemy) {
        const Character& owner = *enemy.owner;
        ListOpponents(owner);
        Character* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (Character* opponent : m_List) {
            const float sqrDistance = SqrDistance(owner, *opponent);
            if (sqrDistance <= enemy.searchRange * enemy.searchRange && sqrDistance < best) {
                best = sqrDistance;
                nearest = opponent;
            }
        }
        if (const Ptr<Targeting>& targeting = owner.GetTargeting())
            targeting->SetTarget(Handle<ITargetable>(nearest));
    }

    void Think(Enemy& enemy) {
        if (++enemy.viewCount > 3 && enemy.target) {
            enemy.viewCount = 0;
            const Vector3 at = enemy.transform->Position();
            const Vector3 toTarget = enemy.target->GetTransform()->Position() - at;
            const float range = enemy.battleRange;
            m_Hits +=
                Engine::Physics::Raycast(Ray(at + enemy.centre, enemy.transform->Forward()), m_Buffer, range, m_View);
            m_Hits += Engine::Physics::Raycast(Ray(at + Vector3(0, 0.1f, 0), toTarget), m_Buffer, range, m_View);
            enemy.bodyHitCount =
                Engine::Physics::Raycast(Ray(at + enemy.centre, toTarget), enemy.bodyHits, IN_REACH, m_Body);
        }
        if (enemy.windDown > 0) {
            WindDown(enemy);
            return;
        }
        if (enemy.action != Action::None && Continues(enemy))
            return;
        if (enemy.action != Action::None)
            End(enemy);
        if (enemy.windDown == 0)
            Decide(enemy);
    }

    /// What the running action checks at a thinking frame; false once it has ended, with how it ended.
    bool Continues(Enemy& enemy) {
        const Character& owner = *enemy.owner;
        enemy.ending = Ending::Done;
        switch (enemy.action) {
        case Action::Run: {
            Character* target = enemy.target;
            if (!target || !target->CanTarget() || target->IsDead() || !target->IsActiveAndEnabled()) {
                enemy.ending = Ending::Lost;
                return false;
            }
            const Vector3 toTarget = target->GetPosition() - owner.GetPosition();
            m_Hits += Engine::Physics::Raycast(Ray(owner.GetPosition(), toTarget), m_Buffer, toTarget.Magnitude(),
                                               m_ThroughWall);
            if (const Ptr<Targeting>& targeting = owner.GetTargeting())
                targeting->SetTarget(Handle<ITargetable>(target));
            if (m_Time > enemy.actionEnd)
                return false;
            if ((owner.GetTransform()->Position() - target->GetPosition()).SqrMagnitude() < RUN_ARRIVAL * RUN_ARRIVAL)
                return false;
            if (IsOnTarget(enemy, *target, RUN_ARRIVAL - 0.5f))
                return false;
            enemy.ending = Ending::Stopped;
            return owner.IsPlayingSequence(MotionKey::Run);
        }
        case Action::Home:
            return !enemy.controller->IsHitDamage && !OpponentClose(owner);
        default:
            return m_Time <= enemy.actionEnd;
        }
    }

    /// An ended action takes the thinking frames that the sample tree takes before its next decision, the loop end
    /// of a looping motion at the first: eight for an action that ran its course, over its task's closing steps and
    /// the tree's way back to the decision (a chasing enemy of the trees idles for 23 or 24 frames between its runs,
    /// and these calls for as many), and two for a lost target. A run whose motion stopped fails the battle branch
    /// after its loop end: the search branch follows, which searches and idles. An attack ends with its follow time
    /// and decides at the next; the way home gives way at once.
    static void End(Enemy& enemy) {
        switch (enemy.action) {
        case Action::Run:
            enemy.windDown = enemy.ending == Ending::Lost      ? 2
                             : enemy.ending == Ending::Stopped ? 3
                                                               : RAN_ITS_COURSE_FRAMES;
            enemy.loopEndDue = enemy.stopLoop && enemy.ending != Ending::Lost;
            enemy.searchDue = enemy.ending == Ending::Stopped;
            break;
        case Action::Idle:
            enemy.windDown = 3;
            break;
        case Action::Away:
            enemy.windDown = RAN_ITS_COURSE_FRAMES;
            enemy.loopEndDue = enemy.stopLoop;
            break;
        case Action::Attack:
            enemy.controller->Data()->SetIsAttacking(false);
            enemy.windDown = 1;
            break;
        default:
            break;
        }
        enemy.action = Action::None;
    }

    void WindDown(Enemy& enemy) {
        if (std::exchange(enemy.loopEndDue, false))
            enemy.owner->EnqueueCommand(LoopEndCommand::Instance());
        if (--enemy.windDown > 0)
            return;
        if (!std::exchange(enemy.searchDue, false)) {
            Decide(enemy);
            return;
        }
        Search(enemy);
        Start(enemy, Action::Idle, IDLE_TIME);
        Play(enemy, MotionKey::Idle);
    }

    /// The body ray hit the target's character within the distance.
    static bool IsOnTarget(const Enemy& enemy, const Character& target, float distance) {
        const Handle<Transform> targetTransform = target.GetTransform();
        for (int i = 0; i < enemy.bodyHitCount; ++i) {
            const Engine::RaycastHit& hit = enemy.bodyHits[i];
            if (!hit.collider || hit.distance > distance)
                continue;
            for (Handle<Transform> up = hit.collider->GetTransform(); up; up = up->Parent())
                if (up == targetTransform)
                    return true;
        }
        return false;
    }

    static bool OpponentClose(const Character& owner) {
        const Ptr<HateModule>& hate = owner.Hate();
        for (const std::unique_ptr<HateModule::Param>& row : hate->TargetableCharacters()) {
            const Handle<Character>& other = row->Chara;
            if (other && other->IsActiveAndEnabled() && other->Hate() && other->Hate()->IsActive() &&
                (other->GetPosition() - owner.GetPosition()).SqrMagnitude() <
                    NOTICE_ON_THE_WAY_HOME * NOTICE_ON_THE_WAY_HOME)
                return true;
        }
        return false;
    }

    void Decide(Enemy& enemy) {
        Character& owner = *enemy.owner;
        ++m_Requests;
        ListOpponents(owner);
        Character* target = m_List.empty() ? nullptr : m_List.front();
        enemy.target = target;
        if (const Ptr<Targeting>& targeting = owner.GetTargeting())
            targeting->SetTarget(Handle<ITargetable>(target));
        if (!target) {
            enemy.action = Action::None;
            return;
        }
        const Handle<Character> leader = enemy.controller->Leader();
        const Ptr<BattleModule> battle = leader ? leader->GetModule<BattleModule>() : nullptr;
        const float reach = battle && battle->IsBossBattle() ? 2 : 1;
        const float sqrDistance = (target->GetPosition() - owner.GetPosition()).SqrMagnitude();
        const auto within = [&](float range) {
            return sqrDistance <= range * range * reach * reach || IsOnTarget(enemy, *target, range * reach);
        };
        if ((target->GetTransform()->Position() - enemy.home).SqrMagnitude() > enemy.battleRange * enemy.battleRange) {
            Start(enemy, Action::Home, 0);
            GoHome(enemy);
        } else if (within(TOO_CLOSE)) {
            Start(enemy, Action::Away, DODGE_MOTION);
            Play(enemy, MotionKey::Dodge);
        } else if (within(IN_REACH) && CanAttack(enemy)) {
            Start(enemy, Action::Attack, std::max(ATTACK_MOTION, ATTACK_FOLLOW));
            StartAttack(enemy, *target);
        } else {
            Start(enemy, Action::Run, RUN_TIME);
            FaceTargeting(owner);
            Play(enemy, MotionKey::Run);
        }
    }

    void Start(Enemy& enemy, Action action, float time) {
        enemy.action = action;
        enemy.actionEnd = m_Time + time;
        enemy.stopLoop = false;
    }

    /// Faces where the targeting points.
    static void FaceTargeting(const Character& owner) {
        if (const Ptr<LookDirection>& look = owner.Look()) {
            look->UseTarget = true;
            look->IsSequenceLookDirectionLock = false;
        }
    }

    /// Asks the controller for the action unless its motion plays already, as an action task does; the controller
    /// takes the request at the end of its thinking frame, when it is ready for the next.
    void Play(Enemy& enemy, MotionKey sequence) {
        AI::AIController& controller = *enemy.controller;
        if (controller.IsWaitingPlayAction())
            return;
        Character& owner = *enemy.owner;
        if (const Ptr<SequencePlayer>& sequences = owner.GetSequencePlayer())
            enemy.stopLoop = sequence != MotionKey::Idle && sequences->IsMotionKeyLooping(sequence, 0);
        if (!owner.IsPlayingSequence(sequence))
            controller.VelkBT_Action(sequence, 0);
        controller.VelkBT_ActionFailure();
    }

    void StartAttack(Enemy& enemy, const Character& target) {
        Character& owner = *enemy.owner;
        if (const Ptr<LookDirection>& look = owner.Look()) {
            look->UseTarget = false;
            if (const Ptr<Targeting>& targeting = owner.GetTargeting())
                targeting->UnsetTarget();
            look->SetDirection(target.GetTransform()->Position() - enemy.transform->Position(), false);
            look->IsSequenceLookDirectionLock = false;
        }
        enemy.controller->Data()->SetIsAttacking(true);
        enemy.controller->VelkBT_Attack(ATTACK_NO, 0);
        for (Attack& attack : enemy.attacks)
            if (attack.index == ATTACK_NO)
                attack.remaining = std::max(0.0f, attack.coolTime);
    }

    /// Points the targeting at home and runs there from beyond the search range, else walks.
    void GoHome(Enemy& enemy) {
        Character& owner = *enemy.owner;
        if (const Ptr<Targeting>& targeting = owner.GetTargeting())
            targeting->SetTarget(enemy.home);
        const SequencePlayer* sequences = owner.GetSequencePlayer().Get();
        const bool run = (owner.GetPosition() - enemy.home).SqrMagnitude() > enemy.searchRange * enemy.searchRange &&
                         sequences && sequences->HasMotionKey(MotionKey::Run, 0);
        const MotionKey sequence = run ? MotionKey::Run : MotionKey::WalkForward;
        if (!owner.IsPlayingSequence(sequence))
            enemy.homeCommand.Enqueue(owner, sequence);
    }

    static bool CanAttack(const Enemy& enemy) {
        if (!enemy.owner->CanAttack())
            return false;
        const Ptr<AI::GroupAI> group = enemy.controller->Data()->GetGroup();
        if (group && !group->IsAttackableMember())
            return false;
        for (const Attack& attack : enemy.attacks)
            if (attack.index == ATTACK_NO)
                return attack.remaining <= 0;
        return false;
    }

    Handle<Transform> m_Player;
    std::vector<Enemy> m_Enemies;
    std::vector<Character*> m_List;
    std::array<Engine::RaycastHit, 8> m_Buffer;
    Engine::QueryFilter m_View;
    Engine::QueryFilter m_Body;
    Engine::QueryFilter m_ThroughWall;
    int m_Frame = 0;
    float m_Time = 0;
    int m_Hits = 0;
    int m_Requests = 0;
    int m_CountedFrom = 0;
    int m_RequestsBefore = 0;
};

/// The longest frames of one walk across cells and back, and the standing frame it is measured against.
struct Walk {
    double standing = 0;
    double leaving = 0;
    double longest = 0;
};

Walk WalkAcrossCells(const Crowd& crowd, double standing) {
    constexpr float STEP = 1.5f;
    constexpr float FAR = 160;
    Walk walk{.standing = standing};
    for (float x = 0; x < FAR; x += STEP) {
        crowd.playerTransform->SetPosition({x, 0, 0});
        walk.leaving = std::max(walk.leaving, Bench::TimeOnce(Frame));
    }
    walk.longest = walk.leaving;
    for (float x = FAR; x > 0; x -= STEP) {
        crowd.playerTransform->SetPosition({x, 0, 0});
        walk.longest = std::max(walk.longest, Bench::TimeOnce(Frame));
    }
    return walk;
}

VELK_BENCHMARK(EnemyThinking) {
    Crowd crowd;
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        Frame();
    Bench::ReportNoAllocation("a steady frame of 240 searching enemies, a third of them thinking", Frame);
    crowd.HoldPlace(true);
    for (int i = 0; i < SETTLE_FRAMES; ++i)
        Frame();
    // The thinking part is the small difference of two whole frames, which a loaded machine moves by more than the
    // part itself: the middle of several alternating timings is taken.
    std::vector<std::array<double, 2>> timings;
    for (int i = 0; i < TIMINGS; ++i) {
        const auto [thinking, still] = Bench::TimeAlternately(
            [&] {
                crowd.SetThinking(true);
                Frame();
            },
            [&] {
                crowd.SetThinking(false);
                Frame();
            });
        timings.push_back({thinking, still});
    }
    std::ranges::sort(timings, {}, [](const std::array<double, 2>& timing) { return timing[0] - timing[1]; });
    const auto [thinking, still] = timings[TIMINGS / 2];
    crowd.SetThinking(true);
    Bench::Note("enemies that have the player as their target", crowd.Chasing(), "enemies");
    Bench::Note("a frame of 240 enemies on the sample tree, holding their place", thinking * 1000, "ms");
    Bench::Note("the same frame without thinking", still * 1000, "ms");
    Bench::Note("the smallest thinking part of the timings", (timings.front()[0] - timings.front()[1]) * 1e6, "us");
    Bench::Note("the largest", (timings.back()[0] - timings.back()[1]) * 1e6, "us");
    // The plain calls are timed as the thinking is, as their part of a frame that does not think: timed alone, back to
    // back, they would find in the caches all that a frame's other work puts out of them, and the thinking does not.
    PlainThinking plain(crowd, crowd.playerTransform);
    std::vector<double> plainParts;
    for (int i = 0; i < TIMINGS; ++i) {
        const auto [withPlain, without] = Bench::TimeAlternately(
            [&] {
                crowd.SetThinking(false);
                Frame();
                plain.Frame();
            },
            [&] {
                crowd.SetThinking(false);
                Frame();
            });
        plainParts.push_back(withPlain - without);
    }
    std::ranges::sort(plainParts);
    const double baseline = plainParts[TIMINGS / 2];
    // For instruction counts, which a loaded machine does not move: the thinking part is the difference of the first
    // two, against the difference of the third and the second, whose frames carry out what the plain calls start. A run
    // without a profiler leaves them out, so that the walk below meets the crowd timed above.
    if (Bench::IsProfiling()) {
        Bench::Profiled("thinking frames", [&] {
            crowd.SetThinking(true);
            for (int i = 0; i < PROFILED_FRAMES; ++i)
                Frame();
        });
        Bench::Profiled("still frames", [&] {
            crowd.SetThinking(false);
            for (int i = 0; i < PROFILED_FRAMES; ++i)
                Frame();
        });
        Bench::Profiled("still frames with the plain calls", [&] {
            crowd.SetThinking(false);
            for (int i = 0; i < PROFILED_FRAMES; ++i) {
                Frame();
                plain.Frame();
            }
        });
        crowd.SetThinking(true);
    }
    Bench::Note("enemies that the plain calls chase", plain.Chasing(), "enemies");
    // Both sides are to start the same actions: each counted over the same number of frames, the trees' first.
    Bench::Note("actions that the trees start in a frame",
                crowd.StartedActions(COUNTED_FRAMES,
                                     [&] {
                                         crowd.SetThinking(true);
                                         Frame();
                                     }),
                "actions");
    plain.StartCounting();
    Bench::Note("actions that the plain calls start in a frame",
                crowd.StartedActions(COUNTED_FRAMES,
                                     [&] {
                                         crowd.SetThinking(false);
                                         Frame();
                                         plain.Frame();
                                     }),
                "actions");
    Bench::Note("enemies that decide anew in a frame of the plain calls", plain.DecisionsPerFrame(), "enemies");
    Bench::Note("the plain calls alone, back to back", Bench::Time([&] { plain.Frame(); }) * 1e6, "us");
    // Without frames between them, the actions that those calls asked for never ran: they are dropped, so that the
    // frames below do not start with thousands of them.
    crowd.DropCommands();
    crowd.SetThinking(true);
    Bench::ReportRatio("the thinking part of that frame, against the same rays and decisions as plain calls",
                       thinking - still, baseline, 2.5);
    crowd.HoldPlace(false);

    // The player runs three cells east and back: the crowd's cell falls out of reach, is vanished, and pops again. A
    // frame timed once meets whatever else the machine does meanwhile, which a loaded one does often: the walk is made
    // several times, each after a timing of the standing frame, and the least disturbed walk counts against the least
    // disturbed standing timing. Pairing each walk with its own standing timing would favour a walk whose standing
    // timing was the one disturbed.
    crowd.SetThinking(true);
    std::vector<Walk> walks;
    for (int i = 0; i < WALKS; ++i) {
        const double standing = Bench::Time(Frame);
        walks.push_back(WalkAcrossCells(crowd, standing));
    }
    // Under an instruction counter, one walk more is counted, its frames of popping and vanishing included.
    if (Bench::IsProfiling())
        Bench::Profiled("a walk across cells", [&] { WalkAcrossCells(crowd, 0); });
    const double standing = std::ranges::min(walks, {}, &Walk::standing).standing;
    const Walk least = std::ranges::min(walks, {}, &Walk::longest);
    const Walk most = std::ranges::max(walks, {}, &Walk::longest);
    Bench::Note("the longest frame going away", least.leaving * 1000, "ms");
    Bench::Note("the longest frame of the most disturbed walk, against a frame standing", most.longest / standing, "x");
    Bench::ReportRatio("the longest frame of a walk across cells, against a frame standing", least.longest, standing,
                       3);
}

} // namespace
} // namespace Velk
