#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"

namespace Velk {
namespace {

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

} // namespace
} // namespace Velk
