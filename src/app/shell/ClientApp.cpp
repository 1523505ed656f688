#include "app/shell/ClientApp.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/Main.h"
#include "engine/core/AppInfo.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/window/AppLink.h"
#include "engine/window/Application.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace Velk {
namespace {

constexpr const char* WINDOW_TITLE = "Velk";
constexpr int SMALLEST_SIDE = 320;
constexpr int LARGEST_SIDE = 16384;

} // namespace

std::optional<int> ParseClientOptions(int argc, char** argv, ClientOptions& options) {
    // Without descriptions, the checks add nothing to the names of the values in the help.
    const CLI::Validator existingFile = CLI::Validator(CLI::ExistingFile).description("");
    const CLI::Validator sides = CLI::Validator(CLI::Range(SMALLEST_SIDE, LARGEST_SIDE)).description("");
    CLI::App commandLine("Velk, an action role-playing game. scripts/play starts it with a development server.");
    commandLine.add_option("--config", options.config, "The settings file that velk-devserver writes")
        ->check(existingFile)
        ->type_name("FILE");
    commandLine.add_option("--data-dir", options.dataDir, "Keeps the player's data and downloads in this folder")
        ->type_name("DIR");
    commandLine.add_option("--width", options.width, "The window's width in pixels")
        ->capture_default_str()
        ->check(sides)
        ->type_name("PIXELS");
    commandLine.add_option("--height", options.height, "The window's height in pixels")
        ->capture_default_str()
        ->check(sides)
        ->type_name("PIXELS");
    commandLine.add_flag("--full-screen", options.fullScreen, "Covers the whole screen");
    commandLine
        .add_option("link", options.deepLink, "A link to open, such as https://velk.test/dl/breeding/invitation?code=X")
        ->type_name("LINK");
    commandLine.set_version_flag("--version", AppInfo::Version());
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return commandLine.exit(error);
        std::fprintf(stderr, "velk: %s (velk --help lists the options)\n", error.what());
        return error.get_exit_code();
    }
    return std::nullopt;
}

ClientApp::ClientApp(ClientOptions options) : m_Options(std::move(options)) {}

ClientApp::~ClientApp() {
    if (m_Application)
        Shutdown();
}

void ClientApp::Start() {
    if (!m_Options.dataDir.empty())
        Directories::SetRoot(m_Options.dataDir);
    if (!m_Options.config.empty())
        Settings::Load(m_Options.config);
    m_Application = std::make_unique<Application>(Application::Options{
        .window = {.title = WINDOW_TITLE, .size = {m_Options.width, m_Options.height}, .offScreen = m_Options.headless},
        .fullScreen = m_Options.fullScreen,
    });
    if (!m_Options.deepLink.empty())
        AppLink::Activate(m_Options.deepLink);
    Main::BeforeFirstSceneLoad();
    Scene::Load(Scenes::MainSceneName);
}

bool ClientApp::Step() {
    return m_Application && m_Application->Step();
}

void ClientApp::Shutdown() {
    if (m_Application) {
        m_Application->End();
        m_Application.reset();
    }
    ResetProcess();
}

int ClientApp::Run() {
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
