#include "actors/character/Character.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "episode/Episode.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeParameter.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/CameraPlacementCommands.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/commands/CastMovementCommands.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/commands/PresentationCommands.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/ui/UIEpisode.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/EpisodeStage.h"
#include "support/game/MainCamera.h"
#include "support/game/SampleEnemyGround.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

constexpr const char* TOUR = "4_900_001_001";

/// Plays the sample tour on the stage once its script has loaded, with the commands given after its own cast has
/// entered; an episode that the manager is asked for meanwhile plays as its header alone.
RoutineHandle PlayTheTour(EpisodeStage& stage, const EpisodeCommands& extra = {}) {
    PlayEveryEpisodeAsHeaderOnly(stage.manager);
    const Ptr<Future<EpisodeCommands>> script = EpisodeScriptUnpacker(EpisodeAssetName(TOUR)).Unpack();
    if (!Testing::RunUntil([&] { return script->Completed(); }) || !script->Succeeded())
        throw std::logic_error("The tour's script did not load");
    EpisodeCommands commands = script->GetValue();
    const auto fadeIn = std::ranges::find_if(commands, [](const Ptr<EpisodeCommandBase>& command) {
        return dynamic_cast<const SceneFadeEpisodeCommand*>(command.Get()) != nullptr;
    });
    commands.insert(fadeIn, extra.begin(), extra.end());
    return stage.Play(EpisodeStage::Request(TOUR), commands);
}

/// The tour's screen once it shows the layered effect and the ferryman's balloon, with three more balloons opened
/// beside it and typed out; tapping on the way.
Handle<UIEpisode3D> OpenFourBalloonsUnderTheLayeredEffect() {
    Handle<UIEpisode3D> screen;
    int frames = 0;
    if (!Testing::RunUntil(
            [&] {
                const Handle<EpisodeScene> scene = Testing::TopScreen().As<EpisodeScene>();
                screen = scene ? scene->EpisodeUI().As<UIEpisode3D>() : nullptr;
                const bool there = screen && screen->LayeredEffectAlpha() > 0.99f && !screen->CurrentBalloons().empty();
                if (!there && ++frames % 15 == 0)
                    EpisodeStage::Dispatch("OnClick");
                return there;
            },
            60))
        throw std::logic_error("The tour did not reach its layered effect");
    const auto header = Make<EpisodeTypeEpisodeCommand>();
    header->EpisodeType = Episode::EpisodeType::Episode3D;
    const auto parameter = Make<ExecuteParameter>(
        Make<Episode>(nullptr, Make<EpisodeParameter>(TOUR, false), EpisodeCommands{header}, nullptr), screen, nullptr,
        false);
    for (int i = 0; i < 3; ++i)
        screen->StartRoutine(
            screen->PlayMessage(parameter, false, Vector2(-300.0f + 300.0f * static_cast<float>(i), -150), "Rider",
                                "The far shore is open.", Episode::BalloonType::Normal,
                                Episode::BalloonPointType::Bottom, {}, -1, nullptr, false, false, false, {}));
    Testing::RunSeconds(3);
    if (screen->CurrentBalloons().size() != 4)
        throw std::logic_error("The four balloons did not open under the layered effect");
    return screen;
}

/// The pace of the walkers, in metres a second: about that of the tour's own two walks (4.4 m in a second, 3.7 m in
/// 1.2 seconds).
constexpr float WALK_SPEED = 3.5f;
/// The length of each walker's lane, toward the camera and back.
constexpr float LANE = 6;
constexpr float LEG_SECONDS = LANE / WALK_SPEED;

/// Walkers beside the tour's cast, each of the sample humans in turn, in a row before the camera, each running up and
/// down a lane of its own at the tour's pace: each `Turn`, called between measured frames, sends them along their
/// lanes from the end they have reached to the other. They start their run once and keep it from leg to leg, as a
/// walker does through a walk, rather than going to idle and back at each end.
class Walkers {
public:
    /// Frames of a sixtieth of a second that may be measured after a turn, while every walker is still on its way.
    static constexpr std::size_t LEG_FRAMES = static_cast<std::size_t>(LEG_SECONDS * 60) - 6;

    explicit Walkers(int count) : m_Count(count) {}

