#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct UserAttributeModel;

/// The character of a player found by the search, as a thumbnail that is not marked as a friend's.
class AddFriendViewModel final : public VelkViewModel {
public:
    AddFriendViewModel();

    /// Takes the record's character thumbnail; a record without one shows the unset look.
    void Setup(const UserAttributeModel& attribute);

    Ptr<ThumbnailViewModel> CharacterThumbnail() const { return m_CharacterThumbnail.Get(); }

private:
    Property<Ptr<ThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
};

} // namespace Velk
