#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/ui/events/StoredEvent.h"
#include "framework/binding/triggers/DataTrigger.h"

namespace Nivora::DataBinding {

using IntEngineEvent = StoredEvent<int>;
using LongEngineEvent = StoredEvent<std::int64_t>;
using FloatEngineEvent = StoredEvent<float>;
using DoubleEngineEvent = StoredEvent<double>;
using StringEngineEvent = StoredEvent<std::string>;
using DateTimeEngineEvent = StoredEvent<DateTime>;
using SceneObjectEngineEvent = StoredEvent<Handle<SceneObject>>;

/// Passes a view model's event on to the listeners that the layout lists under `invokeEvent`.
template <class... Args>
class EngineEventTriggerOf : public DataTrigger<Args...> {
public:
    StoredEvent<Args...>& InvokeEvent() { return _invokeEvent; }

    StoredEvent<Args...> _invokeEvent;

private:
    void OnInvoke(const Args&... args) override { _invokeEvent(args...); }
};

class EngineEventTrigger final : public EngineEventTriggerOf<> {};
class EngineEventTriggerInt final : public EngineEventTriggerOf<int> {};
class EngineEventTriggerLong final : public EngineEventTriggerOf<std::int64_t> {};
class EngineEventTriggerFloat final : public EngineEventTriggerOf<float> {};
class EngineEventTriggerDouble final : public EngineEventTriggerOf<double> {};
class EngineEventTriggerString final : public EngineEventTriggerOf<std::string> {};
class EngineEventTriggerDateTime final : public EngineEventTriggerOf<DateTime> {};
class EngineEventTriggerSceneObject final : public EngineEventTriggerOf<Handle<SceneObject>> {};

/// EngineEventTrigger with its listeners under `trigger`.
class UIEventSendDataTrigger final : public DataTrigger<> {
private:
    VELK_REFLECT(UIEventSendDataTrigger);

    void OnInvoke() override { _trigger(); }

    StoredEvent<> _trigger;
};

} // namespace Nivora::DataBinding
