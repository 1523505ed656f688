#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Typesetter;

/// Draws an input field's blinking caret and its selection, in the space of the label that it covers.
class TextCursor : public Graphic {
public:
    TextCursor() { m_RaycastTarget = false; }

    /// Highlights the characters from `start` up to `end`, and restarts the blinking.
    void Show(const Typesetter& layout, int caret, int start, int end);
    const Rect& CaretRect() const { return m_Caret; }

protected:
    void PopulateMesh(UIMesh& mesh) override;
    void UpdateStep() override;

private:
    Rect m_Caret;
    std::vector<Rect> m_Highlights;
    double m_ShownAt = 0;
    bool m_IsCaretLit = true;
};

} // namespace Engine
