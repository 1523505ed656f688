#pragma once

#include "engine/core/Action.h"
#include "engine/gui/GuiSkin.h"
#include "engine/math/Rect.h"

namespace Engine {

class Texture;

/// A label or a picture to draw over everything else, in pixels from the screen's top left.
struct GuiCommand {
    Rect rect;
    Color color;
    /// A picture has a texture; a label has none.
    Ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};
    std::string text;
    float fontSize = 0;
};

/// The immediate-mode GUI for developer overlays. Listeners of OnGui describe what to show anew in every pass.
namespace Gui {

/// What the next controls are drawn with. Every pass starts from the defaults.
struct State {
    /// None stands for the default skin.
    Ptr<GuiSkin> skin;
    /// Pixels per layout unit.
    float scale = 1;
    /// Tints everything.
    Color color = Color::White();
    Color backgroundColor = Color::White();
    /// Tints text.
    Color contentColor = Color::White();
    /// Disabled controls are drawn faint.
    bool enabled = true;
    /// Set by a control whose value the user changed.
    bool changed = false;
};

State& Current();
Action<>& OnGui();

void Label(Rect rect, std::string_view text);
void DrawTexture(Rect rect, const Ptr<Texture>& texture, Rect uv = {0, 0, 1, 1});

/// Raises OnGui and returns what it drew, back to front. The commands are valid until the next pass.
std::span<const GuiCommand> RunPass();

} // namespace Gui

} // namespace Engine
