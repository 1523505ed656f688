#include "app/systemui/UIManager.h"
#include "devserver/Json.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasPass.h"
#include "engine/ui/canvas/RectTransform.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/FirstRun.h"
#include "journeys/runner/Steps.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"

namespace Journeys {
namespace {

// The road as a player walks it, through the whole client against the development server in this process: the
// figures count the server's work too, alike for both sides of a ratio.

/// From the home menu into the first quest's field, until its enemies stand there.
constexpr std::string_view ENTER_QUEST = R"steps(
tap text "Quest"
wait scene RankQuestSelectScene
tap text "Meadow Patrol (SAMPLE)"
tap text "Set Out"
wait scene 20100000001 within 60
wait enemies 3 within 30
)steps";

/// The quest-start banner comes and goes; until then play takes no pause.
constexpr std::string_view BANNER = R"steps(
wait text "Quest Start" within 20
wait no text "Quest Start" within 20
)steps";

/// From the fight, by the pause menu's retire, home again.
constexpr std::string_view RETIRE = R"steps(
press Escape
wait scene InGamePauseScene
tap text "Retire"
wait scene QuestRetireConfirmScene
tap text "Retire"
wait scene QuestRetireBonusScene within 30
tap text "Back to Home"
wait scene HomeTopScene within 60
)steps";

/// Frames that the fight runs before its frame is measured: the enemies come at the player and hit it.
constexpr int FIGHT_WARM_UP_FRAMES = 300;

/// The processor time that the steps take.
double ProcessorSecondsOf(Host& host, std::string_view steps) {
    const double before = Bench::ProcessorSeconds();
    Walk(host, steps);
    return Bench::ProcessorSeconds() - before;
}

// A crowd on the first quest's field: its sample data with the one group's pop points laid out as a grid in front of
// the start, one enemy each.

constexpr int CROWD_COLUMNS = 10;
constexpr float CROWD_SPACING = 2.5f;
/// Where the grid's first row stands, ahead of the start.
constexpr float CROWD_NEAREST = 6;
constexpr std::string_view CROWD_QUEST = "quests/100200001.json";
/// Frames of a crowd's fight before the body runs.
constexpr int CROWD_WARM_UP_FRAMES = 60;
constexpr int CROWD_MEASURED_FRAMES = 60;
/// The crowds are measured in turn, this many times each: the play is the same every time, on the virtual clock, while
/// the machine's other load is not, so a crowd's figure is its best round, the one least slowed by what else ran.
constexpr int CROWD_ROUNDS = 3;

/// A copy of the sample data whose first quest pops `count` enemies.
std::filesystem::path CrowdContent(int count, const std::filesystem::path& directory) {
    std::filesystem::remove_all(directory);
    std::filesystem::copy(DevServer::Options::DefaultContentDirectory(), directory,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path questFile = directory / CROWD_QUEST;
    DevServer::Json quest = DevServer::ReadJson(questFile);
    DevServer::Json& points = quest.at("floors").at(0).at("mapEnemyGroups").at(0).at("mapEnemyPopPoints");
    const DevServer::Json pattern = points.at(0);
    points = DevServer::Json::array();
    for (int index = 0; index < count; ++index) {
        DevServer::Json point = pattern;
        const int column = index % CROWD_COLUMNS;
        const int row = index / CROWD_COLUMNS;
        point["no"] = index + 1;
        point["relativePosition"] = {{"x", (static_cast<float>(column) - (CROWD_COLUMNS - 1) / 2.0f) * CROWD_SPACING},
                                     {"y", 0},
                                     {"z", CROWD_NEAREST + static_cast<float>(row) * CROWD_SPACING}};
        point["radius"] = 0.5;
        DevServer::Json& unit = point.at("enemyUnits").at(0);
        unit["mapEnemyId"] = 1000 + index;
        unit["enemyUniqueIds"] = {10000 + index};
        points.push_back(std::move(point));
    }
    DevServer::WriteJson(questFile, quest);
    return directory;
}

/// Runs `body` in the fight among `count` enemies on the first quest's field, once they have come at the party.
void InCrowdFight(int count, const std::function<void(ClientHost&)>& body) {
    const std::filesystem::path content =
        std::filesystem::temp_directory_path() / Engine::Format("velk-crowd-{0}-{1}", count, getpid());
    {
        ClientHost host({}, DevServer::Options{.contentDirectory = CrowdContent(count, content)});
        host.SetPointer(Journeys::Host::Pointer::Mouse);
        host.EnsureStarted();
        Walk(host, REGISTER_IN_FRANCE);
        Walk(host, Engine::Format(R"steps(
tap text "Quest"
wait scene RankQuestSelectScene
tap text "Meadow Patrol (SAMPLE)"
tap text "Set Out"
wait scene 20100000001 within 60
wait enemies {0} within 60
)steps",
                                  count));
        Walk(host, BANNER);
        for (int frame = 0; frame < CROWD_WARM_UP_FRAMES; ++frame)
            host.RunFrame();
        body(host);
    }
    std::filesystem::remove_all(content);
}

