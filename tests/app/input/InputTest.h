/*
 * Shared helpers for the input tests: they start an InputManager, instantiate a resource by its
 * name, and let callbacks write words into a log, so that a test can compare a whole sequence of
 * events as one string.
 */
#pragma once

#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Pad.h"
#include "support/engine/Player.h"
#include <gtest/gtest.h>

namespace Velk {

using namespace Testing;

inline Handle<InputManager> StartInput() {
    const Handle<InputManager> input = SceneObject::Create("Input")->AddComponent<InputManager>();
    RunFrames();
    return input;
}

inline Handle<SceneObject> Spawn(std::string_view resource, const Handle<Transform>& parent = nullptr) {
    return Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>(resource)), parent);
}

/// Collects words in the order in which they happen.
class EventLog final : public Object {
public:
    void Add(const std::string& word) { m_Text += (m_Text.empty() ? "" : " ") + word; }
    // Taking the text also empties the log, so the next check sees only what came after it.
    std::string Take() { return std::exchange(m_Text, {}); }

    template <class... Args>
    void Watch(Action<Args...>& event, std::string word) {
        // The word is copied into the handler, and the event's arguments are ignored.
        event.Add(this, [this, word](const Args&...) { Add(word); });
    }

private:
    std::string m_Text;
};

} // namespace Velk
