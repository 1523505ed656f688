/*
 * Sets to 1 each save key that has a tutorial dialog, leaves the other keys alone, and saves once
 * at the end.
 */
#include "support/game/SeenFirstTimeDialogs.h"

#include "net/store/SaveData.h"
#include "outgame/tutorial/ClientFirstTimeTutorial.h"

namespace Testing {

void MarkFirstTimeDialogsSeen() {
    using Velk::SaveData;
    for (const SaveData::Key key : Engine::EnumValues<SaveData::Key>()) {
        if (Velk::ClientFirstTimeTutorial::DialogOf(key))
            SaveData::SetInt(key, {}, 1);
    }
    SaveData::Save();
}

} // namespace Testing