/// Seconds of processor time that a frame of the fight takes among `count` enemies.
double CrowdFrameSeconds(int count) {
    double seconds = 0;
    InCrowdFight(count, [&](ClientHost& host) {
        // As for the fight of ten: the crowd has reached the party and fights it, and what its first blows load and
        // make is behind.
        for (int frame = 0; frame < FIGHT_WARM_UP_FRAMES; ++frame)
            host.RunFrame();
        Bench::Profiled(Engine::Format("among {0} enemies", count), [&] {
            const double before = Bench::ProcessorSeconds();
            for (int frame = 0; frame < CROWD_MEASURED_FRAMES; ++frame)
                host.RunFrame();
            seconds = (Bench::ProcessorSeconds() - before) / CROWD_MEASURED_FRAMES;
        });
    });
    return seconds;
}

VELK_BENCHMARK(RoadCrowd) {
    double few = std::numeric_limits<double>::infinity();
    double many = few;
    for (int round = 0; round < CROWD_ROUNDS; ++round) {
        const double roundFew = CrowdFrameSeconds(30);
        const double roundMany = CrowdFrameSeconds(120);
        Bench::Note(Engine::Format("round {0}: among 120 enemies, against 30", round + 1), roundMany / roundFew, "x");
        few = std::min(few, roundFew);
        many = std::min(many, roundMany);
    }
    Bench::ReportRatio("a frame of the fight among 120 enemies, against 30: processor time", many, few, 4);
}

/// The fight of the party of three among ten enemies, which strike at it, with their effects and the HUD.
constexpr int FIGHT_ENEMIES = 10;
/// Frames of that fight measured together, so that blows, their numbers and their sounds fall among them.
constexpr int FIGHT_MEASURED_FRAMES = 60;

VELK_BENCHMARK(RoadFightOfTen) {
    InCrowdFight(FIGHT_ENEMIES, [](ClientHost& host) {
        for (int frame = 0; frame < FIGHT_WARM_UP_FRAMES; ++frame)
            host.RunFrame();
        Bench::ReportNoAllocation("a second of the steady fight, headless (three units, ten enemies, effects, HUD)",
                                  [&] {
                                      for (int frame = 0; frame < FIGHT_MEASURED_FRAMES; ++frame)
                                          host.RunFrame();
                                  });
    });
}

/// From the home into the free-walk field, and back from its enemies until none is left near: the HUD is idle.
constexpr std::string_view FREE_WALK_AWAY = R"steps(
wait scene 10100000001 within 40
server flag FreeWalkQuest
open FreeWalkDepartureScene
wait scene 20100000001 within 60
wait enemies 5 within 30
hold S 6
wait enemies 0 within 5
)steps";

