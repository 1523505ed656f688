#pragma once

#include "net/store/SaveData.h"

namespace Velk {

/// The tutorial dialogs that show once per player, each remembered under its own stored key.
namespace ClientFirstTimeTutorial {

/// While `key` is unset, has the top screen show its tutorial dialog and tells `onFinish` when that closes; says
/// whether a dialog is shown.
inline bool CheckTutorial(SaveData::Key /*key*/, Action<> /*onFinish*/) {
    VELK_PENDING("ClientFirstTimeTutorial::CheckTutorial");
    return false;
}

} // namespace ClientFirstTimeTutorial

} // namespace Velk
