#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The monster dictionary: its badges, its two lists with each monster's state, and the details of a met monster.
std::span<const Endpoint> MonsterIndexEndpoints();

} // namespace DevServer
