#include "framework/binding/triggers/EngineEventTriggers.h"

namespace Nivora::DataBinding {

VELK_REGISTER(EngineEventTrigger) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerInt) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerLong) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerFloat) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerDouble) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerString) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerDateTime) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(EngineEventTriggerSceneObject) {
    VELK_STORED_EVENT(_invokeEvent);
}

VELK_REGISTER(UIEventSendDataTrigger) {
    VELK_STORED_EVENT(_trigger);
}

} // namespace Nivora::DataBinding
