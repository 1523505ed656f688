/*
 * Registers the progress records and provides lookups over content flags. The lookups go by Type
 * alone and leave the flag records unchanged.
 */
#include "data/account/ProgressRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"

namespace Velk {

// Keyed by UserFlagId because UserId is the same for all flags of one user.
VELK_RECORD(UserFlagModel, UserId, UserFlagId, Type, Value).Key("UserFlagId");
VELK_RECORD(UserGameContentFlagModel, Type, Value);
VELK_RECORD(UserEpisodeModel, UserId, UserEpisodeId, EpisodeId).Key("UserEpisodeId");
VELK_RECORD(SteamAchievementModel, MountMonsterCount, OptionMonsterCount, WeaponCount, AccessoryCount);
VELK_RECORD(PlayRecordGroupModel, Title, Records);
VELK_RECORD(PlayRecordModel, Title, Text);

std::optional<QuestDifficulty> ToQuestDifficulty(GameContentFlagType type) {
    switch (type) {
    case GameContentFlagType::RankUpPerformance:
    case GameContentFlagType::RankQuestGroupOpenPerformance:
        return QuestDifficulty::Normal;
    case GameContentFlagType::HardRankUpPerformance:
    case GameContentFlagType::HardRankQuestGroupOpenPerformance:
        return QuestDifficulty::Hard;
    default:
        return std::nullopt;
    }
}

// Presence is what counts: a flag whose Value is 0 still gives true.
bool IsContainsFlag(const std::vector<Ptr<UserGameContentFlagModel>>& flags, GameContentFlagType type) {
    return FindBy(flags, &UserGameContentFlagModel::Type, type) != nullptr;
}

std::vector<Ptr<UserGameContentFlagModel>> GetContainsContentFlags(std::vector<Ptr<UserGameContentFlagModel>> flags,
                                                                   const std::vector<GameContentFlagType>& types) {
    // Works on the by-value copy, so the caller's vector keeps its entries. Flags of types 1, 6, 3
    // filtered by {3, 1} give 1, 3; an empty filter removes everything. Entries must not be null.
    std::erase_if(flags, [&](const auto& flag) { return std::ranges::find(types, flag->Type) == types.end(); });
    return flags;
}

} // namespace Velk
