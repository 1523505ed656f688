/*
 * Runs the overlay: it builds a module list for the chosen mode, samples it once a frame and draws
 * it from the GUI event. Sampling and plotting happen in UpdateStep, while Draw only shows the
 * stored results, so drawing more than once does not advance the graph. The order of the module
 * list is the order of the lines on screen. Layout is in scaled units, not pixels.
 */
#include "framework/profiler/OSDProfileManager.h"

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"
#include "framework/debuggui/GUIScopes.h"
#include "framework/profiler/DeviceStats.h"

namespace Nivora::OSDProfiler {

namespace {

constexpr float LINE_HEIGHT = 12;
// Taller than the line pitch, so neighbouring labels overlap and the last one needs 8 units more.
constexpr float LABEL_HEIGHT = 20;
constexpr float GRAPH_PITCH = Graph::HEIGHT + 2;
constexpr int BACKGROUND_SIZE = 4;

Handle<OSDProfileManager> s_Instance;

/// By how much a frame must be longer than the one before to count as a spike.
float SpikeThreshold() {
    const int target = Clock::TargetFrameRate();
    // A target of 60 gives about 33 ms. Without a positive target it is about 67 ms, the same as
    // for a target of 30.
    return target >= 1 ? 2 / static_cast<float>(target) : 1.0f / 15;
}

} // namespace

Handle<OSDProfileManager> OSDProfileManager::I() {
    if (!s_Instance) {
        const Handle<SceneObject> host = SceneObject::Create("OSDProfileManager");
        host->KeepAcrossScenes();
        s_Instance = host->AddComponent<OSDProfileManager>();
    }
    return s_Instance;
}

void OSDProfileManager::WhenCreated() {
    m_OsdSkin = Resources::Load<GuiSkin>("OSDSkin");
    // Has to come before any GPU module is made, because their Init reads from the source chosen
    // here.
    ChooseGPUStats(Graphics::DeviceName());
    m_BackgroundTex = Make<Texture>(BACKGROUND_SIZE, BACKGROUND_SIZE);
    m_BackgroundTex->Fill(BACKGROUND_COLOR);
    m_Graph.Init();
    SetTinyMode();
    m_PrevDeltaTime = Clock::DeltaTime();
    Gui::OnGui().Add(this, &OSDProfileManager::Draw);
}

template <class T>
bool OSDProfileManager::TryAddProfiler(bool isShowGraph) {
    auto profiler = std::make_unique<T>();
    // Init comes before the support check because clocks and gauges decide by the values it reads.
    // An unsupported module is destroyed on return.
    profiler->Init();
    if (!profiler->IsSupported())
        return false;
    profiler->isShowGraph = isShowGraph;
    m_Modules.push_back(std::move(profiler));
    return true;
}

void OSDProfileManager::ResetToBasicProfilers() {
    m_Modules.clear();
    TryAddProfiler<FPS>(true);
    TryAddProfiler<Memory>(true);
}

void OSDProfileManager::AddTimeProfilers() {
    // The main thread's time stands in only where the whole CPU frame time is not available. The
    // GPU pair below works the same way.
    if (!TryAddProfiler<CPUTime>(true))
        TryAddProfiler<MainThreadTime>(true);
    if (!TryAddProfiler<GPUTime>(true))
        TryAddProfiler<RenderThread>(true);
}

void OSDProfileManager::InitModules(bool displayGraph) {
    m_IsDisplayGraph = displayGraph;
    for (const auto& profiler : m_Modules)
        profiler->Init();
}

void OSDProfileManager::SetTinyMode() {
    // Each mode starts from a new list, so averages and the memory peak do not carry over.
    ResetToBasicProfilers();
    InitModules(false);
}

void OSDProfileManager::SetNormalMode() {
    ResetToBasicProfilers();
    AddTimeProfilers();
    InitModules(true);
}

void OSDProfileManager::SetFullMode() {
    ResetToBasicProfilers();
    AddTimeProfilers();
    // These modules appear as text only, which keeps their points out of the graph.
    TryAddProfiler<CPUClock>(false);
    TryAddProfiler<GPUClock>(false);
    TryAddProfiler<GPUTempture>(false);
    TryAddProfiler<GPUBusy>(false);
    TryAddProfiler<ThermalState>(false);
    InitModules(true);
}

void OSDProfileManager::SetPaddingPixel(float x, float y) {
    m_Padding = Vector2(x, y) / (Screen::Size().y / GUI_HEIGHT);
}

void OSDProfileManager::UpdateStep() {
    // Opens the new column before any module plots into it. At a target of 60, a step from 16 to
    // 55 ms is marked, but a second frame of 55 ms is not, as the difference is then 0.
    m_Graph.Next(Clock::DeltaTime() - m_PrevDeltaTime > SpikeThreshold());
    m_PrevDeltaTime = Clock::DeltaTime();
    for (const auto& profiler : m_Modules) {
        profiler->Update();
        // Negative values must be dropped here, since Graph::Add would clamp them to the bottom
        // row.
        if (const float value = profiler->GetGraphValue(); profiler->isShowGraph && value >= 0)
            m_Graph.Add(value, profiler->GetColor());
    }
}

// Takes the screen size in layout units. At 1920 by 1080 the scale is 2.25 and the size about 853
// by 480, so with a padding of 10 the right-hand x is 853 - 10 - 128 = 715.
Vector2 OSDProfileManager::TopLeft(Vector2 screenSize, float textHeight) const {
    const bool isRight = m_Corner == CornerType::TopRight || m_Corner == CornerType::BottomRight;
    const bool isBottom = m_Corner == CornerType::BottomLeft || m_Corner == CornerType::BottomRight;
    const float height = textHeight + (m_IsDisplayGraph ? GRAPH_PITCH : 0);
    return {isRight ? screenSize.x - m_Padding.x - Graph::WIDTH : m_Padding.x,
            isBottom ? screenSize.y - m_Padding.y - height : m_Padding.y};
}

void OSDProfileManager::Draw() {
    // The GUI event calls this method directly, so it checks the component's state itself.
    if (!IsActiveAndEnabled())
        return;
    const float scale = std::min(Screen::Size().x, Screen::Size().y) / GUI_HEIGHT;
    const GUIStateScope<&Gui::State::skin> skinScope(m_OsdSkin);
    const GUIStateScope<&Gui::State::scale> scaleScope(scale);

    // Two modules take 2 * 12 + 8 = 32 units.
    const float textHeight = static_cast<float>(m_Modules.size()) * LINE_HEIGHT + (LABEL_HEIGHT - LINE_HEIGHT);
    Vector2 position = TopLeft(Screen::Size() / scale, textHeight);
    if (m_IsDisplayGraph) {
        m_Graph.Draw({position, {Graph::WIDTH, Graph::HEIGHT}});
        position.y += GRAPH_PITCH;
    }
    // Lies behind the text only; the graph brings its own translucent background.
    Gui::DrawTexture({position, {Graph::WIDTH, textHeight}}, m_BackgroundTex);
    for (const auto& profiler : m_Modules) {
        const GUIContentColorScope colorScope(profiler->GetColor());
        Gui::Label({position, {Graph::WIDTH, LABEL_HEIGHT}}, profiler->GetMessage());
        position.y += LINE_HEIGHT;
    }
}

} // namespace Nivora::OSDProfiler
