#pragma once

#include "ingame/boss/UIEncountDirection.h"

namespace Velk {

/// What an episode's boss cut-in command asks the encounter UI to show: the rare-boss cut-in with the boss's name, or
/// a black fade in or out.
class EpisodeEncountDirectionParam final : public Object {
public:
    std::string CharaName;
    UIEncountDirection::AnimationStyle AnimationType = UIEncountDirection::AnimationStyle::RareBossDirection;
};

} // namespace Velk
