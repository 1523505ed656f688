/*
 * Registers the sample classes under their names with the fields that JSON may set, so that the
 * content tests can load them.
 */
#include "Samples.h"

namespace Engine::ContentSamples {

// clang-format off
VELK_REGISTER(Trigger) { VELK_FIELDS(delay); }
VELK_REGISTER(KeyTrigger) { VELK_FIELDS(key); }
VELK_REGISTER(LampSetting) { VELK_FIELDS(level, id, sides, flicker, range, labels, triggers, extras, fallback, notes); }
VELK_REGISTER(Lamp) { VELK_FIELDS(m_Tint, m_Size, m_Twin, m_Target, m_Setting); }
VELK_REGISTER(Mount) {}
// clang-format on

} // namespace Engine::ContentSamples
