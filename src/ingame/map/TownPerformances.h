#pragma once

#include "engine/core/Enum.h"

namespace Engine {
class Transform;
}

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class Character;
class TownDepartureSettingData;
class TownPerformanceSkip;

namespace TownPerformance {

/// A mount monster or rider called or built for a performance stands where `reference` itself stands and looks the
/// way it looks, whatever point stands in for `reference` as a target.
void PlaceBeside(const Handle<Character>& character, const Handle<Character>& reference);

} // namespace TownPerformance

/// As the player comes into the home town: the leader rides in from the arrival start point under camera cuts and
/// dismounts at its end point. A town without those position nodes skips it.
namespace TownArrivalPerformance {

/// The numbers of the start and end nodes in the position-node group `ArrivalPerformance`.
inline constexpr int32_t POSITION_NODE_NO_START = 2;
inline constexpr int32_t POSITION_NODE_NO_END = 0;

VELK_ENUM(Event, OnStart = 0, OnFinish = 1);

class PerformanceController;

/// Ends when the performance is over.
Routine Run();

/// Waits until the controller has finished. A tap while it may still be cut short, or its own request to end, ends it
/// at once under a fade through black of its finish fade time each way.
Routine PlayToEnd(Ptr<PerformanceController> controller, Ptr<TownPerformanceSkip> skip);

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

/// From the start of the clips: the fade-in when the screen is black, no skip until the setting's skip time has
/// passed (the fade-in counting towards it), then a tap, which stops the mounting sound, or the fade-out's time as
/// `PlayAnimationRoutine` tells it, whichever comes first.
Routine WaitForFadeOutStart(Ptr<TownDepartureSettingData> setting, Handle<Character> player, float animationLength,
                            Ptr<Nivora::Sound::SoundPlayback> mountingSound);

/// The player stands on the node facing its way, with the follow camera behind it at once.
void ResetToInitialPosition(const Handle<Transform>& node);

} // namespace TownDeparturePerformance

} // namespace Velk
