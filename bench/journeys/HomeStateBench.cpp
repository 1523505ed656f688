#include "engine/core/format/Format.h"
#include "ingame/map/MapManager.h"
#include "journeys/runner/ClientHost.h"
#include "journeys/runner/FirstRun.h"
#include "journeys/runner/Steps.h"
#include "outgame/home/field/HomeController.h"
#include "support/Figure.h"

namespace Journeys {
namespace {

// The home of an account far into the game, which holds the full stock and has every menu open, against the home of
// a new player on the first road: the figures count the development server's work too, alike for both sides.

/// A second after the arrival the home's field may still be starting, and a trip home must start from play: without
/// this second look for the menu's label, the first trip begins before the field plays.
constexpr std::string_view MENU_AGAIN = R"steps(
wait text "Quest" within 60
)steps";

/// From the home town to the home town again through the map cycle, until the home menu shows.
constexpr std::string_view HOME_AGAIN = R"steps(
open HomeAgainScene
wait object HomeTripUnderWay within 10
wait no object HomeTripUnderWay within 120
wait scene HomeTopScene within 60
wait text "Quest" within 60
)steps";

/// Trips measured for each account, of which the best counts: the trip is the same every time on the virtual clock,
/// while the machine's other load is not.
constexpr int TRIPS = 3;
/// Frames of the home after the trips before its frame is counted: the menu's and the field's motions settle.
constexpr int HOME_WARM_UP_FRAMES = 300;
/// The home motions of that account's monsters and characters, one of each kind.
constexpr std::size_t HOME_MOTIONS = 8;

/// Registers an account in the server's start state and runs `atHome` in its home town, once a first trip home has
/// filled the caches.
void AtHomeIn(std::string_view state, const std::function<void(ClientHost&)>& atHome) {
    ClientHost host({});
    host.SetPointer(Journeys::Host::Pointer::Mouse);
    Walk(host, Engine::Format("server state {0}", state));
    host.EnsureStarted();
    Walk(host, REGISTER_IN_FRANCE);
    Walk(host, AT_HOME);
    Walk(host, MENU_AGAIN);
    Walk(host, HOME_AGAIN);
    atHome(host);
}

/// The best processor time of a trip home, among TRIPS.
double EnteringHomeSeconds(Host& host) {
    double best = std::numeric_limits<double>::infinity();
    for (int trip = 0; trip < TRIPS; ++trip) {
        const double before = Bench::ProcessorSeconds();
        Walk(host, HOME_AGAIN);
        best = std::min(best, Bench::ProcessorSeconds() - before);
    }
    return best;
}

VELK_BENCHMARK(HomeVeteran) {
    double road = 0;
    AtHomeIn("road", [&](ClientHost& host) {
        Bench::Profiled("entering home, road", [&] { road = EnteringHomeSeconds(host); });
    });
    double veteran = 0;
    AtHomeIn("veteran", [&](ClientHost& host) {
        Bench::Profiled("entering home, veteran", [&] { veteran = EnteringHomeSeconds(host); });
        for (int frame = 0; frame < HOME_WARM_UP_FRAMES; ++frame)
            host.RunFrame();
        // Its monsters and characters play out a home motion of each kind meanwhile.
        const Engine::Handle<Velk::HomeController> field =
            Velk::MapManager::IsValid() ? Velk::MapManager::I()->GetHomeController() : nullptr;
        const std::size_t motions = field ? field->HomeMotionAreas().size() : 0;
        if (motions != HOME_MOTIONS)
            throw std::runtime_error(Engine::Format("{0} home motions play, not {1}", motions, HOME_MOTIONS));
        Bench::ReportNoAllocation("a steady frame of the home of an account far into the game, headless, its home "
                                  "motions playing",
                                  [&] { host.RunFrame(); });
    });
    Bench::Note("entering home warm, road", road * 1e3, "ms");
    Bench::ReportRatio("entering home warm with an account far into the game, against a new player's: processor time",
                       veteran, road, 3);
}

} // namespace
} // namespace Journeys
