/*
 * Registers the records behind the main menu, dialogs, messages, tips, login bonus and present
 * box; rewards and presents both carry their content as a GeneralItemModel.
 */
#include "data/account/MenuRecords.h"

#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(MenuTopModel, NewObtainedMountMonsterIds, NewObtainedOptionMonsterIds, ReceivableDefeatMissionCount,
            PresentCount, ReceivableCompletedMissionCount, MenuBadge, QuestBadge, DungeonBadge);
VELK_RECORD(DialogModel, UserDialogId, Title, Message);
VELK_RECORD(MessageSummaryModel, Id, Title, UnReadFlag, CreatedAt);
VELK_RECORD(TipModel, Id, Title, Image, Text);
VELK_RECORD(LoginBonusRewardModel, Day, IsReceived, IsToday, GeneralItem);
// ExpireAt is not optional, so WithTimeLimit tells whether a present has a limit.
VELK_RECORD(UserPresentModel, UserPresentId, GeneralItem, Description, Status, ObtainedAt, WithTimeLimit, ExpireAt,
            ExecutedAt);

} // namespace Velk
