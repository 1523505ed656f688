#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The ranking quests' schedules (content/server/ranking-quest.json) by the server's clock: the current one with the
/// previous one's ranking button and the notices, and a past one. The setting `rankingStop` stops them all.
std::span<const Endpoint> RankingQuestEndpoints();

} // namespace DevServer
