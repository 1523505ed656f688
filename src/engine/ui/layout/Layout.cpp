#include "engine/ui/layout/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

namespace Engine::Layout {
namespace {

/// One layout may resize another, which is then rebuilt in the next round. What is left waits for the next frame.
constexpr int MOST_ROUNDS = 8;

std::vector<Handle<const SceneObject>> outdatedRoots;
/// The list that the last rebuild walked, kept with its room and swapped with the outdated ones at the next.
std::vector<Handle<const SceneObject>> spareRoots;
/// Resizing a child reports its layout as outdated, which is no news while that very layout is being built.
Handle<const SceneObject> rootInProgress;
const ProcessReset reset([] {
    outdatedRoots.clear();
    spareRoots.clear();
    rootInProgress = nullptr;
});

/// By index, since the visitor may add components. Templates count too, so that they can be measured.
template <class Interface, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* found = component.IsEnabled() ? dynamic_cast<Interface*>(&component) : nullptr) {
            visit(*found);
        }
    }
}

template <class Interface>
bool Has(const SceneObject& object) {
    bool found = false;
    ForEachEnabled<Interface>(object, [&](Interface&) { found = true; });
    return found;
}

enum class Reach {
    ThroughGroups,
    Everything
};

template <class Visitor>
void ForEachReachedChild(const SceneObject& object, Reach reach, Visitor visit) {
    if (reach == Reach::ThroughGroups && !Has<ILayoutGroup>(object)) {
        return;
    }
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (const Ptr<SceneObject> child = object.Children()[i]; child->IsActiveSelf()) {
            visit(*child);
        }
    }
}

void SizeItself(const SceneObject& object, int axis) {
    ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
        if (!dynamic_cast<ILayoutGroup*>(&controller)) {
            controller.SetLayout(axis);
        }
    });
}

/// Objects size themselves already on the way up, so that a group which leaves sizes alone sees the final ones.
void Measure(const SceneObject& object, int axis, Reach reach) {
    ForEachReachedChild(object, reach, [&](const SceneObject& child) { Measure(child, axis, reach); });
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
    SizeItself(object, axis);
}

void Arrange(const SceneObject& object, int axis, Reach reach) {
    SizeItself(object, axis);
    ForEachEnabled<ILayoutGroup>(object, [&](ILayoutGroup& group) { group.SetLayout(axis); });
    ForEachReachedChild(object, reach, [&](const SceneObject& child) { Arrange(child, axis, reach); });
}

void Rebuild(const SceneObject& root, Reach reach) {
    const Handle<const SceneObject> outer = std::exchange(rootInProgress, &root);
    RunLogged(&root, [&] {
        for (const int axis : {0, 1}) {
            Measure(root, axis, reach);
            Arrange(root, axis, reach);
        }
    });
    rootInProgress = outer;
}

/// Keeps the value of the highest priority, and among equals the largest.
struct Vote {
    void Offer(float offered, int offeredPriority) {
        if (offered >= 0 && (offeredPriority > priority || (offeredPriority == priority && offered > value))) {
            value = offered;
            priority = offeredPriority;
        }
    }

    float value = 0;
    int priority = std::numeric_limits<int>::min();
};

} // namespace

LayoutSizes SizesOf(const SceneObject& object, int axis) {
    Vote minimum;
    Vote preferred;
    Vote flexible;
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) {
        const LayoutSizes sizes = element.GetLayoutSizes(axis);
        minimum.Offer(sizes.minimum, element.LayoutPriority());
        preferred.Offer(sizes.preferred, element.LayoutPriority());
        flexible.Offer(sizes.flexible, element.LayoutPriority());
    });
    return {minimum.value, std::max(minimum.value, preferred.value), flexible.value};
}

void MarkOutdated(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent() && Has<ILayoutGroup>(*root->Parent())) {
        root = root->Parent().Get();
    }
    const bool isKnown =
        rootInProgress.Get() == root || std::ranges::count(outdatedRoots, root, &Handle<const SceneObject>::Get);
    if (!isKnown && Has<ILayoutController>(*root)) {
        outdatedRoots.emplace_back(root);
    }
}

void RebuildOutdated() {
    for (int round = 0; round < MOST_ROUNDS && !outdatedRoots.empty(); ++round) {
        // Walked apart from the list that rebuilding may add to.
        std::vector<Handle<const SceneObject>> roots = std::move(spareRoots);
        roots.clear();
        roots.swap(outdatedRoots);
        for (const Handle<const SceneObject>& root : roots) {
            if (root && root->IsActiveInHierarchy()) {
                Rebuild(*root, Reach::ThroughGroups);
            }
        }
        roots.clear();
        spareRoots = std::move(roots);
    }
}

void RebuildNow(const RectTransform& rect) {
    Rebuild(*rect.GetSceneObject(), Reach::Everything);
}

} // namespace Engine::Layout
