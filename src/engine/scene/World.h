#pragma once

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// All loaded scenes, and the frame that drives them. It needs no display.
class World {
public:
    /// One frame, as long as the clock says.
    static void RunFrame();
    static void RunFrame(double unscaledSeconds);

    /// An active object by name, or by "a/b" starting from an object of that name; "/a" starts at a root.
    static Handle<SceneObject> Find(std::string_view path);
    static Handle<SceneObject> FindWithTag(std::string_view tag);
    /// Those that survive scene loads last.
    static std::vector<Handle<SceneObject>> Roots();

    template <class T>
    static std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Handle<T>> found;
        for (const Handle<SceneObject>& root : Roots()) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                const std::vector<Handle<T>> more = root->GetComponentsInChildren<T>(inactive);
                found.insert(found.end(), more.begin(), more.end());
            }
        }
        return found;
    }

    template <class T>
    static Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<Handle<T>> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    static bool HasFocus();
    /// Tells every created component on an active object, if it is a change.
    static void SetFocus(bool hasFocus);

    /// Asks the application loop to end after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Tells the components that the application quits, then destroys everything.
    static void Quit();
    /// Destroys everything.
    static void Clear();
    /// Frees now what was destroyed since the last frame, which would otherwise wait for the end of the next one: for
    /// a caller that destroys and makes again between frames. Not inside a frame, where a running call may still use
    /// what it destroyed.
    static void FreeDestroyed();

private:
    friend class Scene;
    friend class SceneObject;
    friend void DestroyImmediately(const Handle<Object>& target);

    static void DestroyNow(Object& target);
    static void FlushDestroys();
    static void FreeAfterFrame(Ptr<Object> object);
};

} // namespace Engine
