/*
 * Checks that a canvas redoes only the work that a change calls for. BuildScreen makes a screen of
 * layout rows and puts a WorkCounter beside each graphic, whose static totals count layout and
 * mesh calls. One benchmark runs frames with nothing changed and holds both totals to zero; the
 * other compares changing one label with dirtying every graphic.
 */
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "support/Figure.h"

namespace Engine {
namespace {

constexpr int ROWS = 100;
// 100 rows of 5 pairs, two graphics to a pair, give the 1,000 that the figures' names state.
constexpr int PAIRS_IN_A_ROW = 5;

/// Counts what is done to the object that it is on.
class WorkCounter : public Component, public IMeshModifier, public ILayoutElement {
public:
    void ModifyMesh(UIMesh&) override { ++meshes; }
    void CalculateLayoutInput(int) override { ++layouts; }
    LayoutSizes GetLayoutSizes(int) override { return {}; }

    static inline int meshes = 0;
    static inline int layouts = 0;
};

template <class T>
Handle<T> AddGraphic(const Handle<RectTransform>& row) {
    const Handle<SceneObject> object = SceneObject::Create("Cell", row);
    object->AddComponent<RectTransform>();
    object->AddComponent<WorkCounter>();
    return object->AddComponent<T>();
}

/// Rows of icons and labels, each row a layout group: 1,000 graphics.
Handle<SceneObject> BuildScreen() {
    const Handle<SceneObject> screen = SceneObject::Create("Screen");
    screen->AddComponent<Canvas>();
    screen->AddComponent<GraphicRaycaster>();
    screen->AddComponent<EventSystem>();
    for (int index = 0; index < ROWS; ++index) {
        const Handle<RectTransform> row =
            SceneObject::Create("Row", screen->GetTransform())->AddComponent<RectTransform>();
        row->SetSizeDelta({1200, 30});
        // Rows run from -350 to 343 in steps of 7, so at 30 high they overlap.
        row->SetAnchoredPosition(Vector2(0, index * 7 - 350));
        row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>()->SetControlChildSize(true, true);
        for (int pair = 0; pair < PAIRS_IN_A_ROW; ++pair) {
            AddGraphic<Image>(row);
            AddGraphic<Text>(row)->SetText("攻撃力 +" + std::to_string(index * pair));
        }
    }
    World::RunFrame();
    World::RunFrame();
    return screen;
}

} // namespace

VELK_BENCHMARK(UnchangedScreen) {
    BuildScreen();
    // Must follow BuildScreen: the totals are static and would carry the work of its own frames
    // into the figures.
    WorkCounter::meshes = WorkCounter::layouts = 0;
    const auto frame = [] { World::RunFrame(); };
    Bench::ReportNoAllocation("unchanged screen of 1,000 graphics", frame);
    Bench::Note("unchanged screen: a frame", Bench::Time(frame) * 1e6, "us");
    // The totals cover the frames of both calls above, so a single layout in any of them exceeds
    // the limit of 0.
    Bench::Report("unchanged screen: layouts", WorkCounter::layouts, 0, "objects");
    Bench::Report("unchanged screen: meshes rebuilt", WorkCounter::meshes, 0, "meshes");
}

VELK_BENCHMARK(OneLabelChanged) {
    const Handle<SceneObject> screen = BuildScreen();
    const std::vector<Handle<Text>> labels = screen->GetComponentsInChildren<Text>();
    const std::vector<Handle<Image>> images = screen->GetComponentsInChildren<Image>();
    int number = 0;
    // Each pass gives a label new text: with 500 labels the first gets 1, then 501, then 4, as
    // 1001 wraps at 997.
    const auto nextText = [&] { return "攻撃力 +" + std::to_string(++number % 997); };

    const double everything = Bench::Time([&] {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->SetText(nextText());
            // Sharing the index relies on BuildScreen adding one image for each label.
            images[i]->SetAllDirty();
        }
        // Updating the canvases directly keeps the rest of a frame out of both times.
        Canvas::UpdateAll();
    });
    const double oneLabel = Bench::Time([&] {
        labels[labels.size() / 2]->SetText(nextText());
        Canvas::UpdateAll();
    });
    Bench::ReportRatio("one label against a full rebuild of 1,000 graphics", oneLabel, everything, 0.05);
}

} // namespace Engine
