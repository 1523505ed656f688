#pragma once

#include "episode/EpisodeCommandBase.h"

namespace Velk {

/// Plays one message of the 2D episode screen, whose text its caller has already shown in the current slot: a tap
/// during the reveal shows the whole text, and the next one, with the talk icon looping meanwhile, ends it.
class EpisodeMessagePlayer final : public Object {
public:
    Routine PlayMessage(std::string message, Ptr<ExecuteParameter> param, Action<> onComplete = {});
};

} // namespace Velk
