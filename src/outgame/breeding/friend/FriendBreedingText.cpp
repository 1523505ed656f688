#include "outgame/breeding/friend/FriendBreedingText.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

const std::string& FriendBreedingText::Title() {
    return TextHolder::CommonTxt(TextIdCommon::FusionFriend);
}

const std::string& FriendBreedingText::LimitExceeded() {
    return TextHolder::SystemTxt(TextIdSystem::FinishedTodayText);
}

} // namespace Velk
