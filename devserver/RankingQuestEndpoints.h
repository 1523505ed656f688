#pragma once

#include "devserver/Call.h"

#include <span>

namespace DevServer {

/// The ranking quests' schedules (content/server/ranking-quest.json) by the server's clock: the current one with the
/// previous one's ranking button and the notices, and a past one. The setting `rankingStop` stops them all.
std::span<const Endpoint> RankingQuestEndpoints();

/// Checks a ranking entry of that quest for the schedule: the schedule exists, holds the quest and can be played (its
/// term runs, or it has ended and is played again from its history); refuses with a notice otherwise. Returns what
/// the session keeps of it: {"rankingQuestScheduleId", "questId", "scheduleType"}.
Json EnterRanking(Call& call, int questId, int scheduleId);
/// The stage's ranking run: the quest type and the timer's record of the schedule, the best time and the target.
void AddRankingForm(Call& call, const Json& ranking, Json& stage, Json& otherData);
/// What a ranking clear in `clearTime` centiseconds earns: the best time kept (only in a running term, only a faster
/// one), the target's reward once, and the schedule to retry. Adds to `changes` what the reward credited; returns
/// {"rankingQuestClearResult", "targetTimeClearReward": the item won now or null}.
Json ClearRanking(Call& call, const Json& ranking, int clearTime, Json& changes);

} // namespace DevServer
