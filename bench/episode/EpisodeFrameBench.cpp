#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeScene.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "episode/ui/UIEpisode.h"
#include "presentation/camera/CameraManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/game/MainCamera.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

constexpr const char* TOUR = "4_900_001_001";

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
    Testing::StartMainCamera()->ChangeFollowCamera();
    EpisodeStage stage;
    PlayEveryEpisodeAsHeaderOnly(stage.manager);
    const Ptr<Future<EpisodeCommands>> script = EpisodeScriptUnpacker(EpisodeAssetName(TOUR)).Unpack();
    if (!Testing::RunUntil([&] { return script->Completed(); }) || !script->Succeeded())
        throw std::logic_error("The tour's script did not load");
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(TOUR), script->GetValue());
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
}

} // namespace
} // namespace Velk
