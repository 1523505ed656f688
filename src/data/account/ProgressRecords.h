#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A feature unlocked or a performance seen.
struct UserFlagModel final : Model {
    WireString UserId;
    WireString UserFlagId;
    UserFlagType Type{};
    bool Value = false;

    /// These change only this record; the server is not told.
    void Enable() { Value = true; }
    void Disable() { Value = false; }
};

/// Asks a screen to play a performance or show a mark, once.
struct UserGameContentFlagModel final : Model {
    GameContentFlagType Type{};
    uint64_t Value = 0;
};

/// An episode that the user has seen.
struct UserEpisodeModel final : Model {
    WireString UserId;
    WireString UserEpisodeId;
    int32_t EpisodeId = 0;
};

/// Collection counts for the desktop store's achievements.
struct SteamAchievementModel final : Model {
    int32_t MountMonsterCount = 0;
    int32_t OptionMonsterCount = 0;
    int32_t WeaponCount = 0;
    int32_t AccessoryCount = 0;
};

/// A section of a profile's play records.
struct PlayRecordGroupModel final : Model {
    WireString Title;
    WireArray<Ptr<PlayRecordModel>> Records;
};

struct PlayRecordModel final : Model {
    WireString Title;
    WireString Text;
};

bool IsContainsFlag(const std::vector<Ptr<UserGameContentFlagModel>>& flags, GameContentFlagType type);

/// The difficulty whose rank or group a performance flag is about; none for the other flags.
std::optional<QuestDifficulty> ToQuestDifficulty(GameContentFlagType type);

/// The flags whose type is one of `types`, in their own order.
std::vector<Ptr<UserGameContentFlagModel>> GetContainsContentFlags(std::vector<Ptr<UserGameContentFlagModel>> flags,
                                                                   const std::vector<GameContentFlagType>& types);

} // namespace Velk
