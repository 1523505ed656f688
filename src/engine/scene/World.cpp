/*
 * Runs each frame as a fixed sequence of component steps, hooks and routines, and carries objects
 * from a request for destruction to their freeing. Destroy only queues a handle; FlushDestroys,
 * run twice a frame, performs the destruction, and EmptyGraveyard frees what was buried once the
 * frame is over. Both ends meet in the one `state` below, whose IsInFrame flag also refuses nested
 * frames and any clearing in the middle of one. Searches and broadcasts start from Roots, which
 * gathers the roots of the loaded scenes and the persistent one.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/private/Graveyard.h"
#include "engine/scene/private/StepLists.h"

namespace Engine {
namespace {

using Detail::Step;
using Detail::StepLists;

struct State {
    std::vector<Handle<Object>> Doomed;
    std::vector<Ptr<Object>> Graveyard;
    /// What destroyed trees left, apart: a tree's objects and components go in by moving, with no count to change.
    std::vector<Ptr<SceneObject>> BuriedObjects;
    std::vector<Ptr<Component>> BuriedComponents;
    // A count rather than a flag, because destructions can nest; EmptyGraveyard does nothing until
    // it is back at zero.
    int RunningDestructions = 0;
    bool IsInFrame = false;
    bool HasFocus = true;
    bool IsQuitRequested = false;
};

State state;

const ProcessReset reset(
    [] {
        World::Clear();
        // Comes after Clear, which empties the lists in their proper order but leaves the focus
        // and quit flags as they were.
        state = {};
    },
    ResetPhase::World);

/// The last of the list first, one by one, since a destructor may bury something else.
template <class T>
bool FreeLast(std::vector<Ptr<T>>& buried) {
    if (buried.empty()) {
        return false;
    }
    // Taken out and popped before `last` lets go at the return, so a destructor that buries more
    // pushes onto a list that is no longer being changed.
    const Ptr<T> last = std::move(buried.back());
    buried.pop_back();
    return true;
}

// After each one freed the search starts again at the first list, so a component goes only when no
// object waits, even if freeing the previous component buried a new object.
void EmptyGraveyard() {
    if (state.RunningDestructions > 0) {
        return;
    }
    // Objects before components: a destroyed object holds its components no longer.
    while (FreeLast(state.Graveyard) || FreeLast(state.BuriedObjects) || FreeLast(state.BuriedComponents)) {
    }
}

// Depth first, parent before children; an inactive object rules out its whole subtree.
template <class F>
Handle<SceneObject> FindActive(const SceneObject& object, const F& match) {
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    // The match may be a descendant of `object`, as with a path, so its own activity is tested
    // too; if it is inactive, the search goes on among the children.
    if (const Handle<SceneObject> found = match(object); found && found->IsActiveInHierarchy()) {
        return found;
    }
    for (const Ptr<SceneObject>& child : object.Children()) {
        if (const Handle<SceneObject> found = FindActive(*child, match)) {
            return found;
        }
    }
    return nullptr;
}

template <class F>
Handle<SceneObject> FindActive(const F& match) {
    for (const Handle<SceneObject>& root : World::Roots()) {
        if (const Handle<SceneObject> found = FindActive(*root, match)) {
            return found;
        }
    }
    return nullptr;
}

// Takes the handle by value, since the routine outlives the call that started it.
Routine DestroyAfter(Handle<Object> target, float delay) {
    co_await WaitSeconds(delay);
    Destroy(target);
}

} // namespace

void World::RunFrame() {
    RunFrame(Clock::MeasureFrame());
}

void World::RunFrame(double unscaledSeconds) {
    if (std::exchange(state.IsInFrame, true)) {
        throw InvalidOperationException("A frame cannot run inside another");
    }
    StepLists& steps = StepLists::I();
    Clock::BeginFrame(unscaledSeconds);
    Detail::BeginRoutineFrame();
    FrameHook::RunAll(FramePhase::Begin);

    // Newly enabled components start here, before the clock is first asked for a fixed step; Run
    // admits again before each step for those enabled later.
    steps.Admit();
    while (Clock::NextFixedStep()) {
        steps.Run(Step::Fixed);
        FrameHook::RunAll(FramePhase::Physics);
        Detail::ResumeFixedStepRoutines();
    }

    steps.Run(Step::Update);
    FrameHook::RunAll(FramePhase::Update);
    Detail::ResumeFrameRoutines();

    FrameHook::RunAll(FramePhase::Animation);
    steps.Run(Step::Animation);

    steps.Run(Step::AfterFrame);
    FrameHook::RunAll(FramePhase::AfterFrame);

    // What the steps so far have doomed is gone before the render hooks run; the second flush
    // takes what those hooks and the end-of-frame work doom.
    FlushDestroys();
    FrameHook::RunAll(FramePhase::Render);

    Detail::ResumeEndOfFrameRoutines();
    steps.Run(Step::EndOfFrame);
    FlushDestroys();
    FrameHook::RunAll(FramePhase::End);

    // Lowered before the freeing, so a destructor that calls Clear or FreeDestroyed is not
    // refused.
    state.IsInFrame = false;
    EmptyGraveyard();
}

Handle<SceneObject> World::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view name = path.substr(0, path.find('/'));
    // For "/a/b" the name is "a" and the rest "b". For "a" alone, min(2, 1) gives 1, the end of
    // the path, where substr returns an empty rest instead of throwing.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    return FindActive([&](const SceneObject& object) {
        return object.Name() == name && !(fromRoot && object.Parent()) ? object.Find(rest) : nullptr;
    });
}

Handle<SceneObject> World::FindWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object.Tag() == tag ? object.Find("") : nullptr; });
}

std::vector<Handle<SceneObject>> World::Roots() {
    std::vector<Handle<Scene>> scenes = Scene::Loaded();
    scenes.push_back(Scene::Persistent());
    std::vector<Handle<SceneObject>> roots;
    for (const Handle<Scene>& scene : scenes) {
        roots.insert(roots.end(), scene->m_Roots.begin(), scene->m_Roots.end());
    }
    return roots;
}

bool World::HasFocus() {
    return state.HasFocus;
}

void World::SetFocus(bool hasFocus) {
    // The new value is stored before anyone is told, so HasFocus already agrees with the notice.
    if (std::exchange(state.HasFocus, hasFocus) == hasFocus) {
        return;
    }
    for (const Handle<Component>& component : FindComponents<Component>()) {
        // The list was gathered beforehand, and an earlier component's notice may have destroyed
        // this one.
        if (component) {
            RunLogged(component.Get(), [&] { component->WhenFocusChanged(hasFocus); });
        }
    }
}

void World::RequestQuit() {
    state.IsQuitRequested = true;
}

bool World::IsQuitRequested() {
    return state.IsQuitRequested;
}

// To be called between frames, since Clear throws inside one.
void World::Quit() {
    for (const Handle<Component>& component : FindComponents<Component>()) {
        if (component) {
            RunLogged(component.Get(), [&] { component->WhenQuitting(); });
        }
    }
    Clear();
}

void World::Clear() {
    if (state.IsInFrame) {
        throw InvalidOperationException("The world cannot be cleared inside a frame");
    }
    // Unloading goes first because it can still doom or bury objects; the queue, the step lists
    // and the graveyard are emptied after it.
    Scene::UnloadEverything();
    state.Doomed.clear();
    StepLists::I().Clear();
    EmptyGraveyard();
}

// Inside a running destruction the graveyard stays as it is, because EmptyGraveyard returns early.
void World::FreeDestroyed() {
    if (state.IsInFrame) {
        throw InvalidOperationException("What was destroyed cannot be freed inside a frame");
    }
    StepLists::I().ForgetDestroyed();
    EmptyGraveyard();
}

// A component is destroyed through the object that holds it; one without an object, or a target of
// another kind, is left alone.
void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        object->DestroyNow();
    } else if (auto* component = dynamic_cast<Component*>(&target); component && component->GetSceneObject()) {
        component->GetSceneObject()->DestroyNow(*component);
    }
}

void World::FlushDestroys() {
    // By index: a destruction step may doom more.
    for (std::size_t index = 0; index < state.Doomed.size(); ++index) {
        // The pin holds the target through its own destruction; an entry that no longer pins is
        // skipped.
        if (const Ptr<Object> target = state.Doomed[index].Pin()) {
            RunLogged(target.Get(), [&] { DestroyNow(*target); });
        }
    }
    state.Doomed.clear();
}

void World::FreeAfterFrame(Ptr<Object> object) {
    state.Graveyard.push_back(std::move(object));
}

void Detail::Bury(Ptr<SceneObject> object) {
    state.BuriedObjects.push_back(std::move(object));
}

void Detail::Bury(std::vector<Ptr<Component>>& components) {
    state.BuriedComponents.insert(state.BuriedComponents.end(), std::make_move_iterator(components.begin()),
                                  std::make_move_iterator(components.end()));
    components.clear();
}

Detail::DestructionScope::DestructionScope() {
    ++state.RunningDestructions;
}

// Reaching zero frees nothing by itself: the buried wait for the next EmptyGraveyard.
Detail::DestructionScope::~DestructionScope() {
    --state.RunningDestructions;
}

void Destroy(const Handle<Object>& target) {
    if (target) {
        state.Doomed.push_back(target);
    }
}

// A delay of zero, below zero or NaN queues the target at once. A longer one queues it when the
// wait ends, so the destruction itself still comes with a flush.
void Destroy(const Handle<Object>& target, float delay) {
    if (delay > 0) {
        RoutineHost::Global().Start(DestroyAfter(target, delay));
    } else {
        Destroy(target);
    }
}

// Bypasses the queue, so the destruction has run by the time this returns.
void DestroyImmediately(const Handle<Object>& target) {
    if (const Ptr<Object> pinned = target.Pin()) {
        World::DestroyNow(*pinned);
    }
}

} // namespace Engine