/// Frames after the walk before the idle field is measured: the camera and the HUD's fades settle.
constexpr int IDLE_WARM_UP_FRAMES = 120;
/// Frames of the idle field with its HUD that a profile of it covers.
constexpr int IDLE_PROFILED_FRAMES = 600;

VELK_BENCHMARK(RoadIdleHud) {
    ClientHost host({});
    host.SetPointer(Journeys::Host::Pointer::Mouse);
    host.EnsureStarted();
    Walk(host, REGISTER_IN_FRANCE);
    Walk(host, FREE_WALK_AWAY);
    for (int frame = 0; frame < IDLE_WARM_UP_FRAMES; ++frame)
        host.RunFrame();
    const Engine::Handle<Engine::SceneObject> sceneUI = Velk::UIManager::I()->SceneUIRoot()->GetSceneObject();
    // Each batch switches before it starts and lets the frame that lays the HUD out again pass untimed, so that
    // showing or hiding the HUD costs no frame of it.
    const auto switchTo = [&](bool shown) {
        return [&, shown] {
            if (sceneUI->IsActiveSelf() != shown)
                sceneUI->SetActive(shown);
            host.RunFrame();
        };
    };
    const auto frame = [&] { host.RunFrame(); };
    const std::vector<double> times = Bench::TimeAlternately({{switchTo(true), frame}, {switchTo(false), frame}});
    Bench::Note("a frame of the idle field with the scene UI hidden", times.at(1) * 1e6, "us");
    Bench::ReportRatio("a frame of the idle field with the whole HUD, against the scene UI hidden", times.at(0),
                       times.at(1), 1.25);
    // A profile of each side, so that what the HUD adds is their difference.
    const auto profiledFrames = [&] {
        for (int frame = 0; frame < IDLE_PROFILED_FRAMES; ++frame)
            host.RunFrame();
    };
    switchTo(false)();
    Bench::Profiled("idle field, scene UI hidden", [&] { profiledFrames(); });
    switchTo(true)();
    Bench::Profiled("idle HUD", [&] { profiledFrames(); });
    const Engine::CanvasPass& canvases = Engine::CanvasPass::I();
    Bench::Note("canvases with batches of their own walked in the last frame", canvases.WalkedLayers(), "");
    Bench::Note("canvases with batches of their own kept in the last frame", canvases.ReusedLayers(), "");
    Bench::ReportNoAllocation("a steady frame of the idle HUD in the free-walk field", [&] { host.RunFrame(); });
}

VELK_BENCHMARK(Road) {
    ClientHost host({});
    host.SetPointer(Journeys::Host::Pointer::Mouse);
    host.EnsureStarted();
    Walk(host, REGISTER_IN_FRANCE);
    // The first trip fills the caches that the measured one finds.
    Walk(host, ENTER_QUEST);
    Walk(host, BANNER);
    Walk(host, RETIRE);

    double entering = 0;
    Bench::Profiled("entering", [&] { entering = ProcessorSecondsOf(host, ENTER_QUEST); });
    Walk(host, BANNER);
    for (int frame = 0; frame < FIGHT_WARM_UP_FRAMES; ++frame)
        host.RunFrame();
    Bench::ReportNoAllocation("a steady frame of the fight, headless (three units, three enemies, HUD)",
                              [&] { host.RunFrame(); });
    Walk(host, RETIRE);

    // A warm start, up to the loading tips that come where a new player's title would.
    const double before = Bench::ProcessorSeconds();
    Bench::Profiled("warm start", [&] {
        host.Restart();
        if (!Testing::RunUntilWithNetwork(
                [] { return Velk::UIManager::IsValid() && Velk::UIManager::I()->IsShowLoadingTips(); }, 120,
                [&host] { return host.RunFrame(); }))
            throw std::runtime_error("the warm start did not reach the loading tips");
    });
    const double warmStart = Bench::ProcessorSeconds() - before;
    Bench::ReportRatio("entering the first quest from a warm cache, against a warm start: processor time", entering,
                       warmStart, 2);
}

} // namespace
} // namespace Journeys
