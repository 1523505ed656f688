/*
 * Lists the fields of the message, fixed message and stamp deck records.
 */
#include "net/endpoints/social/MessageApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(FriendMessagesRequest, FriendUserId, Page, LatestMessageCreatedAt, LastMessageCreatedAt);
VELK_RECORD(FriendMessagesResponse, Messages, Stamps, MaxPage);
VELK_RECORD(FriendSendMessageRequest, FriendUserId, Text, TextType, LatestMessageCreatedAt);
VELK_RECORD(FriendSendMessageResponse, Messages, Stamps, ContainsNgWord);
VELK_RECORD(MessageUpdateFixedMessagesRequest, Deck);
VELK_RECORD(MessageUpdateFixedMessagesResponse, Deck);
// The same shape as the fixed message request above, but its Deck has another type.
VELK_RECORD(MessageUpdateStampDeckRequest, Deck);
VELK_RECORD(MessageUpdateStampDeckResponse, Deck);

} // namespace Velk
