/*
 * Runs the SDL window, its OpenGL ES context and the graphics device, hands the system's events to
 * the engine and tells Screen what is really being drawn on. The native objects sit in one Native,
 * made first because starting the video system settles whether the window is off-screen, which
 * later methods check before they touch it. On screen, Open runs inside the constructor;
 * off-screen it waits as GraphicsDevice's opener, and window, context and device stay empty until
 * then. SDL measures windows in points and Screen in pixels, so ReportMetrics keeps the ratio that
 * the other methods convert with.
 */
#include "engine/window/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/actions/InputControl.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/World.h"
#include "engine/window/Platform.h"
#include "engine/window/private/DeviceEvents.h"

#include <cstdlib>

#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

constexpr int USUAL_REFRESH_RATE = 60;
// In points, not pixels: with two pixels to a point the drawable can shrink no further than 640 by
// 360.
constexpr ScreenResolution SMALLEST_SIZE{320, 180};

Window* currentWindow = nullptr;

// The lambda holds no state, so the pointer stays as small as a raw one, and unique_ptr does not
// call Free on null.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Call it straight after the SDL call that failed, since a later SDL call may replace the error
// text it reads.
[[noreturn]] void Fail(const std::string& what) {
    throw NotSupportedException("Could not " + what + ": " + SDL_GetError());
}

/// The environment variable that tells the software driver how many threads to rasterise on besides the caller's.
constexpr const char* SOFTWARE_DRIVER_THREADS = "LP_NUM_THREADS";

class VideoSystem {
public:
    explicit VideoSystem(bool offScreen) {
#if __has_feature(address_sanitizer)
        // Lives to the end of the constructor, so whatever this thread allocates while SDL starts
        // is left out of the leak report.
        const __lsan::ScopedDisabler desktopBusLeaks;
#endif
        // With both hints off, a finger does not arrive a second time as a mouse, nor a mouse as a
        // finger.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // An off-screen request skips the first start; otherwise a failed start, as without a
        // display, falls back to the off-screen driver. Only when that fails too does this throw.
        if ((offScreen || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) && !StartOffScreen())
            Fail("start the video system");
        // Asks the running driver, not the caller's wish, so the fallback counts as off-screen as
        // well.
        m_IsOffScreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
        if (!m_IsOffScreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            EngineLog::Warning(std::string("No gamepads: ") + SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(m_IsOffScreen ? SDL_INIT_VIDEO : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER); }

    bool IsOffScreen() const { return m_IsOffScreen; }

private:
    // The thread count goes into the environment before SDL starts, and setenv's last argument
    // keeps a value that is already there.
    static bool StartOffScreen() {
        // A software driver rasterises on threads of its own. While they lag behind it opens more queues, and each
        // keeps what it last carried until it is used again: memory held that comes and goes with the threads'
        // timing. An off-screen window draws only the frames that are captured, so the caller's thread draws them.
        setenv(SOFTWARE_DRIVER_THREADS, "0", 0);
        // Override priority beats a driver chosen through the environment. The hint is reset after
        // the start, so a later start chooses for itself.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return started;
    }

    bool m_IsOffScreen = false;
};

/// What a driver keeps in its globals would look leaked once the driver is unloaded.
void KeepDriverLoadedForLeakChecks() {
#if __has_feature(address_sanitizer)
    // RTLD_NOLOAD only finds a library that is already loaded and RTLD_NODELETE then pins it, so
    // this loads nothing new. Returning 0 goes on to the next library.
    const auto keepIfDriver = [](dl_phdr_info* library, std::size_t, void*) {
        if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
            dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keepIfDriver, nullptr);
#endif
}

// The attributes come before the window because SDL chooses its pixel format by them. Returns null
// on failure, which Open reports.
SDL_Window* CreateWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                            options.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// A window that a new size has carried past an edge of its display comes back onto it, centred there.
void KeepOnDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
        return;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // On a display 1920 wide from 0, a window at x 800 and 1280 wide ends at 2080, so it is moved.
    if (x >= bounds.x && y >= bounds.y && x + width <= bounds.x + bounds.w && y + height <= bounds.y + bounds.h)
        return;
    // The macro packs the display's index into the position; the plain centred value would mean
    // the first display.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(static_cast<unsigned>(display)));
    SDL_SetWindowPosition(window, centred, centred);
}

// SDL sorts modes by size before refresh rate, so equal sizes are neighbours and unique is enough:
// 1920x1080 at 144 and at 60 Hz gives one entry. A bad display index gives an empty list.
std::vector<ScreenResolution> ResolutionsOf(int display) {
    std::vector<ScreenResolution> resolutions;
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0)
            resolutions.push_back({mode.w, mode.h});
    }
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

