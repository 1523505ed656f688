#pragma once

#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Testing {

/// Shows a node with these members in the middle of a new canvas, whose units are pixels.
inline Engine::Handle<Engine::SceneObject> ShowWidget(const std::string& members) {
    using namespace Engine;
    Resources::Add("Widget.json",
                   R"({"RectTransform": {}, "Canvas": {}, "ContextBinder": {}, "/Widget": {)" + members + "}}");
    const Handle<SceneObject> canvas = Instantiate(Resources::Load<SceneObject>("Widget"));
    RunFrames(2);
    return canvas->GetTransform()->Find("Widget")->GetSceneObject();
}

} // namespace Testing
