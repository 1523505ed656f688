#pragma once

// Messages of the server's debug tools. No endpoint carries them, so they are no records.

namespace Velk {

struct DebugGachaLotRequest {};
struct DebugGachaLotResponse {};
struct DebugTutorialStartRequest {};
struct DebugTutorialStartResponse {};

} // namespace Velk
