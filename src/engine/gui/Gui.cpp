/*
 * Collects the drawing commands of one GUI pass. RunPass resets the state, calls the subscribers
 * of OnGui, and returns what their Label and DrawTexture calls recorded. Position, size and colour
 * are worked out from the state at the moment of each call, so later state changes leave earlier
 * commands alone.
 */
#include "engine/gui/Gui.h"

#include "engine/core/ProcessReset.h"
#include "engine/render/Texture.h"

namespace Engine::Gui {

namespace {

constexpr float DISABLED_ALPHA = 0.5f;

State s_State;
Action<> s_OnGui;
/// Only the first s_CommandCount are of this pass; the rest are kept for their text buffers.
std::vector<GuiCommand> s_Commands;
std::size_t s_CommandCount = 0;

const ProcessReset reset([] {
    s_State = {};
    s_OnGui = {};
    s_Commands.clear();
    s_CommandCount = 0;
});

// The reference holds only until the next call, which may grow the vector and move its elements. A
// reused command keeps its old uv and fontSize; DrawTexture and Label each set the one they need.
GuiCommand& AddCommand(Rect rect) {
    if (s_CommandCount == s_Commands.size())
        s_Commands.emplace_back();
    GuiCommand& command = s_Commands[s_CommandCount++];
    command.rect = Rect(rect.Position() * s_State.scale, rect.Size() * s_State.scale);
    command.color = s_State.color.WithAlpha(s_State.color.a * (s_State.enabled ? 1 : DISABLED_ALPHA));
    command.texture = nullptr;
    command.text.clear();
    return command;
}

} // namespace

State& Current() {
    return s_State;
}

Action<>& OnGui() {
    return s_OnGui;
}

void Label(Rect rect, std::string_view text) {
    static const GuiStyle defaultStyle;
    const GuiStyle& style = s_State.skin ? s_State.skin->label : defaultStyle;
    const GuiOffset& padding = style.padding;
    // Padding is in unscaled units: at scale 2, a label from x 0 to 100 with 4 left and 6 right
    // spans 8 to 188.
    GuiCommand& command = AddCommand(Rect::FromMinMax(rect.Min() + Vector2(padding.left, padding.top),
                                                      rect.Max() - Vector2(padding.right, padding.bottom)));
    command.color *= s_State.contentColor * style.textColor;
    command.text = text;
    command.fontSize = static_cast<float>(style.fontSize) * s_State.scale;
}

void DrawTexture(Rect rect, const Ptr<Texture>& texture, Rect uv) {
    GuiCommand& command = AddCommand(rect);
    command.texture = texture;
    command.uv = uv;
}

std::span<const GuiCommand> RunPass() {
    s_State = {};
    s_CommandCount = 0;
    s_OnGui();
    // The span points into the reused list, so it must be consumed before the next pass or reset.
    return std::span(s_Commands).first(s_CommandCount);
}

} // namespace Engine::Gui