    /// The commands that enter them at the lanes' far ends, facing the camera, and that keep the tour's parameter for
    /// the walks.
    EpisodeCommands Enter() {
        EpisodeCommands commands;
        for (int i = 0; i < m_Count; ++i) {
            const auto enter = Make<EnterAvaterPresetEpisodeCommand>();
            enter->CharaId = FIRST_WALKER + i;
            enter->UniqueCharacterId = 1;
            enter->HModelId = 1 + i % 3;
            enter->HPersonal = 3;
            enter->Position = LaneEnd(i, true);
            enter->Rotation = 180;
            commands.push_back(enter);
        }
        const auto tour = EpisodeStage::Probe("walkers' tour");
        tour->Immediate = true;
        tour->onExecute = [this](const Ptr<ExecuteParameter>& parameter) { m_Tour = parameter; };
        commands.push_back(tour);
        return commands;
    }

    /// Sends each walker back along its lane, running; throws if one had stopped on its way since the last turn.
    void Turn(const Handle<UIEpisode3D>& screen) {
        if (!m_Tour)
            throw std::logic_error("The walkers' tour did not play");
        ExpectWalking();
        if (m_Leg == 0)
            for (int i = 0; i < m_Count; ++i)
                m_Tour->Resource()
                    ->CharacterSet()
                    ->GetAnimationPlayer(FIRST_WALKER + i, false, 1)
                    ->PlaySequence(Episode::MotionType::Run, false, {});
        const bool toFarEnd = m_Leg % 2 == 1;
        std::vector<Ptr<MoveAvaterEpisodeCommand>> legs;
        std::vector<RoutineHandle> walking;
        for (int i = 0; i < m_Count; ++i) {
            const auto walk = Make<MoveAvaterEpisodeCommand>();
            walk->CharaId = FIRST_WALKER + i;
            walk->UniqueCharacterId = 1;
            walk->StartPosition = LaneEnd(i, !toFarEnd);
            walk->MovedPosition = LaneEnd(i, toFarEnd);
            walk->Time = LEG_SECONDS;
            walk->IsImmediateExecute = true;
            walking.push_back(screen->StartRoutine(walk->Execute(m_Tour)));
            legs.push_back(walk);
        }
        // The last legs' walks were cut short by the new ones, and would wait for their ends for ever.
        for (const RoutineHandle& each : m_Walking)
            each.Stop();
        m_Legs = std::move(legs);
        m_Walking = std::move(walking);
        ++m_Leg;
    }

    /// Throws if a walker has reached the end of its lane since the last turn, has stopped running or is out of the
    /// camera's view.
    void ExpectWalking() const {
        if (!std::ranges::all_of(m_Walking, [](const RoutineHandle& each) { return each.IsRunning(); }))
            throw std::logic_error("A walker stopped on its way while it was measured");
        for (int i = 0; i < m_Count && !m_Walking.empty(); ++i) {
            const Handle<Character> member = EpisodeCastMember(m_Tour->Resource(), FIRST_WALKER + i, false, 1);
            if (!member || std::ranges::none_of(member->GetSceneObject()->GetComponentsInChildren<Renderer>(),
                                                [](const Handle<Renderer>& each) { return each->IsVisible(); }))
                throw std::logic_error("A walker is out of the camera's view");
            if (m_Tour->Resource()
                    ->CharacterSet()
                    ->GetAnimationPlayer(FIRST_WALKER + i, false, 1)
                    ->PlayingMotionType() != Episode::MotionType::Run)
                throw std::logic_error("A walker stopped running");
        }
    }

    void Stop() {
        for (const RoutineHandle& each : std::exchange(m_Walking, {}))
            each.Stop();
        m_Legs.clear();
    }

private:
    static constexpr int FIRST_WALKER = 11;

    static Vector3 LaneEnd(int walker, bool far) {
        return {-3.5f + static_cast<float>(walker), 0, 8.0f + static_cast<float>(walker % 2) - (far ? 0 : LANE)};
    }

    int m_Count;
    Ptr<ExecuteParameter> m_Tour;
    std::vector<Ptr<MoveAvaterEpisodeCommand>> m_Legs;
    std::vector<RoutineHandle> m_Walking;
    int m_Leg = 0;
};

/// The camera orbiting the walkers slowly for the rest of the tour.
EpisodeCommands AnOrbit() {
    const auto orbit = Make<RotateAxisCameraEpisodeCommand>();
    orbit->StartPosition = {0, 1.7f, -3};
    orbit->CenterPosition = {0, 1, 6};
    orbit->Axis = UIEpisodeParam::Axis::Y;
    orbit->Degrees = 40;
    orbit->Time = 3600;
    orbit->IsImmediateExecute = true;
    return {orbit};
}

