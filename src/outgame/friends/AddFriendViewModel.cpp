/*
 * Shows a found player's character through one thumbnail view model, refilled at each setup.
 */
#include "outgame/friends/AddFriendViewModel.h"

#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterRecords.h"

namespace Velk {

AddFriendViewModel::AddFriendViewModel() {
    // Setup calls into this object without a check, so it must exist from construction.
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
}

void AddFriendViewModel::Setup(const UserAttributeModel& attribute) {
    if (attribute.CharacterThumbnail)
        m_CharacterThumbnail.Get()->Setup(*attribute.CharacterThumbnail, /*isFriend=*/false);
    else
        m_CharacterThumbnail.Get()->SetupUnset();
}

} // namespace Velk
