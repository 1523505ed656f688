/*
 * Declares the requests, responses and endpoint types for the quest top screen and for one run of
 * a quest. A run starts with the enter call, whose response gives the stage, the first floor and
 * the progress. The calls during and at the end of a run carry no quest id, only what happened in
 * it. Each endpoint type ties a path to one request and one response, and the quest screens read
 * the enter response through IHasQuestEnterParam. QuestTopResponse is the one record with state of
 * its own beside its wire fields.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/account/ProgressRecords.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapTravelRecords.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "data/stages/QuestResultRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "net/endpoints/Endpoint.h"
#include "net/endpoints/quests/QuestViews.h"

// The quest top screen, and a quest from entering it to its result.

namespace Velk {

struct QuestTopRequest final : Model {};
struct QuestTopResponse final : Model {
    WireArray<Ptr<PickUpQuestGroupModel>> PickUpQuestGroups;
    std::int32_t MaxRank = 0;
    WireArray<Ptr<QuestGroupModel>> RankQuestGroups;
    // The source of the cached list below. Fill it before the first call to a method that reads
    // that list, since a list built from an empty field stays empty.
    WireArray<Ptr<UserGameContentFlagModel>> UserGameContentFlags;

    /// The flags of the rank groups whose opening is still to be shown. The list is built at its first use, and
    /// follows neither later changes of the field nor Reset.
    const std::vector<Ptr<UserGameContentFlagModel>>& GetReleasePerformanceUserContentFlags();
    // Not const, because the first call may build the list. With one flag of each type the list
    // has two entries, and this turns false once SetCompletedContentFlag has taken off both.
    bool IsNewRankQuestGroupReleasedFlag() { return !GetReleasePerformanceUserContentFlags().empty(); }
    /// The first of them for that difficulty, or null.
    Ptr<UserGameContentFlagModel> GetReleasePerformanceUserContentFlag(QuestDifficulty difficulty);
    /// Takes that very object off the list.
    void SetCompletedContentFlag(Ptr<UserGameContentFlagModel> flag);

private:
    // Has no value until the first use. An empty vector means that it was built and nothing is
    // left to show, so it is not built again.
    std::optional<std::vector<Ptr<UserGameContentFlagModel>>> m_ReleasePerformanceUserContentFlags;
};
using QuestTopApi = PostApi<"/api/quest/top", QuestTopRequest, QuestTopResponse, ApiFlags::SendsManifest>;

struct QuestDetailRequest final : Model {
    std::int32_t QuestId = 0;
};
struct QuestDetailResponse final : Model {
    WireString DescriptionTitle;
    WireString Description;
    WireArray<Ptr<PopEnemyListModel>> PopEnemyLists;
    WireArray<Ptr<GeneralItemModel>> UsuallyObtainableItems;
    WireArray<Ptr<GeneralItemModel>> OnceObtainableItems;
    // A separate list beside OnceObtainableItems; nothing in this record links the entries of the
    // two.
    WireArray<Ptr<GeneralItemModel>> ObtainedOnceObtainableItems;
    Ptr<GeneralItemDataSetModel> ObtainableItemDataSet;
    WireArray<WireString> Regulations;
    bool CanRevive = false;
};
using QuestDetailApi = GetApi<"/api/quest/detail", QuestDetailRequest, QuestDetailResponse, ApiFlags::SendsManifest>;

struct QuestEnterRequest final : Model {
    std::int32_t QuestId = 0;
    Ptr<QuestEnterOptionModel> QuestEnterOption;
};
// Implements the view that the quest screens read, so they need not know this endpoint. The
// getters only hand out the fields below and check nothing.
struct QuestEnterResponse final : Model, IHasQuestEnterParam {
    Ptr<QuestStageModel> QuestStage;
    Ptr<QuestCurrentFloorModel> QuestCurrentFloor;
    Ptr<QuestProgressModel> QuestProgress;
    Ptr<QuestOtherDataModel> QuestOtherData;
    // The clear and retire responses carry a path of this type too, but the next-floor response
    // does not.
    Ptr<MapMovingPathModel> MovingPath;

    Ptr<QuestStageModel> GetQuestStage() const override { return QuestStage; }
    Ptr<MapMovingPathModel> GetMovingPath() const override { return MovingPath; }
    Ptr<QuestCurrentFloorModel> GetQuestCurrentFloor() const override { return QuestCurrentFloor; }
    Ptr<QuestProgressModel> GetQuestProgress() const override { return QuestProgress; }
    Ptr<QuestOtherDataModel> GetQuestOtherData() const override { return QuestOtherData; }
};
using QuestEnterApi = PostApi<"/api/quest/enter", QuestEnterRequest, QuestEnterResponse, ApiFlags::SendsManifest>;

// Reports the events and the log so far. It does not name the quest or the floor being left.
struct QuestNextFloorRequest final : Model {
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
    WireArray<std::uint64_t> ReservedQuestEventIds;
    Ptr<QuestResultLogModel> Log;
};
// Replaces only the floor and the progress. The stage, the other data and the moving path come
// with QuestEnterResponse alone, so the caller has to keep them while the quest runs.
struct QuestNextFloorResponse final : Model {
    Ptr<QuestCurrentFloorModel> QuestCurrentFloor;
    Ptr<QuestProgressModel> QuestProgress;
};
using QuestNextFloorApi = PostApi<"/api/quest/next-floor", QuestNextFloorRequest, QuestNextFloorResponse>;

struct QuestCompleteBossRoundRequest final : Model {
    // Starts at 0, so the caller has to set the round being completed.
    std::int32_t CurrentRound = 0;
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
};
// Has no fields, so neither a new floor nor new progress arrives with it, unlike the next-floor
// response.
struct QuestCompleteBossRoundResponse final : Model {};
using QuestCompleteBossRoundApi =
    PostApi<"/api/quest/complete-boss-round", QuestCompleteBossRoundRequest, QuestCompleteBossRoundResponse>;

struct QuestActivateChallengeMissionRequest final : Model {
    // 64 bits wide, unlike the 32-bit quest and enemy ids here, so do not pass it through an
    // int32.
    std::uint64_t ChallengeMissionGimmickId = 0;
};
struct QuestActivateChallengeMissionResponse final : Model {};
using QuestActivateChallengeMissionApi =
    PostApi<"/api/quest/activate-challenge-mission", QuestActivateChallengeMissionRequest,
            QuestActivateChallengeMissionResponse>;

struct QuestPairingRequest final : Model {
    std::int32_t PairingMapEnemyId = 0;
};
struct QuestPairingResponse final : Model {
    // A string, while the enemy id in the request is a number: the two are different ids and
    // cannot be compared.
    WireString UserMountMonsterId;
    bool IsNew = false;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using QuestPairingApi = PostApi<"/api/quest/pairing", QuestPairingRequest, QuestPairingResponse>;

struct QuestReviveRequest final : Model {
    std::int32_t TicketNum = 0;
};
struct QuestReviveResponse final : Model {
    // The user's items as they come back with the revival; the response holds no floor or
    // progress.
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
};
using QuestReviveApi = PostApi<"/api/quest/revive", QuestReviveRequest, QuestReviveResponse>;

// Sends what QuestRetireRequest sends, with the clear option added. A field that both endings need
// has to be added to both records.
struct QuestClearRequest final : Model {
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
    Ptr<QuestClearOptionModel> QuestClearOption;
    Ptr<QuestResultLogModel> Log;
};
// The first three fields match those of QuestRetireResponse, but the two share no interface, so
// code that handles both endings has to read each type by itself.
struct QuestClearResponse final : Model {
    Ptr<QuestRewardModel> QuestReward;
    Ptr<QuestResultModel> QuestResult;
    Ptr<MapMovingPathModel> MovingPath;
    WireArray<TutorialType> TutorialTypes;
    WireArray<Ptr<UserFlagModel>> UserFlags;
    Ptr<QuestModel> RetryableQuest;
    bool ShowInAppReview = false;
};
using QuestClearApi = PostApi<"/api/quest/clear", QuestClearRequest, QuestClearResponse>;

struct QuestRetireRequest final : Model {
    WireArray<Ptr<QuestInGameInteractionModel>> Interactions;
    Ptr<QuestResultLogModel> Log;
};
// Has a reward and a result as a clear does, but no tutorials, user flags, quest to retry or
// review prompt.
struct QuestRetireResponse final : Model {
    Ptr<QuestRewardModel> QuestReward;
    Ptr<QuestResultModel> QuestResult;
    Ptr<MapMovingPathModel> MovingPath;
};
using QuestRetireApi = PostApi<"/api/quest/retire", QuestRetireRequest, QuestRetireResponse>;

} // namespace Velk