/// The meadow that the tour's cast stands on, in view: without it they fall out of the world, and a frame costs
/// otherwise than one in which they stand or run.
void LayTheMeadow() {
    Testing::LayFloor(40);
}

/// Throws if a member of the cast is off the ground, fallen through it or out of the world.
void ExpectTheCastOnTheGround() {
    if (std::ranges::any_of(World::FindComponents<Character>(), [](const Handle<Character>& member) {
            return std::abs(member->GetTransform()->Position().y) > 0.1f;
        }))
        throw std::logic_error("A member of the tour's cast is off the ground");
}

/// The tour's busiest moment: walkers running, four balloons open, the camera orbiting, the layered effect. The walkers
/// stand at their lanes' far ends until the first `Turn`.
struct BusiestMoment {
    Walkers walkers;
    RoutineHandle playing;
    Handle<UIEpisode3D> screen;

    BusiestMoment(EpisodeStage& stage, int count) : walkers(count) {
        EpisodeCommands extra = walkers.Enter();
        std::ranges::copy(AnOrbit(), std::back_inserter(extra));
        playing = PlayTheTour(stage, extra);
        screen = OpenFourBalloonsUnderTheLayeredEffect();
        if (!playing.IsRunning())
            throw std::logic_error("The tour ended before its busiest moment");
    }

    /// Sends the walkers back along their lanes, for at most `Walkers::LEG_FRAMES` frames to be measured.
    void Turn() { walkers.Turn(screen); }

    void ExpectStill() const {
        if (!playing.IsRunning() || screen->CurrentBalloons().size() != 4 || screen->LayeredEffectAlpha() < 0.99f)
            throw std::logic_error("The busiest moment went while it was measured");
        walkers.ExpectWalking();
        ExpectTheCastOnTheGround();
    }

    /// Skips the rest of the tour and waits for it to end.
    void End() {
        walkers.Stop();
        EpisodeStage::Dispatch(EpisodeParameter::COMPLETE_EPISODE_EVENT);
        if (!Testing::RunUntil([&] { return !playing.IsRunning(); }))
            throw std::logic_error("The tour did not end when skipped");
    }
};

// A frame of an episode that holds still on a message waiting for a tap: the manager, its director and the screen
// have nothing to make while nothing changes.
VELK_BENCHMARK(EpisodeSteadyFrame) {
    EpisodeStage stage;
    const auto message = EpisodeStage::Probe("message");
    message->WaitForTap = true;
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), EpisodeStage::Script({message}));
    if (!Testing::RunUntil([] { return std::ranges::count(ProbeEpisodeCommand::Log(), "execute message") == 1; }))
        throw std::logic_error("The episode did not reach its message");
    Testing::RunFrames(30);
    Bench::ReportNoAllocation("a steady frame of a playing episode, its message waiting for a tap",
                              [] { Testing::RunFrames(1); });
    if (!playing.IsRunning())
        throw std::logic_error("The episode ended while it was measured");
}

// The same on the sample tour's screen: its first balloon has typed out and waits for a tap, over the field's camera.
VELK_BENCHMARK(EpisodeSteadyFrameOnABalloon) {
    Testing::StartAssets();
    LayTheMeadow();
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    const RoutineHandle playing = PlayTheTour(stage);
    const auto balloons = [] {
        const Handle<EpisodeScene> screen = Testing::TopScreen().As<EpisodeScene>();
        const Handle<UIEpisode3D> ui = screen ? screen->EpisodeUI().As<UIEpisode3D>() : nullptr;
        return ui ? ui->CurrentBalloons().size() : 0;
    };
    int frames = 0;
    if (!Testing::RunUntil([&] {
            if (++frames % 15 == 0)
                EpisodeStage::Dispatch("OnClick");
            return balloons() > 0;
        }))
        throw std::logic_error("The tour did not reach its first balloon");
    Testing::RunSeconds(3);
    if (balloons() != 1 || !playing.IsRunning())
        throw std::logic_error("The first balloon does not wait for its tap");
    Bench::ReportNoAllocation("a steady frame of the tour, its first balloon waiting for a tap",
                              [] { Testing::RunFrames(1); });
    if (balloons() != 1)
        throw std::logic_error("The balloon went while it was measured");
    ExpectTheCastOnTheGround();
}

