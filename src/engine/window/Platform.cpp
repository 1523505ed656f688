/*
 * Carries out language, clipboard, cursor and link requests through SDL while there is an
 * on-screen window, and otherwise works from State. HasDesktop is asked anew at each call, so the
 * answer follows the window as it comes and goes. Whether the mouse is captured is kept by Input,
 * not here.
 */
#include "engine/window/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

#include <SDL.h>

namespace Engine::Platform {
namespace {

struct State {
    std::optional<std::string> language;
    std::string clipboard;
    bool cursorVisible = true;
    Action<std::string> onOpenUrl;
    Action<bool> onPause;
} state;
// Also drops the listeners of both events, which must subscribe again after a reset.
const ProcessReset reset([] { state = {}; });

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

bool HasDesktop() {
    return Window::Current() && !Window::Current()->IsOffScreen();
}

/// The system would open a file, or run a program, just as readily.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

} // namespace

std::string SystemLanguage() {
    if (state.language)
        return *state.language;
    // The list starts with the most preferred locale and ends with an entry whose language is
    // null, so an empty list also falls back to "en".
    const SdlOwned<SDL_Locale> locales(HasDesktop() ? SDL_GetPreferredLocales() : nullptr);
    return locales && locales->language ? locales->language : "en";
}

void OverrideSystemLanguage(std::string code) {
    state.language = std::move(code);
}

std::string ClipboardText() {
    const SdlOwned<char> text(HasDesktop() ? SDL_GetClipboardText() : nullptr);
    // With a desktop, SDL's text wins over the stored copy, as another program may have changed
    // the clipboard since.
    return text ? text.get() : state.clipboard;
}

void SetClipboardText(const std::string& text) {
    state.clipboard = text;
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
}

void SetCursor(const Ptr<Texture>& image, Vector2 hotspot) {
    if (HasDesktop())
        Window::Current()->SetCursor(image, hotspot);
}

bool IsCursorVisible() {
    return state.cursorVisible;
}

void SetCursorVisible(bool visible) {
    state.cursorVisible = visible;
    if (HasDesktop())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SetCursorCaptured(bool captured) {
    if (captured == Input::IsMouseCaptured())
        return true;
    if (HasDesktop() && !Window::Current()->CaptureMouse(captured))
        return false;
    // Input hears of the change only once the window has agreed, so a refusal leaves the old state
    // in force. With no desktop, this flag is all that changes.
    Input::SetMouseCaptured(captured);
    return true;
}

bool IsCursorCaptured() {
    return Input::IsMouseCaptured();
}

void OpenUrl(const std::string& url) {
    // Listeners get every address, even with no desktop or when it is refused below.
    state.onOpenUrl(url);
    // The log gets the address only up to its query; without a '?' it is logged whole.
    if (HasDesktop() && (!IsWebAddress(url) || SDL_OpenURL(url.c_str()) != 0))
        EngineLog::Warning("Could not open " + url.substr(0, url.find('?')));
}

Action<std::string>& OnOpenUrl() {
    return state.onOpenUrl;
}

Action<bool>& OnPause() {
    return state.onPause;
}

} // namespace Engine::Platform
