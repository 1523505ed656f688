/*
 * Turns the command line into options and takes the client from its start to the reset of the
 * process. Run goes through Start, Step and Shutdown, which another driver can call itself in the
 * same order. m_Application tells them whether the client is up: Start creates it, Step returns
 * false without it, and Shutdown ends and drops it.
 */
#include "app/shell/ClientApp.h"

#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/Main.h"
#include "engine/core/AppInfo.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/window/AppLink.h"
#include "engine/window/Application.h"

#include <cstdio>

namespace Velk {
namespace {

constexpr const char* WINDOW_TITLE = "Velk";
constexpr int SMALLEST_SIDE = 320;
constexpr int LARGEST_SIDE = 16384;

} // namespace

// `options` supplies the defaults as well as taking the results, so a value set by the caller
// holds unless the command line gives another. Callers must test whether a code is present, not
// whether it is non-zero, since a returned 0 also means that the client should not start.
std::optional<int> ParseClientOptions(int argc, char** argv, ClientOptions& options) {
    const CommandLineRules sides{.typeName = "PIXELS", .range = {{SMALLEST_SIDE, LARGEST_SIDE}}, .showDefault = true};
    CommandLine commandLine("Velk, an action role-playing game. scripts/play starts it with a development server.");
    commandLine.AddText("--config", options.config.string(), "The settings file that velk-devserver writes",
                        {.typeName = "FILE", .existingFile = true});
    commandLine.AddText("--data-dir", options.dataDir.string(), "Keeps the player's data and downloads in this folder",
                        {.typeName = "DIR"});
    commandLine.AddNumber("--width", options.width, "The window's width in pixels", sides);
    commandLine.AddNumber("--height", options.height, "The window's height in pixels", sides);
    commandLine.AddFlag("--full-screen", "Covers the whole screen");
    commandLine.AddFlag("--touch", "Plays with the phone's controls: the virtual stick, and the mouse as a finger");
    commandLine.AddFlag("--log-console", std::string("Writes warnings and errors to the console, in place of ") +
                                             CLIENT_LOG_FILE + " in the data folder");
    commandLine.AddPositional("link", options.deepLink,
                              "A link to open, such as https://velk.test/dl/breeding/invitation?code=X",
                              {.typeName = "LINK"});
    commandLine.SetVersion(AppInfo::Version());

    const CommandLineResult result = commandLine.Parse(argc, argv);
    // Returns before `options` is touched, so help, the version or a bad option leaves it
    // unchanged.
    if (result.exitCode) {
        std::fputs(result.output.c_str(), stdout);
        if (!result.error.empty())
            std::fprintf(stderr, "velk: %s (velk --help lists the options)\n", result.error.c_str());
        return result.exitCode;
    }
    options.config = commandLine.Text("--config");
    options.dataDir = commandLine.Text("--data-dir");
    options.width = commandLine.Number("--width");
    options.height = commandLine.Number("--height");
    // The flag can only switch this on: a true set by the caller stays true without it.
    options.fullScreen = options.fullScreen || commandLine.Flag("--full-screen");
    options.touch = options.touch || commandLine.Flag("--touch");
    options.deepLink = commandLine.Text("link");
    // Unlike the flags above, this overwrites the caller's choice: Nowhere becomes File when
    // --log-console is not given.
    options.log = commandLine.Flag("--log-console") ? LogOutput::Console : LogOutput::File;
    return std::nullopt;
}

ClientApp::ClientApp(ClientOptions options) : m_Options(std::move(options)) {}

// Covers a client that is dropped without Shutdown. After Shutdown the pointer is empty, so the
// process state is not reset again under another client that may have started since.
ClientApp::~ClientApp() {
    if (m_Application)
        Shutdown();
}

void ClientApp::Start() {
    // The root comes first because the log's path below is taken from the data folder.
    if (!m_Options.dataDir.empty())
        Directories::SetRoot(m_Options.dataDir);
    // Set up before the settings are read and the window is made, so that the log file can take
    // what they report.
    if (m_Options.log == LogOutput::File)
        EngineLog::WriteToFile(Directories::Data() / CLIENT_LOG_FILE);
    if (!m_Options.config.empty())
        Settings::Load(m_Options.config);
    m_Application = std::make_unique<Application>(Application::Options{
        .window = {.title = WINDOW_TITLE, .size = {m_Options.width, m_Options.height}, .offScreen = m_Options.headless},
        .fullScreen = m_Options.fullScreen,
    });
    if (!m_Options.deepLink.empty())
        AppLink::Activate(m_Options.deepLink);
    InputManager::UseDesktopDevices(m_Options.touch);
    Main::BeforeFirstSceneLoad(m_Options.log == LogOutput::Console);
    Scene::Load(Scenes::MainSceneName);
}

bool ClientApp::Step() {
    // Also false before Start and after Shutdown, so a loop on Step ends by itself.
    return m_Application && m_Application->Step();
}

void ClientApp::Shutdown() {
    // There is no application if Start threw before making it. The reset below is still needed
    // then, as the data root, the log and the settings may already be set.
    if (m_Application) {
        m_Application->End();
        m_Application.reset();
    }
    // Comes last, since the application may still use the clocks and other process-wide state
    // while it ends and is destroyed.
    ResetProcess();
}

int ClientApp::Run() {
    // Only Start is covered: a failure there gives one line on standard error and exit code 1,
    // while an exception from a frame goes on to the caller.
    try {
        Start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velk: %s\n", error.what());
        Shutdown();
        return 1;
    }
    while (Step()) {
    }
    Shutdown();
    return 0;
}

} // namespace Velk
