#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/FirstRun.h"
#include "journeys/runner/Steps.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Journeys {
namespace {

// Steady frames of two screens around breeding, reached as a player reaches them in an account far into the game:
// the dictionary's detail of an owned mount monster, its model standing on the dictionary's stage, and the breeder
// missions' list gliding from its top to its end and back.

/// From the sub menu to the detail of an owned mount monster, whose model has loaded and stands.
constexpr std::string_view TO_DICTIONARY_DETAIL = R"steps(
tap object Bar/Right/MenuButton
wait scene SubMenuScene
tap object Entries/Dictionary
wait scene MonsterDictionaryTopScene
tap object Buttons/MountMonster
wait scene MonsterDictionaryMountMonsterListScene
tap object Thumbnail(Clone)/Tap[1]
wait scene MonsterDictionaryMountMonsterDetailScene
wait text "No. 001"
wait seconds 2
)steps";

constexpr std::string_view TO_MISSIONS = R"steps(
tap object Menu/BreederMission
wait scene BreederMissionScene
wait object Missions/Viewport/Content/BreederMissionRow(Clone)
wait seconds 2
)steps";

/// Frames after a screen has come up and before its frame is counted: its motions and tweens settle.
constexpr int WARM_UP_FRAMES = 120;

/// Registers a veteran and walks the steps from its home town.
void InVeteranAt(std::string_view steps, const std::function<void(ClientHost&)>& there) {
    ClientHost host({});
    host.SetPointer(Journeys::Host::Pointer::Mouse);
    Walk(host, "server state veteran");
    host.EnsureStarted();
    Walk(host, REGISTER_IN_FRANCE);
    Walk(host, AT_HOME);
    Walk(host, steps);
    there(host);
}

VELK_BENCHMARK(DictionaryDetailFrame) {
    InVeteranAt(TO_DICTIONARY_DETAIL, [](ClientHost& host) {
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame)
            host.RunFrame();
        Bench::ReportNoAllocation("a second of the dictionary's detail of an owned mount monster, its model "
                                  "standing on the stage",
                                  [&] {
                                      for (int each = 0; each < 60; ++each)
                                          host.RunFrame();
                                  });
    });
}

VELK_BENCHMARK(BreederMissionListScrolling) {
    InVeteranAt(TO_MISSIONS, [](ClientHost& host) {
        const Engine::Handle<Engine::SceneObject> missions = Testing::FindUI("Missions");
        const Engine::Handle<Engine::ScrollRect> list =
            missions ? missions->GetComponent<Engine::ScrollRect>() : nullptr;
        if (!list)
            throw std::runtime_error("the mission list has no scroll view");
        const auto frame = Testing::GlidingListFrame(*list, 0.02f, [&] { host.RunFrame(); }, "mission list");
        for (int warm = 0; warm < WARM_UP_FRAMES; ++warm)
            frame();
        const auto rows = Testing::FindUI("Missions/Viewport/Content")->GetTransform()->ChildCount();
        Bench::Note("rows in the mission list", static_cast<double>(rows), "");
        // A second of frames, so that what comes once a second is counted too.
        Bench::ReportNoAllocation("a second of the breeder missions' list scrolling, frame by frame", [&] {
            for (int each = 0; each < 60; ++each)
                frame();
        });
    });
}

} // namespace
} // namespace Journeys
