#pragma once

#include "app/binding/BindingSources.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

/// Shows one of several objects; the first for an index outside them.
class UIActiveIndexSceneObject : public Component, public IIntContextSetter {
public:
    void Set(int value) override;
    void SetActive(bool active, int index);

private:
    VELK_REFLECT(UIActiveIndexSceneObject);

    std::vector<Handle<SceneObject>> m_Targets;
};

/// Makes one of several canvas groups visible and usable.
class UICanvasGroupSwitch : public Component {
public:
    void Switch(int index);

private:
    VELK_REFLECT(UICanvasGroupSwitch);

    std::vector<Handle<CanvasGroup>> m_CanvasGroups;
};

/// Hides an object that is meant for another platform.
class UIPlatformSwitchObject : public Component {
    void WhenCreated() override { GetSceneObject()->SetActive(false); }
};

/// Calls its two callbacks in turn.
struct ReverseTrigger {
    void Reverse() {
        lastState = !lastState;
        lastState ? onTrigger() : onRelease();
    }

    bool lastState = false;
    Action<> onTrigger;
    Action<> onRelease;
};

} // namespace Velk
