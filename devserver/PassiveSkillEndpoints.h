#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The passive skills of mount monsters: training them from characters, with the trainers' cool times, and drawing
/// them anew for money.
std::span<const Endpoint> PassiveSkillEndpoints();

} // namespace DevServer
