/*
 * Maps each message of friend breeding to its text id, so that callers need not know which of the
 * common, system or error tables holds it. Nothing is cached here: every call asks TextHolder
 * again.
 */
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

const std::string& FriendBreedingText::ConfirmLeave() {
    return TextHolder::SystemTxt(TextIdSystem::ConfirmLeaveFriendBreeding);
}

const std::string& FriendBreedingText::ConfirmSetMountMonster() {
    return TextHolder::SystemTxt(TextIdSystem::ConfirmFixBreedingMountMonster);
}

const std::string& FriendBreedingText::ConfirmDisappearMonster() {
    return TextHolder::SystemTxt(TextIdSystem::FriendBreedingBuddyDisappears);
}

// Comes from the error table, unlike the friend's side of a disconnect, which is a system text.
const std::string& FriendBreedingText::DisconnectSelf() {
    return TextHolder::ErrorTxt(TextIdError::Disconnect);
}

const std::string& FriendBreedingText::DisconnectFriend() {
    return TextHolder::SystemTxt(TextIdSystem::FriendLeftFromFriendBreeding);
}

} // namespace Velk