// The window's shape picks portrait or landscape and the display only tells which way up, so a
// 720x1280 window on a landscape monitor is Portrait. A square counts as landscape.
ScreenOrientation OrientationOf(int display, ScreenResolution size) {
    const SDL_DisplayOrientation turn = SDL_GetDisplayOrientation(display);
    if (size.width < size.height)
        return turn == SDL_ORIENTATION_PORTRAIT_FLIPPED ? ScreenOrientation::PortraitUpsideDown
                                                        : ScreenOrientation::Portrait;
    return turn == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? ScreenOrientation::LandscapeRight
                                                     : ScreenOrientation::LandscapeLeft;
}

SDL_Cursor* CreateCursor(const Texture& image, Vector2 hotspot) {
    Bitmap bitmap = Bitmap::Filled(image.Width(), image.Height(), {});
    for (int i = 0; i < std::ssize(bitmap.pixels); ++i)
        bitmap.pixels[i] = Color32(image.GetPixel(i % bitmap.width, i / bitmap.width));
    // SDL surfaces begin with the top row, so the rows are turned over.
    bitmap.FlipVertically();
    // The surface borrows the bitmap's pixels without copying them. Declared after the bitmap, it
    // is freed before it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
    return SDL_CreateColorCursor(surface.get(), Math::RoundToInt(hotspot.x), Math::RoundToInt(hotspot.y));
}

void HandleApplicationEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        World::RequestQuit();
    else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND)
        Platform::OnPause()(event.type == SDL_APP_WILLENTERBACKGROUND);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        World::SetFocus(true);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        World::SetFocus(false);
}

} // namespace

/// Freed from the last member to the first.
struct Window::Native {
    explicit Native(bool offScreen) : video(offScreen) {}

    // First, so that it goes last: the device needs the context, the context its window, and all
    // of them a running SDL.
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::optional<GraphicsDevice> device;
    Owned<SDL_Cursor, SDL_FreeCursor> cursor;
    // Stays 1 off-screen, where ReportMetrics returns early.
    float pixelsPerPoint = 1;
    std::optional<Rect> textEntryField;
};

Window::Window(const Options& options) : m_Native(std::make_unique<Native>(options.offScreen)) {
    // A driver that draws in software takes tens of megabytes, which a window that shows nothing spends only once it
    // draws.
    if (IsOffScreen())
        GraphicsDevice::SetOpener([this, options] { RunLogged(nullptr, [&] { Open(options); }); });
    else
        Open(options);
    // SDL may start with text input already on; it stays off until FollowTextEntry finds a field.
    SDL_StopTextInput();
    // Only letters get a label, by the current layout: on a French keyboard the key in the Q
    // position reads A. Other keys get an empty one.
    SetKeyLabels([](int usageId) {
        const SDL_Keycode printed = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(usageId));
        return std::string(printed >= SDLK_a && printed <= SDLK_z ? SDL_GetKeyName(printed) : "");
    });

    // Window::Current() is still null during this call. On screen, ReportMetrics below follows
    // with the drawable's actual size.
    Screen::SetResolution(options.size.width, options.size.height);
    currentWindow = this;
    ApplyScreenModes();
    ReportMetrics();
}

Window::~Window() {
    // The opener holds this pointer, so it must go before the window does.
    GraphicsDevice::SetOpener(nullptr);
    currentWindow = nullptr;
}

// Each step needs the one before: SDL_GL_CreateContext also makes the context current, which the
// device relies on. If a step throws, Native still owns what was opened and frees it.
void Window::Open(const Options& options) {
    m_Native->window.reset(CreateWindow(options));
    if (!m_Native->window)
        Fail("open a window");
    m_Native->context.reset(SDL_GL_CreateContext(m_Native->window.get()));
    if (!m_Native->context)
        Fail("start OpenGL ES 3.0");
    KeepDriverLoadedForLeakChecks();
    m_Native->device.emplace();
    SDL_SetWindowMinimumSize(m_Native->window.get(), SMALLEST_SIZE.width, SMALLEST_SIZE.height);
}

Window* Window::Current() {
    return currentWindow;
}

bool Window::IsOffScreen() const {
    return m_Native->video.IsOffScreen();
}

