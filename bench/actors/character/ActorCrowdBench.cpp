#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "ingame/LayerDefine.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sequences/events/CharacterStateEvents.h"
#include "support/Figure.h"
#include "support/game/SampleEnemyGround.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
/// The character manager's capacity.
constexpr int ACTORS = 120;
constexpr int FEW = 30;
constexpr int WARM_UP_FRAMES = 90;
/// Frames counted under a profiler for each crowd.
constexpr int PROFILED_FRAMES = 30;

void Frame() {
    Clock::SetFixedDeltaTime(FRAME);
    World::RunFrame(FRAME);
}

/// A point of four sample enemies on each of 30 rings' places, 8 to 24 units from the origin.
std::string Points() {
    std::string points;
    constexpr int PER_POINT = 4;
    for (int i = 0; i < ACTORS / PER_POINT; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / (ACTORS / PER_POINT);
        const float radius = 8 + static_cast<float>(i % 3) * 8;
        std::string ids;
        for (int e = 0; e < PER_POINT; ++e)
            ids += (e ? "," : "") + std::to_string(1000 + i * 10 + e);
        points += Format(R"({0}{{"No": {1}, "RelativePosition": {{"x": {2}, "y": 0, "z": {3}}}, "Radius": 3,
            "EnemyUnits": [{{"MapEnemyId": {1}, "EnemyId": 101, "GroupNo": 1, "PopCount": {4}, "EnemyUniqueIds": [{5}],
            "Hp": 1000000, "ScaleFactor": 1, "ModelId": 101, "MotionId": 101, "SequenceId": 101}}]}})",
                         i ? "," : "", i + 1, radius * std::cos(angle), radius * std::sin(angle), PER_POINT, ids);
    }
    return points;
}

/// 120 sample enemies as the field builds them, their thinking off, each told every frame to run along a slowly
/// turning direction on a floor, around a bare player; their run loops with four span events.
struct Crowd {
    Crowd() {
        Testing::StartAssets();
        Testing::StoreSampleEnemy();
        Testing::LayFloor(300);
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        player->SetParameter(Make<CharacterStatus>(1000000, 100, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                             Make<PlayerParameter>(), nullptr);
        player->AttachHate(Make<PlayerHateModule>(nullptr));
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        characters->Add(player);
        const Handle<EnemyManager> manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const auto group = Testing::Record<MapEnemyGroupModel>(R"({"No": 1, "MapEnemyPopPoints": [)" + Points() + "]}");
        manager->StartRoutine(manager->Initialize({group}, {}, true, false));
        manager->StartRoutine(manager->InitialPop());
        while (!manager->IsInitalized || manager->LiveEnemyCount() < ACTORS)
            Frame();
        for (const Ptr<EnemyPopState>& slot : manager->EnemyList()) {
            slot->Enemy->GetSceneObject()->GetComponent<EnemyController>()->SetEnabled(false);
            actors.push_back(slot->Enemy);
            commands.push_back(Make<MoveUpdateCommand>(Vector3::Forward(), true));
        }
        AddSpanEventsToRun(*actors.front());
    }

    /// Four overlapping windows on each pass of the run loop, beside any events it has, in the sequence data that every
    /// actor shares.
    static void AddSpanEventsToRun(Character& actor) {
        struct Window {
            Ptr<SequenceEvent> event;
            float begin, end;
        };
        for (const char* action : {"run_f", "run_f_normal"}) {
            const Ptr<SequenceAsset> run = actor.GetSequencePlayer()->FindSequence(action);
            if (!run)
                throw std::runtime_error(std::string("The sample enemy has no ") + action);
            for (const Ptr<MotionSequence>& sequence : run->GetSequenceSet()->SequenceList()) {
                const Window windows[] = {{Make<SuperArmorEvent>(), 0.05f, 0.25f},
                                          {Make<DisableBlowEvent>(), 0.1f, 0.3f},
                                          {Make<DisableStaggerEvent>(), 0.2f, 0.4f},
                                          {Make<DisableKnockBackEvent>(), 0.3f, 0.5f}};
                MotionSequence::Events events = sequence->EventList();
                for (const Window& window : windows) {
                    window.event->SetBeginTime(window.begin);
                    window.event->SetEndTime(window.end);
                    events.push_back(window.event);
                }
                std::ranges::stable_sort(events, {}, &SequenceEvent::GetBeginTime);
                sequence->SetEvents(std::move(events));
            }
        }
    }

    /// Only the first `count` actors stay in play.
    void KeepInPlay(int count) {
        for (std::size_t i = 0; i < actors.size(); ++i)
            actors[i]->GetSceneObject()->SetActive(static_cast<int>(i) < count);
        bool isInWindow = false;
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            Step();
            isInWindow |= !actors.front()->GetSequencePlayer()->PlayingEvents().empty();
        }
        if (count > 0 && !isInWindow)
            throw std::runtime_error("The running actors play none of their span events");
    }

    static Vector3 Heading(int frame, std::size_t actor) {
        const float angle = static_cast<float>(frame) * 0.03f + static_cast<float>(actor);
        return {std::sin(angle), 0, std::cos(angle)};
    }

    void Step() {
        ++m_Frame;
        for (std::size_t i = 0; i < actors.size(); ++i)
            if (actors[i]->GetSceneObject()->IsActiveSelf()) {
                // One command for each actor, as a controller that keeps its own would give.
                commands[i]->m_Direction = Heading(m_Frame, i);
                actors[i]->EnqueueCommand(commands[i]);
            }
        Frame();
    }

