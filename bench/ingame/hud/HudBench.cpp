/*
 * Measures what 100 world-position anchors add to a frame, against a component that only projects
 * the same targets and places plain elements. Every target is shared by an anchor and a plain
 * element, so both sides project the same points. The two kinds of element sit under separate
 * roots of one page, and a mode switch turns one side on at a time. A frame with neither side
 * running is subtracted from both.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/hud/UIWorldPosition.h"
#include "presentation/camera/CameraManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Page.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

constexpr int ANCHOR_COUNT = 100;

/// What each anchor must do at the least, once a frame: project its target and put its element there.
class BareProjector final : public Component {
public:
    // Each pair is a target in the world and the element that is to follow it on the page.
    std::vector<std::pair<Handle<Transform>, Handle<RectTransform>>> pairs;

private:
    VELK_REFLECT(BareProjector);
    void AfterFrameStep() override {
        const CameraManager& cameras = *CameraManager::I();
        for (const auto& [target, rect] : pairs)
            rect->SetAnchoredPosition(cameras.WorldToUIScreenPosition_Scene(target->Position()));
    }
};

VELK_REGISTER(BareProjector) {}

/// A point in front of the camera for each anchor, spread over the view.
Vector3 TargetPlace(int index) {
    // A grid of 10 by 10, with the column from the remainder and the row from the integer
    // division: index 37 gives x = 7 - 4.5 = 2.5 and y = 3 * 0.6 - 2.7 = -0.9. All points are at
    // the same depth.
    return {static_cast<float>(index % 10) - 4.5f, static_cast<float>(index / 10) * 0.6f - 2.7f, 12};
}

VELK_BENCHMARK(WorldPositionAnchors) {
    Testing::StartScreens();
    SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    const Handle<SceneObject> eye = SceneObject::Create("Eye");
    eye->AddComponent<Camera>()->isMain = true;
    // Two roots, so that the anchors can be deactivated as a group without touching the plain
    // elements.
    const Handle<SceneObject> page = Testing::ShowPage(R"("/Anchors": {"RectTransform": {"anchor": "Fill"}},
                                                          "/Bare": {"RectTransform": {"anchor": "Fill"}})");
    const Handle<Transform> anchorsRoot = page->GetTransform()->Find("Anchors");
    const Handle<Transform> bareRoot = page->GetTransform()->Find("Bare");
    const Handle<BareProjector> bare = page->AddComponent<BareProjector>();
    std::vector<Handle<UIWorldPosition>> anchors;
    for (int index = 0; index < ANCHOR_COUNT; ++index) {
        const Handle<Transform> target = SceneObject::Create("Target")->GetTransform();
        target->SetPosition(TargetPlace(index));
        const Handle<SceneObject> element = SceneObject::Create("Anchor");
        element->AddComponent<RectTransform>()->SetSizeDelta({20, 20});
        element->GetTransform()->SetParent(anchorsRoot, KeepPose::Local);
        const Handle<UIWorldPosition> anchor = element->AddComponent<UIWorldPosition>();
        UIWorldPositionExtensions::SetTransform(anchor, target);
        anchors.push_back(anchor);
        const Handle<SceneObject> plain = SceneObject::Create("Plain");
        const Handle<RectTransform> rect = plain->AddComponent<RectTransform>();
        rect->SetSizeDelta({20, 20});
        plain->GetTransform()->SetParent(bareRoot, KeepPose::Local);
        bare->pairs.emplace_back(target, rect);
    }
    // Lets the anchors place their elements before the check below. The first target lies off
    // centre at (-4.5, -2.7), so an anchored position still at zero means that nothing moved it.
    Testing::RunFrames(2);
    if (anchors.front()->GetSceneObject()->GetComponent<RectTransform>()->AnchoredPosition() == Vector2::Zero())
        throw std::runtime_error("the anchors were not placed");

    // A batch switches once at its start, so that the switching costs nothing per frame; each frame also runs the
    // world's own steps, which a frame with neither is taken off both.
    enum class Mode {
        Anchors,
        Bare,
        Neither
    };
    Mode mode = Mode::Neither;
    const auto frameWith = [&](Mode wanted) {
        // The wanted mode is copied into the closure, while `mode` is shared by reference among
        // all three, which is how each can tell whether the previous frame belonged to another
        // side.
        return [&, wanted] {
            if (mode != wanted) {
                mode = wanted;
                // The anchors go off with their whole branch of the page; for the bare side only
                // the projecting component stops, and its elements stay active in every mode.
                anchorsRoot->GetSceneObject()->SetActive(wanted == Mode::Anchors);
                bare->SetEnabled(wanted == Mode::Bare);
            }
            Testing::RunFrames(1);
        };
    };
    // The order of this list fixes the indices used below: 0 for the anchors, 1 for the bare
    // projections, 2 for neither.
    const std::vector<double> times =
        Bench::TimeAlternately({frameWith(Mode::Anchors), frameWith(Mode::Bare), frameWith(Mode::Neither)});
    const double floor = times.at(2);
    Bench::Note("a frame of the page with neither", floor * 1e6, "us");
    Bench::ReportRatio("100 world-position anchors in a frame against 100 bare projections", times.at(0) - floor,
                       times.at(1) - floor, 2);
    // Switches the anchors back on and runs one frame with them, so that neither the switch nor
    // the first frame after it is counted as an allocation of a steady frame.
    frameWith(Mode::Anchors)();
    Bench::ReportNoAllocation("a steady frame of 100 world-position anchors", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