void Window::PumpEvents() {
    // Comes before polling, so text input is switched for the current field before this round's
    // events are read.
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Refreshes pixelsPerPoint before PostDeviceEvent below is given it, as when the window
        // moves to a denser display.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT)
            ReportMetrics();
        RunLogged(nullptr, [&] { HandleApplicationEvent(event); });
        PostDeviceEvent(event, m_Native->pixelsPerPoint);
    }
}

void Window::Present() {
    if (IsOffScreen())
        return;
    m_Native->device->Present();
    SDL_GL_SwapWindow(m_Native->window.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // If the call fails, as it does with no window yet, mode keeps its zeros and the usual rate is
    // returned.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Native->window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

void Window::Resize(ScreenResolution size) {
    if (IsOffScreen())
        return;
    // Screen asks in pixels: 1920x1080 at two pixels per point sets a window of 960x540.
    SDL_SetWindowSize(m_Native->window.get(), Math::RoundToInt(size.width / m_Native->pixelsPerPoint),
                      Math::RoundToInt(size.height / m_Native->pixelsPerPoint));
    KeepOnDisplay(m_Native->window.get());
    ReportMetrics();
}

void Window::ApplyScreenModes() {
    if (IsOffScreen())
        return;
    // The desktop kind of full screen keeps the display's own mode; 0 goes back to a window.
    SDL_SetWindowFullscreen(m_Native->window.get(), Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetSwapInterval(Screen::IsVSyncEnabled() ? 1 : 0);
    (Screen::KeepsAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void Window::SetCursor(const Ptr<Texture>& image, Vector2 hotspot) {
    SDL_Cursor* cursor = image ? CreateCursor(*image, hotspot) : nullptr;
    // The new cursor is set before the old one is freed, so the one in use is never freed. Without
    // an image, or if creation fails, SDL's default is shown, which is not ours to own.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    m_Native->cursor.reset(cursor);
}

bool Window::CaptureMouse(bool captured) {
    if (IsOffScreen())
        return true;
    if (SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0)
        return false;
    if (!captured) {
        // The system moved its own pointer on while the mouse looked about; ours stayed where it was held.
        const Vector2 held = Input::GetMouse().position;
        // Our y counts up from the bottom and SDL's down from the top: y 300 on a screen 1080
        // high, at two pixels per point, becomes 390.
        SDL_WarpMouseInWindow(m_Native->window.get(), Math::RoundToInt(held.x / m_Native->pixelsPerPoint),
                              Math::RoundToInt((Screen::Size().y - held.y) / m_Native->pixelsPerPoint));
    }
    return true;
}

void Window::ReportMetrics() {
    if (IsOffScreen())
        return;
    SDL_Window* window = m_Native->window.get();
    const int display = SDL_GetWindowDisplayIndex(window);
    // Starts from the present metrics, so values not set below carry over.
    Screen::Metrics metrics = Screen::GetMetrics();
    SDL_GL_GetDrawableSize(window, &metrics.size.width, &metrics.size.height);
    // A window without a drawable area, as when minimised, keeps its last metrics.
    if (metrics.size.width <= 0 || metrics.size.height <= 0)
        return;
    if (SDL_GetDisplayDPI(display, &metrics.dpi, nullptr, nullptr) != 0)
        metrics.dpi = 0;
    metrics.orientation = OrientationOf(display, metrics.size);
    metrics.supportedResolutions = ResolutionsOf(display);

    int points = 1;
    SDL_GetWindowSize(window, &points, nullptr);
    // A drawable 2560 wide in a window of 1280 points gives 2. The ratio is stored before
    // SetMetrics, so whatever that sets off sees the new one.
    m_Native->pixelsPerPoint = static_cast<float>(metrics.size.width) / std::max(points, 1);
    Screen::SetMetrics(std::move(metrics));
}

void Window::FollowTextEntry() {
    const Rect* wanted = Input::TextEntryField();
    const std::optional<Rect> field = wanted ? std::optional(*wanted) : std::nullopt;
    // Stores the new field and compares the old one with it, so SDL hears only of changes.
    if (std::exchange(m_Native->textEntryField, field) == field)
        return;
    if (!field)
        return SDL_StopTextInput();
    const auto points = [&](float pixels) { return Math::RoundToInt(pixels / m_Native->pixelsPerPoint); };
    // SDL wants the top edge from above: y 100 and height 50 on a screen 1080 high give 930
    // pixels, or 465 points at a ratio of 2.
    const SDL_Rect area{points(field->x), points(Screen::Size().y - field->YMax()), points(field->width),
                        points(field->height)};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

} // namespace Engine
