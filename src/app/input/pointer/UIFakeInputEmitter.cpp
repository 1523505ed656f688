/*
 * Replays a finger resting on this object as a new press. The touch and its raycast hits are
 * stored first; at the end of the frame the emitter puts itself in as the event system's input
 * source for one extra Process call, then puts the previous source back.
 */
#include "app/input/pointer/UIFakeInputEmitter.h"

#include "engine/input/Input.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velk {

VELK_REGISTER(UIFakeInputEmitter) {
    VELK_METHODS(EmitFakePress);
}

void UIFakeInputEmitter::EmitFakePress(bool forced) {
    if (std::optional<Touch> touch = IsPointerOver(!forced)) {
        touch->phase = TouchPhase::Began;
        m_Touches = {*touch};
        StartRoutine(ApplyAtEndOfFrame(forced));
    }
}

std::optional<Touch> UIFakeInputEmitter::IsPointerOver(bool checkTopOnly) {
    // The hits outlast the call, since Apply goes through them to find what else lies under the
    // finger.
    m_CurrentRaycastResult.clear();
    const Handle<EventSystem> events = EventSystem::Current();
    if (!events)
        return std::nullopt;
    for (const Touch& touch : Input::Touches()) {
        PointerEvent probe;
        probe.position = touch.position;
        events->RaycastAll(probe, m_CurrentRaycastResult);
        const auto own = std::ranges::find(m_CurrentRaycastResult, GetSceneObject(), &RaycastResult::object);
        // Unless forced, this object must be the first hit; when forced, a place anywhere among
        // the hits is enough.
        if (own != m_CurrentRaycastResult.end() && (!checkTopOnly || own == m_CurrentRaycastResult.begin()))
            return touch;
    }
    return std::nullopt;
}

Routine UIFakeInputEmitter::ApplyAtEndOfFrame(bool forced) {
    co_await EndOfFrame();
    Apply(forced);
}

void UIFakeInputEmitter::Apply(bool forced) {
    const Ptr<EventSystem> events = EventSystem::Current().Pin();
    if (!events)
        return;

    // For a forced press the other hits stop being raycast targets, so that it reaches this
    // object. Only those that were on are listed, so the restore does not turn on one that was
    // off.
    std::vector<Ptr<Graphic>> hidden;
    for (const RaycastResult& hit : m_CurrentRaycastResult) {
        const Handle<Graphic> graphic =
            forced && hit.object && hit.object != GetSceneObject() ? hit.object->GetComponent<Graphic>() : nullptr;
        if (graphic && graphic->IsRaycastTarget())
            hidden.emplace_back(graphic.Pin())->SetRaycastTarget(false);
    }

    const Handle<InputSource> previous = events->GetInputSource();
    events->SetInputSource(this);
    events->Process();
    events->SetInputSource(previous);

    for (const Ptr<Graphic>& graphic : hidden)
        graphic->SetRaycastTarget(true);
}

} // namespace Velk
