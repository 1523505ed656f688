#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/ClientApp.h"
#include "app/systemui/UIManager.h"
#include "app/title/TitleScene.h"
#include "engine/core/Clock.h"
#include "ingame/flow/InGameScene.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/home/HomeTopScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/services/TestServer.h"

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace Velk {
namespace {

// The start is measured in a process of its own, so that neither the first run nor the server counts towards its
// processor time and peak memory. The benchmark runs itself again with these set.
constexpr const char* CONFIG_VARIABLE = "VELK_WARM_START_CONFIG";
constexpr const char* DATA_VARIABLE = "VELK_WARM_START_DATA";
constexpr const char* RESULT_VARIABLE = "VELK_WARM_START_RESULT";

constexpr double GIVE_UP_SECONDS = 120;
constexpr double MEGABYTE = 1024 * 1024;

/// Steps the client until the condition holds. The frames are those of a client at sixty a second, without the waits
/// between them, but for those on the network.
bool StepUntil(ClientApp& client, const std::function<bool()>& condition) {
    return Testing::RunUntilWithNetwork(condition, GIVE_UP_SECONDS, [&client] { return client.Step(); });
}

bool IsShowingLoadingTips() {
    return UIManager::IsValid() && UIManager::I()->IsShowLoadingTips();
}

ClientOptions OptionsFor(std::filesystem::path config, std::filesystem::path dataDir) {
    return {.config = std::move(config), .dataDir = std::move(dataDir), .headless = true};
}

bool IsOnTop(const TypeInfo& screen) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && !scenes->IsBusy() && scenes->PeekScene() && &scenes->PeekScene()->GetTypeInfo() == &screen;
}

/// The first run: the download and the title, with the registration that the title makes; then the way into play,
/// as the next start takes it, which downloads what play needs.
void FirstRun(const ClientOptions& options) {
    Clock::UseVirtualTime();
    {
        ClientApp client(options);
        client.Start();
        if (!StepUntil(client, [] { return IsOnTop(TypeOf<TitleScene>()); }))
            throw std::runtime_error("the first run did not reach the title");
        const auto registration = Make<UserRegisterApi>();
        registration->Param->Name = "Rin";
        const auto registered = NetworkManager::I()->Request(registration);
        if (!StepUntil(client, [&] { return registered->Completed(); }) || !registered->Succeeded())
            throw std::runtime_error("the first run could not register");
        client.Shutdown();
    }
    Clock::UseVirtualTime();
    ClientApp client(options);
    client.Start();
    // Play begins in the home town, under its menu, or in the quest that an ended client left.
    if (!StepUntil(client, [] { return IsOnTop(TypeOf<HomeTopScene>()) || IsOnTop(TypeOf<InGameScene>()); }))
        throw std::runtime_error("the first run did not reach play");
    client.Shutdown();
}

/// The most memory that this process has held, in megabytes. Unlike the resource usage's maximum, which a started
/// program takes over from the process that started it, it counts only this program.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(' ', 6))) * 1024 / MEGABYTE;
    }
    throw std::runtime_error("/proc/self/status gives no peak memory");
}

/// In the process of its own: the warm start, then the figures into the result file.
void MeasureWarmStart(const char* config) {
    Clock::UseVirtualTime();
    ClientApp client(OptionsFor(config, std::getenv(DATA_VARIABLE)));
    client.Start();
    const bool reached = StepUntil(client, IsShowingLoadingTips);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    std::ofstream(std::getenv(RESULT_VARIABLE)) << reached << " " << seconds(usage.ru_utime) + seconds(usage.ru_stime)
                                                << " " << PeakResidentMegabytes() << "\n";
    client.Shutdown();
}

/// What the start in its own process reports.
struct Measured {
    bool reached = false;
    double processorSeconds = 0;
    double peakMegabytes = 0;
};

/// Runs this benchmark again in a process of its own, with the variables set, and returns what it measured.
Measured MeasureInOwnProcess(const std::filesystem::path& config, const std::filesystem::path& dataDir,
                             const std::filesystem::path& result) {
    setenv(CONFIG_VARIABLE, config.c_str(), 1);
    setenv(DATA_VARIABLE, dataDir.c_str(), 1);
    setenv(RESULT_VARIABLE, result.c_str(), 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string name = "WarmStart";
    char* arguments[] = {const_cast<char*>(self.c_str()), name.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ);
    unsetenv(CONFIG_VARIABLE);
    unsetenv(DATA_VARIABLE);
    unsetenv(RESULT_VARIABLE);
    if (spawned != 0)
        throw std::runtime_error("cannot start the measured client");
    int status = 0;
    waitpid(child, &status, 0);
    Measured measured;
    std::ifstream(result) >> measured.reached >> measured.processorSeconds >> measured.peakMegabytes;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        measured.reached = false;
    return measured;
}

VELK_BENCHMARK(WarmStart) {
    if (const char* config = std::getenv(CONFIG_VARIABLE)) {
        MeasureWarmStart(config);
        return;
    }
    Testing::TestServer server;
    const ClientOptions options = OptionsFor(server->ClientSettingsFile(), server.Directory() / "client");
    FirstRun(options);
    const std::size_t downloadsBefore = server.Requests("/assets/").size();
    const Measured measured = MeasureInOwnProcess(options.config, options.dataDir, server.Directory() / "result");
    if (!measured.reached)
        throw std::runtime_error("the warm start did not reach the loading tips");
    Bench::Report("a warm start to the loading tips, without drawing: processor time", measured.processorSeconds, 0.5,
                  "s");
    Bench::Report("a warm start to the loading tips, without drawing: peak memory", measured.peakMegabytes, 150, "MB");
    Bench::Report("a warm start to the loading tips: downloads",
                  static_cast<double>(server.Requests("/assets/").size() - downloadsBefore), 0, "requests");
}

} // namespace
} // namespace Velk