// Typing in twelve balloons at once against typing in one, on the tour's screen over the field's camera: each balloon
// shows another character every third frame, so twelve may cost at most twice a frame with one. Before each batch of
// frames the screen's balloons go back to its pool and the side's open afresh and begin to type six long lines; a
// side whose typing has ended within a batch begins again, once in some eight hundred frames.
VELK_BENCHMARK(EpisodeTypingBalloons) {
    constexpr float SECONDS_PER_CHARACTER = 0.05f;
    const std::string line = "The ferry crosses slowly under the evening sky";
    const std::string message = line + "\n" + line + "\n" + line + "\n" + line + "\n" + line + "\n" + line;

    // Frames of a sixtieth of a second however long they take, so that the balloons have opened before the typing is
    // measured, and type at the same pace under a profiler.
    Clock::UseVirtualTime();
    Testing::StartAssets();
    LayTheMeadow();
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    const RoutineHandle playing = PlayTheTour(stage);
    Handle<UIEpisode3D> screen;
    int frames = 0;
    if (!Testing::RunUntil([&] {
            if (++frames % 15 == 0)
                EpisodeStage::Dispatch("OnClick");
            const Handle<EpisodeScene> scene = Testing::TopScreen().As<EpisodeScene>();
            screen = scene ? scene->EpisodeUI().As<UIEpisode3D>() : nullptr;
            return screen && !screen->CurrentBalloons().empty();
        }))
        throw std::logic_error("The tour did not reach its first balloon");
    // The balloons' own episode, of a 3D header, beside the tour's.
    const auto header = Make<EpisodeTypeEpisodeCommand>();
    header->EpisodeType = Episode::EpisodeType::Episode3D;
    const auto parameter = Make<ExecuteParameter>(
        Make<Episode>(nullptr, Make<EpisodeParameter>(TOUR, false), EpisodeCommands{header}, nullptr), screen, nullptr,
        false);

    std::vector<RoutineHandle> typing;
    int typingBalloons = 0;
    const auto open = [&](int balloons) {
        typingBalloons = balloons;
        for (const RoutineHandle& each : std::exchange(typing, {}))
            each.Stop();
        screen->ReturnAllMessageBox();
        for (int i = 0; i < balloons; ++i) {
            const Vector2 at(-450.0f + 300.0f * static_cast<float>(i % 4), 200.0f - 150.0f * static_cast<float>(i / 4));
            typing.push_back(screen->StartRoutine(screen->PlayMessage(
                parameter, true, at, "Ferryman " + std::to_string(i), message, Episode::BalloonType::Normal,
                Episode::BalloonPointType::Bottom, {}, SECONDS_PER_CHARACTER, nullptr, false, false, false, {})));
        }
    };
    const auto begin = [&](int balloons) {
        open(balloons);
        Testing::RunFrames(20);
        if (screen->CurrentBalloons().size() != static_cast<std::size_t>(balloons))
            throw std::logic_error("The balloons did not open");
    };
    const auto type = [&] {
        if (!std::ranges::all_of(typing, [](const RoutineHandle& each) { return each.IsRunning(); }))
            open(typingBalloons);
        Testing::RunFrames(1);
    };
    const std::vector<double> times = Bench::TimeAlternately({{[&] { begin(1); }, type}, {[&] { begin(12); }, type}});
    Bench::ReportRatio("a frame of the tour typing in twelve balloons against one", times[1], times[0], 2);
    if (Bench::IsProfiling()) {
        begin(1);
        Bench::Profiled("a frame of the tour typing in one balloon", [&] {
            for (int frame = 0; frame < 60; ++frame)
                type();
        });
        begin(12);
        Bench::Profiled("a frame of the tour typing in twelve balloons", [&] {
            for (int frame = 0; frame < 60; ++frame)
                type();
        });
    }
    if (!playing.IsRunning())
        throw std::logic_error("The tour ended while it was measured");
    ExpectTheCastOnTheGround();
}

// The tour under its layered effect, with the ferryman's balloon and three more open and typed out, over the field's
// camera: nothing is made while it waits for a tap.
VELK_BENCHMARK(EpisodeSteadyFrameUnderTheLayeredEffect) {
    Testing::StartAssets();
    LayTheMeadow();
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    const RoutineHandle playing = PlayTheTour(stage);
    const Handle<UIEpisode3D> screen = OpenFourBalloonsUnderTheLayeredEffect();
    if (!playing.IsRunning())
        throw std::logic_error("The four balloons do not wait under the layered effect");
    Bench::ReportNoAllocation("a steady frame of the tour under its layered effect with four balloons open",
                              [] { Testing::RunFrames(1); });
    if (screen->CurrentBalloons().size() != 4 || screen->LayeredEffectAlpha() < 0.99f)
        throw std::logic_error("The balloons or the layered effect went while it was measured");
    ExpectTheCastOnTheGround();
}

