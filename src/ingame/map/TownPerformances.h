#pragma once

#include "engine/core/Enum.h"

namespace Velk {

class Character;
class TownDepartureSettingData;

/// As the player comes into the home town: the leader rides in from the arrival start point under camera cuts and
/// dismounts at its end point. A town without those position nodes skips it.
namespace TownArrivalPerformance {

/// The numbers of the start and end nodes in the position-node group `ArrivalPerformance`.
inline constexpr int32_t POSITION_NODE_NO_START = 2;
inline constexpr int32_t POSITION_NODE_NO_END = 0;

VELK_ENUM(Event, OnStart = 0, OnFinish = 1);

/// Ends when the performance is over.
Routine Run();

} // namespace TownArrivalPerformance

/// As the player leaves a town: the leader mounts at the departure point. `onStartFadeOut` is told when the fade-out
/// may start; with `isObserveCompleteFadeOut` the clean-up waits until the screen is black.
namespace TownDeparturePerformance {

/// The number of the departure node in the position-node group `ArrivalPerformance`.
inline constexpr int32_t POSITION_NODE_NO_DEPARTURE = 1;

VELK_ENUM(Event, OnStart = 0);

Routine Run(Action<> onStartFadeOut, bool isObserveCompleteFadeOut);

/// Tells `onComplete` once the game clock reaches its start plus `animationLength` plus the setting's fade start: the
/// fade-out begins that long before the shorter character clip ends.
Routine PlayAnimationRoutine(Ptr<TownDepartureSettingData> setting, Handle<Character> character, float animationLength,
                             Action<> onComplete);

} // namespace TownDeparturePerformance

} // namespace Velk
