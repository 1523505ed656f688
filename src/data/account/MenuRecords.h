#pragma once

#include "data/RecordsFwd.h"
#include "data/account/AccountEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The counters and badges of the main menu.
struct MenuTopModel final : Model {
    WireArray<int64_t> NewObtainedMountMonsterIds;
    WireArray<int64_t> NewObtainedOptionMonsterIds;
    int32_t ReceivableDefeatMissionCount = 0;
    int32_t PresentCount = 0;
    int32_t ReceivableCompletedMissionCount = 0;
    bool MenuBadge = false;
    bool QuestBadge = false;
    bool DungeonBadge = false;
};

/// A dialog that the server asks the client to show.
struct DialogModel final : Model {
    WireString UserDialogId;
    WireString Title;
    WireString Message;
};

struct MessageSummaryModel final : Model {
    int32_t Id = 0;
    WireString Title;
    bool UnReadFlag = false;
    DateTime CreatedAt;
};

/// A tip of the loading screen.
struct TipModel final : Model {
    int32_t Id = 0;
    WireString Title;
    WireString Image;
    WireString Text;
};

/// One day of the login bonus.
struct LoginBonusRewardModel final : Model {
    int32_t Day = 0;
    bool IsReceived = false;
    bool IsToday = false;
    Ptr<GeneralItemModel> GeneralItem;
};

/// An entry of the present box.
struct UserPresentModel final : Model {
    WireString UserPresentId;
    Ptr<GeneralItemModel> GeneralItem;
    WireString Description;
    PresentStatus Status{};
    DateTime ObtainedAt;
    bool WithTimeLimit = false;
    DateTime ExpireAt;
    /// When it was received.
    DateTime ExecutedAt;
};

} // namespace Velk
