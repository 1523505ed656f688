/*
 * Checks how far up the hierarchy a forced layout rebuild reaches, using components that record
 * being laid out.
 */
#include "app/utility/canvas/CanvasUtility.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Velk {

namespace {

struct Probe : Component, ILayoutController {
    void SetLayout(int) override { rebuilt = true; }
    bool rebuilt = false;
};

// Starts at object 3 and climbs past the fitters on 3 and 2 to object 1, which has none: it is
// still rebuilt, but ends the climb, so 0 stays untouched.
TEST(CanvasLayoutUtil, RebuildsUpToTheFirstAncestorWithoutAFitter) {
    std::vector<Handle<Probe>> chain;
    for (const bool fits : {true, false, true, true}) {
        const auto object = SceneObject::Create("", chain.empty() ? nullptr : chain.back()->GetTransform());
        RectTransform::Of(*object);
        if (fits)
            object->AddComponent<SizeFitter>();
        chain.push_back(object->AddComponent<Probe>());
    }
    CanvasLayoutUtil::SizeFitLayoutForceRebuildImmediately(chain.back()->GetTransform());
    EXPECT_FALSE(chain[0]->rebuilt);
    EXPECT_TRUE(chain[1]->rebuilt && chain[2]->rebuilt && chain[3]->rebuilt);
}

} // namespace

} // namespace Velk
