#pragma once

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"

#include <gtest/gtest.h>

namespace Engine {

/// Shows one layout and finds its parts by path.
class LayoutFixture : public ::testing::Test {
protected:
    void ShowResource(std::string_view path) {
        m_Root = Instantiate(Resources::Load<SceneObject>(path));
        Testing::RunFrames();
    }

    /// `members` are those of a screen canvas with an event system.
    void Show(const std::string& members) {
        const std::string name = "TestLayout" + std::to_string(++m_Shown);
        DestroyImmediately(m_Root);
        Resources::Add(name + ".json", R"({"template": "UI/Kit/Canvas", "EventSystem": {}, )" + members + "}");
        ShowResource(name);
    }

    Handle<SceneObject> At(std::string_view path) const { return path.empty() ? m_Root : m_Root->Find(path); }

    template <class T>
    Handle<T> Get(std::string_view path) const {
        return At(path)->GetComponent<T>();
    }

    /// Measured from the parent's top left, with y running down.
    Rect PlaceOf(std::string_view path) const {
        const Handle<RectTransform> rect = Get<RectTransform>(path);
        const Rect parent = rect->ParentRect()->GetRect();
        const Rect bounds = rect->BoundsIn(*rect->ParentRect());
        return {bounds.x - parent.x, parent.YMax() - bounds.YMax(), bounds.width, bounds.height};
    }

private:
    Handle<SceneObject> m_Root;
    int m_Shown = 0;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

} // namespace Engine