    std::vector<Handle<Character>> actors;
    std::vector<Ptr<MoveUpdateCommand>> commands;
    int m_Frame = 0;
};

/// The same number of bare capsule controllers, each shaped as its actor's, moved along the same heading at a run's
/// pace with gravity, and the same ground cast under each as the actors' movement makes: a sphere of the capsule's
/// radius, from half a unit above its foot, against the ground layers. As an actor's movement does, a grounded
/// controller is still pressed down by a frame's fall from rest, and one in the air gathers speed.
class BareControllers {
public:
    static constexpr float RUN_SPEED = 6;
    static constexpr float GRAVITY = -60;
    static constexpr float CAST_RAISE = 0.5f;
    static constexpr float CAST_DISTANCE = 3.5f;

    explicit BareControllers(const Crowd& crowd) {
        for (const Handle<Character>& actor : crowd.actors) {
            const Handle<SceneObject> object = SceneObject::Create("Bare");
            object->SetLayer(LayerDefine::Enemy);
            object->GetTransform()->SetPosition(actor->GetTransform()->Position() + Vector3(0, 0, 60));
            const Handle<CharacterController> controller = object->AddComponent<CharacterController>();
            const CharacterController& shape = *actor->GetCharacterController();
            controller->SetRadius(shape.Radius());
            controller->SetHeight(shape.Height());
            controller->SetCenter(shape.Center());
            controller->SetSkinWidth(shape.SkinWidth());
            controller->SetSlopeLimit(shape.SlopeLimit());
            controller->SetStepOffset(shape.StepOffset());
            m_Controllers.push_back(controller);
        }
        m_Filter.layerMask = CharacterPhysics::GROUND_LAYER_MASK;
        m_Filter.hitTriggers = false;
    }

    void Step() {
        ++m_Frame;
        for (std::size_t i = 0; i < m_Controllers.size(); ++i) {
            const Handle<CharacterController>& controller = m_Controllers[i];
            const float radius = controller->Radius();
            const Vector3 from =
                controller->GetTransform()->Position() + Vector3(0, CAST_RAISE + radius - controller->SkinWidth(), 0);
            const int hits = Physics::SphereCast(Ray(from, Vector3::Down()), radius, m_Hits, CAST_DISTANCE, m_Filter);
            float& fallSpeed = m_FallSpeeds[i];
            if (hits > 0)
                fallSpeed = 0;
            const float fall = FRAME * (fallSpeed + FRAME * GRAVITY * 0.5f);
            if (hits == 0)
                fallSpeed += FRAME * GRAVITY;
            controller->Move(Crowd::Heading(m_Frame, i) * (RUN_SPEED * FRAME) + Vector3(0, fall, 0));
        }
    }

    /// Out of play, the controllers leave the collision world to the actors, as the actors leave it to them.
    void SetActive(bool active) {
        for (const Handle<CharacterController>& controller : m_Controllers)
            controller->GetSceneObject()->SetActive(active);
    }

private:
    std::vector<Handle<CharacterController>> m_Controllers;
    std::vector<float> m_FallSpeeds = std::vector<float>(ACTORS);
    std::array<RaycastHit, 6> m_Hits;
    QueryFilter m_Filter;
    int m_Frame = 0;
};

/// What a frame of the running actors may cost against their bare controllers. Both sides make the same controller
/// moves, so the figure holds the actors' own work, what their frame costs beyond those moves, and a move made cheaper
/// for both sides alike must not fail it. When the limit was 2.5, 120 bare controllers took 68 us a frame and the
/// actors 150 us (2.2): the limit let the actors' own work, 82 us, grow by a quarter (1.5 / 1.2). The controller's
/// move was then made 2.8 times cheaper for both (a bare frame 68 -> 24.5 us; by instruction count 758,000 ->
/// 330,000), and the actors' own work fell too, by less (82 -> 51 us; 920,000 -> 490,000 instructions), which put the
/// figure at 3.1 (2.49 by instruction count). The limit lets that own work grow by the same quarter: 1 + 1.25 x 2.1.
constexpr double OWN_WORK_LIMIT = 3.6;

VELK_BENCHMARK(ActorCrowd) {
    Crowd crowd;
    crowd.KeepInPlay(ACTORS);
    Bench::ReportNoAllocation("a steady frame of 120 running actors", [&] { crowd.Step(); });
    const double many = Bench::Time([&] { crowd.Step(); });
    Bench::Profiled("frames of 120 actors", [&] {
        for (int i = 0; i < PROFILED_FRAMES; ++i)
            crowd.Step();
    });
    crowd.KeepInPlay(FEW);
    const double few = Bench::Time([&] { crowd.Step(); });
    Bench::Profiled("frames of 30 actors", [&] {
        for (int i = 0; i < PROFILED_FRAMES; ++i)
            crowd.Step();
    });
    Bench::ReportRatio("a frame of 120 running actors, against one of 30", many, few, 4.5);
    crowd.KeepInPlay(0);
    BareControllers bare(crowd);
    const double controllers = Bench::Time([&] { bare.Step(); });
    Bench::Profiled("frames of 120 bare controllers", [&] {
        for (int i = 0; i < PROFILED_FRAMES; ++i)
            bare.Step();
    });
    bare.SetActive(false);
    crowd.KeepInPlay(ACTORS);
    const double again = Bench::Time([&] { crowd.Step(); });
    Bench::ReportRatio("a frame of 120 running actors, against 120 bare capsule controllers moved the same way", again,
                       controllers, OWN_WORK_LIMIT);
}

} // namespace
} // namespace Velk
