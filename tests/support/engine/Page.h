#pragma once

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"

namespace Testing {

/// Shows a node with these members on a new canvas that takes pointers, and whose units are pixels.
inline Engine::Handle<Engine::SceneObject> ShowPage(const std::string& members) {
    using namespace Engine;
    Resources::Add(
        "Page.json",
        R"({"RectTransform": {}, "Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {}, "/Page": {"RectTransform": {"anchor": "Fill"}, )" +
            members + "}}");
    const Handle<SceneObject> canvas = Instantiate(Resources::Load<SceneObject>("Page"));
    RunFrames(2);
    return canvas->Find("Page");
}

} // namespace Testing
