/*
 * Finds animation entries by exact name and turns an entry's settings into a play on the given
 * player.
 */
#include "app/animation/SimpleAnimationEntry.h"

#include "app/animation/SimpleAnimationPlayer.h"

namespace Velk {

VELK_REGISTER(SimpleAnimationConfig) {
    VELK_FIELDS(FadeTime, PlaySpeed, StartPosition);
}

VELK_REGISTER(SimpleAnimationEntry) {
    VELK_FIELDS(name, clip, config);
}

const SimpleAnimationEntry* SimpleAnimationEntry::Find(std::span<const SimpleAnimationEntry> entries,
                                                       std::string_view name) {
    const auto found = std::ranges::find(entries, name, &SimpleAnimationEntry::name);
    return found != entries.end() ? &*found : nullptr;
}

RoutineHandle SimpleAnimationEntry::PlayOn(SimpleAnimationPlayer& player) const {
    if (!clip) {
        return {};
    }
    // The fraction becomes seconds: 0.25 of a 4-second clip passes 1, which starts a forward play
    // at 1 and a reversed one at 3.
    return player.Play(clip, config.FadeTime, config.PlaySpeed, config.StartPosition * clip->Length());
}

} // namespace Velk
