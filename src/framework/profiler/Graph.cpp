/*
 * Keeps the graph as a ring of texture columns: Next clears the column that Add then plots into,
 * and Draw shifts the texture coordinates instead of moving pixels.
 */
#include "framework/profiler/Graph.h"

#include "engine/gui/Gui.h"

namespace Nivora::OSDProfiler {

void Graph::Init() {
    m_Texture = Make<Texture>(WIDTH, HEIGHT);
    m_Texture->SetWrap(TextureWrap::Repeat, TextureWrap::Clamp);
    m_Texture->Fill(CLEAR_COLOR);
}

void Graph::Next(bool isWarning) {
    m_Index = (m_Index + 1) % WIDTH;
    std::array<Color, HEIGHT> column;
    column.fill(isWarning ? WARNING_COLOR : CLEAR_COLOR);
    m_Texture->SetPixels(m_Index, 0, 1, HEIGHT, column);
}

void Graph::Add(float value, Color color) {
    // Rows run from 0 to 63: 1 gives 63, 0.5 gives 31, and 0 is held at row 0.
    m_Texture->SetPixel(m_Index, std::max(0, Math::RoundToInt(Math::Clamp01(value) * HEIGHT) - 1), color);
}

void Graph::Draw(Rect rect) const {
    Gui::DrawTexture(rect, m_Texture, {static_cast<float>(m_Index) / WIDTH, 0, 1, 1});
}

} // namespace Nivora::OSDProfiler
