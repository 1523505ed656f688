#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Application;
}

namespace Velk {

/// Where the client's warnings and errors go, besides its own listeners.
enum class LogOutput {
    Nowhere = 0,
    /// `CLIENT_LOG_FILE` in the data folder.
    File = 1,
    /// Standard error.
    Console = 2
};

inline constexpr const char* CLIENT_LOG_FILE = "velk.log";

/// How the client was asked to start.
struct ClientOptions {
    /// The settings file that the development server writes; none leaves the settings empty.
    std::filesystem::path config;
    /// Holds the player's data and downloads in place of the usual folders.
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    /// A link to open once the client runs.
    std::string deepLink;
    /// Shows no window: draws off screen, only the frames that are captured.
    bool headless = false;
    /// Plays with the phone's controls, the mouse as a finger, whatever the player uses.
    bool touch = false;
    /// The command line's default is the file.
    LogOutput log = LogOutput::Nowhere;
};

/// Reads the command line. On --help or --version it prints and returns the exit code; on a bad option it prints
/// one line to standard error and returns a non-zero code. Otherwise it fills `options` and returns nothing.
std::optional<int> ParseClientOptions(int argc, char** argv, ClientOptions& options);

/// The whole client: the window, the world and the engine scene "Main", which starts the boot. The journey runner
/// drives it frame by frame; it takes its time only from the engine's clocks.
///
///     ClientApp client(options);
///     client.Start();
///     while (client.Step()) {}
///     client.Shutdown();
class ClientApp {
public:
    explicit ClientApp(ClientOptions options);
    ClientApp(const ClientApp&) = delete;
    ~ClientApp();

    /// Throws, saying why, when the settings file cannot be read.
    void Start();
    /// Runs one frame; false once the player has quit.
    bool Step();
    /// Tells the world that the client quits, destroys it and the window, and resets the process-wide state, the
    /// clocks included, so that another client can start in this process.
    void Shutdown();
    /// Start, Step until the player quits, Shutdown. Returns the exit code.
    int Run();

    const ClientOptions& Options() const { return m_Options; }

private:
    ClientOptions m_Options;
    std::unique_ptr<Engine::Application> m_Application;
};

} // namespace Velk
