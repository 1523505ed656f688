#pragma once

#include "engine/core/Action.h"

namespace Engine {
class TweenSequence;
} // namespace Engine

namespace Velk {

class CharacterRenderer;

namespace CharacterRendererExtension {

/// Sets `start` at once and eases in to `end` over `duration` seconds, then calls `onComplete`. With a duration of
/// zero or less it sets `end`, calls `onComplete` at once and returns a sequence that has already ended, which the
/// caller may stop like a running one.
Ptr<TweenSequence> FadeTransparency(const Ptr<CharacterRenderer>& renderer, float start, float end, float duration,
                                    Action<> onComplete = nullptr);

} // namespace CharacterRendererExtension

} // namespace Velk
