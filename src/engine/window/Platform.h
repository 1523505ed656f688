#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ptr.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine {
class Texture;
}

/// Services of the operating system. With no window they are kept in memory and reach nothing outside the process.
namespace Engine::Platform {

/// The two-letter code of the player's language, such as "ja"; "en" with no window.
std::string SystemLanguage();
void OverrideSystemLanguage(std::string code);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// `hotspot` is in pixels from the image's top left. No image brings back the system's arrow.
void SetCursor(const Ptr<Texture>& image, Vector2 hotspot);
bool IsCursorVisible();
void SetCursorVisible(bool visible);
/// Hides the pointer, whatever IsCursorVisible says, and holds it where it is, so that the mouse reports only its
/// motion (Input::IsMouseCaptured); freeing it shows it there again. False, leaving the pointer free, when the window
/// cannot hold it.
bool SetCursorCaptured(bool captured);
bool IsCursorCaptured();

/// Opens the address in the system's browser.
void OpenUrl(const std::string& url);
Action<std::string>& OnOpenUrl();

/// Raised with true when the application goes to the background, and with false when it comes back.
Action<bool>& OnPause();

} // namespace Engine::Platform
