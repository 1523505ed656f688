#pragma once

#include "net/store/SaveData.h"

namespace Velk {

/// The tutorial dialogs that show once on the device, each remembered under its own stored key once it has closed.
namespace ClientFirstTimeTutorial {

constexpr const char* POWERUP_CHARACTER = "power_up_chara";
constexpr const char* POWERUP_WEAPON = "power_up_weapon";
constexpr const char* POWERUP_OPTIONMONSTER = "power_up_minion";
constexpr const char* POWERUP_ACCESSORY = "power_up_accessory";
constexpr const char* OPEN_RUIN = "open_ruin";
constexpr const char* MOUNT_MONSTER_STATUS_BONUS = "parameter_defference";
constexpr const char* PAIRING = "pairing";

/// The dialog of a key; none for a key that has none.
const char* DialogOf(SaveData::Key key);

/// While `key` is unset, has the top screen show its tutorial dialog and tells `onFinish` once it has closed and the
/// key is stored; says whether a dialog is shown. False, without calling `onFinish`, for a key without a dialog or one
/// shown before.
bool CheckTutorial(SaveData::Key key, Action<> onFinish);

} // namespace ClientFirstTimeTutorial

} // namespace Velk
