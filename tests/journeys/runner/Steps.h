#pragma once

#include "devserver/Messages.h"
#include "engine/core/ObjectCensus.h"
#include "engine/render/Graphics.h"
#include "journeys/runner/Journey.h"

#include <map>
#include <set>

namespace Testing {
class TestServer;
}

namespace Journeys {

/// What the steps drive: a client and the development server it talks to.
class Host {
public:
    virtual ~Host() = default;

    virtual Testing::TestServer& Server() = 0;
    /// Runs one frame of the client; false once the player has quit.
    virtual bool RunFrame() = 0;
    /// Ends the client and starts it again on the same data directory.
    virtual void Restart() = 0;
    /// Ends the client and starts it again on an empty data directory, as on a new device.
    virtual void RestartFresh() = 0;
    /// Ends the client; the next step that needs one starts it again on the same data directory.
    virtual void StopClient() = 0;
    /// The data directory of the client that runs, or of the one that starts next.
    virtual std::filesystem::path DataDirectory() const = 0;
    /// The settings file that the client reads as it starts.
    virtual std::filesystem::path ClientSettingsFile() const = 0;
    /// For the next start, a two-letter code such as "ja".
    virtual void SetLanguage(std::string code) = 0;
    /// Resizes the window in pixels: the running client's at once, and the one of every later start.
    virtual void ResizeWindow(int width, int height) = 0;
    /// The requests since the client last started whose path and query contain `match`.
    std::vector<DevServer::Request> Requests(std::string_view match);
    /// Moves the server's clock on by so many seconds; throws while the server is stopped.
    virtual void MoveServerClock(std::int64_t seconds);
    /// Empty when screenshots are not wanted.
    virtual std::filesystem::path ShotDirectory() const = 0;

    /// What taps and drags come from, across restarts too: a finger; the left mouse button as a finger, and the keys;
    /// or, on the desktop's own controls, the mouse moved by the hand, never put anywhere, and the keys.
    enum class Pointer {
        Touch,
        Mouse,
        KeyboardMouse
    };
    Pointer GetPointer() const { return m_Pointer; }
    void SetPointer(Pointer pointer) { m_Pointer = pointer; }
    /// Whether the mouse and the keys play, rather than a finger.
    bool UsesMouse() const { return m_Pointer != Pointer::Touch; }
    /// Whether the client keeps to the phone's controls, on which the mouse is a finger.
    bool IsTouchOnly() const { return m_Pointer != Pointer::KeyboardMouse; }

    /// Keeps a text that later steps write as `$NAME`, across restarts too.
    void Remember(const std::string& name, std::string text) { m_Remembered[name] = std::move(text); }
    /// Throws a JourneyError when nothing is remembered by that name.
    const std::string& Recall(std::string_view name) const;

    /// What a `measure` step saw.
    struct Measure {
        std::size_t liveObjects = 0;
        std::size_t allocatedBytes = 0;
        /// Of the allocated bytes, those that the graphics device holds for textures and render targets.
        Engine::DeviceTextures textures;
        /// Empty unless the runner counts objects by class (--census).
        std::vector<Engine::ObjectCensus::Entry> census;
        /// Out-game map settings pushed, pauses of the map's environment, and sounds loaded from bundles.
        std::size_t mapSettings = 0;
        int inGamePauses = 0;
        std::size_t loadedSounds = 0;
    };
    void KeepMeasure(const std::string& name, Measure measure) { m_Measures[name] = std::move(measure); }
    /// Throws a JourneyError when nothing was measured by that name.
    const Measure& MeasureNamed(std::string_view name) const;

    /// Notes what the log says is called but not written yet; give it every entry of the log.
    void NoteLogEntry(std::string_view text);
    /// What was called but not written yet since the journey began, across restarts too.
    const std::set<std::string, std::less<>>& Pending() const { return m_Pending; }

protected:
    /// Call as the client starts.
    void CountRequestsFromNow();

private:
    std::size_t m_FirstRequest = 0;
    Pointer m_Pointer = Pointer::Touch;
    std::map<std::string, std::string, std::less<>> m_Remembered;
    std::set<std::string, std::less<>> m_Pending;
    std::map<std::string, Measure, std::less<>> m_Measures;
};

/// Seconds of virtual time that a wait allows when its step does not say.
inline constexpr double DEFAULT_WAIT_SECONDS = 30;

/// Runs the step, or throws a JourneyError saying why it could not.
void RunStep(Host& host, const Step& step);

/// Runs the steps of a journey's text in turn, or throws a JourneyError naming the step that could not be run and
/// what the player saw.
void Walk(Host& host, std::string_view steps);

/// False for the steps that only prepare the client's start: the language, the window, the pointer, the server's
/// faults, announced errors.
bool NeedsClient(const Step& step);

/// What the player sees: the scenes of the stack, top first, and every label in view.
std::string DescribeScreen();

/// The class of the screen on top of the stack, or the empty text.
std::string TopSceneName();

/// A dialog of the system's own alert that offers a button: a retry, a way back to the title, quitting.
bool IsAlertWithAWayForward();

/// "Not written yet on the way: A, B", or the empty text when nothing was.
std::string DescribePending(const Host& host);

} // namespace Journeys
