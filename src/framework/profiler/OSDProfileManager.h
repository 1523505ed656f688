#pragma once

#include "engine/gui/GuiSkin.h"
#include "engine/scene/Component.h"
#include "framework/profiler/Graph.h"
#include "framework/profiler/Modules.h"

namespace Nivora::OSDProfiler {

/// A developer overlay of frame rate, memory, times and clocks. It appears, in tiny mode, with the first use of I().
class OSDProfileManager : public Component {
public:
    enum class CornerType {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };

    /// The overlay is laid out in units of which this many span the screen's shorter side.
    static constexpr float GUI_HEIGHT = 480;
    static constexpr Color BACKGROUND_COLOR{0, 0, 0, 0.7f};

    static Handle<OSDProfileManager> I();

    /// Frame rate and memory.
    void SetTinyMode();
    /// Also CPU and GPU times, and the graph.
    void SetNormalMode();
    /// Also whichever clocks, temperature and load the device reports.
    void SetFullMode();

    CornerType Corner() const { return m_Corner; }
    void SetCorner(CornerType corner) { m_Corner = corner; }
    bool IsDisplayGraph() const { return m_IsDisplayGraph; }
    void SetDisplayGraph(bool display) { m_IsDisplayGraph = display; }
    Vector2 Padding() const { return m_Padding; }
    void SetPadding(Vector2 units) { m_Padding = units; }
    void SetPaddingPixel(float x, float y);

protected:
    void WhenCreated() override;
    void UpdateStep() override;

private:
    template <class T>
    bool TryAddProfiler(bool isShowGraph);
    void InitModules(bool displayGraph);
    void ResetToBasicProfilers();
    void AddTimeProfilers();
    void Draw();
    Vector2 TopLeft(Vector2 screenSize, float textHeight) const;

    std::vector<std::unique_ptr<Module>> m_Modules;
    Graph m_Graph;
    Ptr<Texture> m_BackgroundTex;
    Ptr<GuiSkin> m_OsdSkin;
    CornerType m_Corner = CornerType::TopRight;
    Vector2 m_Padding{10, 10};
    bool m_IsDisplayGraph = false;
    float m_PrevDeltaTime = 0;
};

} // namespace Nivora::OSDProfiler
