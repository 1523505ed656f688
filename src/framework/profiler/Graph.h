#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Nivora::OSDProfiler {

/// A scrolling strip with one column for each frame.
class Graph {
public:
    static constexpr int WIDTH = 128;
    static constexpr int HEIGHT = 64;
    static constexpr Color CLEAR_COLOR{0, 0, 0, 0.7f};
    static constexpr Color WARNING_COLOR{0.8f, 0, 0, 0.7f};

    void Init();
    /// Moves on to a fresh column.
    void Next(bool isWarning);
    /// Plots a value of [0, 1] in the current column.
    void Add(float value, Color color);
    void Draw(Rect rect) const;

private:
    Ptr<Texture> m_Texture;
    int m_Index = 0;
};

} // namespace Nivora::OSDProfiler