// The tour's busiest moment: six members running at the tour's pace, four balloons open, the camera orbiting them and
// the layered effect. Nothing is made from frame to frame. Frames of a sixtieth of a second, so that the walkers run
// as far in each as in play.
VELK_BENCHMARK(EpisodeSteadyFrameOfTheBusiestMoment) {
    Clock::UseVirtualTime();
    Testing::StartAssets();
    LayTheMeadow();
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    BusiestMoment busiest(stage, 6);
    busiest.Turn();
    Bench::ReportNoAllocation("a steady frame of the tour's busiest moment, six members running",
                              [] { Testing::RunFrames(1); });
    busiest.ExpectStill();
}

/// Times a frame of the busiest moment with one walker and with eight, on the tour's meadow under the client's
/// graphics settings, drawn through the graphics device or not, and gives the ratio; under a profiler, sixty frames
/// of each are counted under `part` and the number of walkers. An undrawn frame's ratio is held to its limit; a drawn
/// frame's time is mostly the software driver's, so its ratio is only noted, and its limit is read from our own code's
/// instruction counts under the profiler.
void CompareEightWalkersWithOne(std::string_view figure, std::string_view part, bool drawn) {
    // The client's graphics settings, whose blink frames the members' faces go through.
    Testing::UseScratchKeys();
    const Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    if (!graphics->GlobalConfig() || graphics->GlobalConfig()->blinkFrames.empty())
        throw std::logic_error("The graphics settings did not load their blink frames");
    LayTheMeadow();
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    const auto frame = [] { Testing::RunFrames(1); };
    double seconds[2] = {};
    for (const int walkers : {1, 8}) {
        BusiestMoment busiest(stage, walkers);
        // Only the measured frames are drawn: the way there would take a software driver long under a profiler.
        Graphics::SetDrawsEveryFrame(drawn);
        // The walkers turn back along their lanes, untimed, before each run of frames, which ends before they reach
        // the end.
        seconds[walkers == 8] = Bench::Time({[&] { busiest.Turn(); }, frame, Walkers::LEG_FRAMES});
        if (Bench::IsProfiling()) {
            busiest.Turn();
            Bench::Profiled(std::string(part) + (walkers == 8 ? " with eight walkers" : " with one walker"),
                            [] { Testing::RunFrames(60); });
        }
        Graphics::SetDrawsEveryFrame(false);
        busiest.ExpectStill();
        busiest.End();
    }
    if (drawn)
        Bench::Note(figure, seconds[1] / seconds[0], "x");
    else
        Bench::ReportRatio(figure, seconds[1], seconds[0], 1.5);
}

// The busiest moment with eight members running against one: each walker's animation, skinning and move may add
// little to the frame, eight costing at most one and a half times one. Frames of a sixtieth of a second, so that the
// orbit and the walks go at the same pace under a profiler. Nothing is drawn: there is no graphics device.
VELK_BENCHMARK(EpisodeEightWalkers) {
    Clock::UseVirtualTime();
    Testing::StartAssets();
    CompareEightWalkersWithOne("a frame of the tour's busiest moment with eight walkers against one",
                               "a frame of the busiest moment", false);
}

// The same as the client runs it: each measured frame drawn through the graphics device, in a window of the client's
// size, so that the render pass's own work (culling, each bone's skinning matrix, the draw list, the canvas) is in the
// frame. The device's driver draws in software here, where a phone's GPU would: its share of the time is not ours.
// Needs a graphics device, and says so where there is none.
VELK_BENCHMARK(EpisodeEightWalkersDrawn) {
    constexpr const char* FIGURE =
        "a drawn frame of the tour's busiest moment with eight walkers against one, by time, mostly the driver's";
    Clock::UseVirtualTime();
    std::optional<Testing::OffScreen> screen;
    try {
        screen.emplace(1280, 720);
    } catch (const Engine::NotSupportedException& error) {
        return Bench::Skip(FIGURE, error.what());
    }
    if (!Graphics::HasDevice())
        return Bench::Skip(FIGURE, "there is no graphics device");
    Testing::StartAssets();
    CompareEightWalkersWithOne(FIGURE, "a drawn frame of the busiest moment", true);
}

} // namespace
} // namespace Velk
