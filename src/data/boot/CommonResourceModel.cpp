/*
 * Registers the notices and badges that accompany responses, and decides whether a badge shows a
 * number or an exclamation mark.
 */
#include "data/boot/CommonResourceModel.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(CommonResourceModel, SubNotifications, Badges);
VELK_RECORD(SubNotificationModel, Text, Type, NoticeAt, Param);
VELK_RECORD(SubNotificationParamAsFarmUpdateModel, UserMountMonsterId);
VELK_RECORD(BadgeModel, Type, Enable, Count).Key("Type");

// Exact opposite of IsExclamation(); neither looks at Enable.
bool BadgeModel::IsNumber() const {
    return Count > 0;
}

bool BadgeModel::IsExclamation() const {
    return Count < 1;
}

} // namespace Velk
