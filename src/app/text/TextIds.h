/*
 * Gives the text keys of five categories their numbers, each written out so that a name can be
 * added or moved without shifting the others.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(TextIdCommon, Buddy = 3, Minion = 4, Weapon = 5, Accessories = 6, Online = 30, ElapsedMinutes = 31,
          ElapsedHours = 32, ElapsedDays = 33, ElapsedOverWeek = 34);
VELK_ENUM(TextIdError, TimeOutRetry = 2, GoToTitle = 3, RetryButton = 4, ErrorTitle = 5, NetworkNotReachableRetry = 29,
          DownloadErrorRetry = 30, DataLoadErrorReboot = 31);
VELK_ENUM(TextIdSystem, ItemMax2 = 519);
VELK_ENUM(TextIdButton, OK = 2, OK3 = 4);
VELK_ENUM(TextIdHeading, NetworkError = 214);

} // namespace Velk
