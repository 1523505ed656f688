/*
 * Draws a blinking caret and the highlight of a selection over laid-out text. Show stores their
 * rectangles, and later frames rebuild the mesh only when the caret turns on or off.
 */
#include "engine/ui/widgets/TextCursor.h"

#include "engine/core/Clock.h"
#include "engine/text/Typesetter.h"

namespace Engine {

VELK_REGISTER(TextCursor) {}

namespace {

constexpr float CARET_WIDTH = 2;
constexpr float HIGHLIGHT_ALPHA = 0.3f;
constexpr double BLINK_SECONDS = 1;

} // namespace

void TextCursor::Show(const Typesetter& layout, int caret, int start, int end) {
    // The first line's height serves for the caret and all highlights; text without lines gives 0.
    const float height = layout.Lines().empty() ? 0 : layout.Lines().front().height;
    m_Caret = {layout.CaretPosition(caret) - Vector2(0, height), {CARET_WIDTH, height}};
    m_Highlights.clear();
    // The end is cut to the laid-out characters, and equal ends give no highlight.
    for (int i = start; i < std::min(end, static_cast<int>(layout.Characters().size())); ++i) {
        const TextCharacter& character = layout.Characters()[i];
        m_Highlights.emplace_back(character.cursor - Vector2(0, height), Vector2(character.width, height));
    }
    // Restarts the blink, so the caret is lit right after each move.
    m_ShownAt = Clock::UnscaledTime();
    m_IsCaretLit = true;
    SetVerticesDirty();
}

void TextCursor::PopulateMesh(UIMesh& mesh) {
    for (const Rect& highlight : m_Highlights) {
        mesh.AddQuad(highlight, Color32(GetColor().WithAlpha(HIGHLIGHT_ALPHA)), {});
    }
    if (m_IsCaretLit) {
        mesh.AddQuad(m_Caret, Color32(GetColor()), {});
    }
}

void TextCursor::UpdateStep() {
    // Lit during the first half of each period.
    if (Change(m_IsCaretLit, std::fmod(Clock::UnscaledTime() - m_ShownAt, BLINK_SECONDS) < BLINK_SECONDS / 2)) {
        SetVerticesDirty();
    }
}

} // namespace Engine
