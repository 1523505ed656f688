#pragma once

#include "combat/damage/Dead.h"

namespace Velk {

/// The death module a character has until the set-ups of its kind replace it.
class DummyDead final : public Dead {};

} // namespace Velk
