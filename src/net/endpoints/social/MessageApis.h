/*
 * Declares the calls that read and send messages between friends and that save the decks of fixed
 * messages and stamps. Reading and sending both return messages with stamps, so a screen can treat
 * the two lists alike.
 */
#pragma once

#include "data/social/MessageRecords.h"
#include "data/social/SocialEnums.h"
#include "engine/core/time/DateTime.h"
#include "net/endpoints/Endpoint.h"

// Messages between friends, and the decks of fixed messages and stamps.

namespace Velk {

struct FriendMessagesRequest final : Model {
    WireString FriendUserId;
    std::int32_t Page = 0;
    // Optional, so no date at all can be told from any real date. Mind the field below, whose name
    // is nearly the same: they are sent as two separate values.
    std::optional<DateTime> LatestMessageCreatedAt;
    std::optional<DateTime> LastMessageCreatedAt;
};
struct FriendMessagesResponse final : Model {
    WireArray<Ptr<FriendMessageModel>> Messages;
    WireArray<Ptr<StampModel>> Stamps;
    std::int32_t MaxPage = 0;
};
using FriendMessagesApi = PostApi<"/api/friend/messages", FriendMessagesRequest, FriendMessagesResponse>;

struct FriendSendMessageRequest final : Model {
    WireString FriendUserId;
    WireString Text;
    ChatMessageType TextType{};
    // Lets the sender state the newest message it has, as the read request does.
    std::optional<DateTime> LatestMessageCreatedAt;
};
struct FriendSendMessageResponse final : Model {
    WireArray<Ptr<FriendMessageModel>> Messages;
    WireArray<Ptr<StampModel>> Stamps;
    // Arrives beside the messages, so check it even when the call succeeds.
    bool ContainsNgWord = false;
};
using FriendSendMessageApi = PostApi<"/api/friend/send-message", FriendSendMessageRequest, FriendSendMessageResponse>;

struct MessageUpdateFixedMessagesRequest final : Model {
    Ptr<UserFixedMessageDeckModel> Deck;
};
// Carries a deck back, which may be used in place of the one sent.
struct MessageUpdateFixedMessagesResponse final : Model {
    Ptr<UserFixedMessageDeckModel> Deck;
};
using MessageUpdateFixedMessagesApi = PostApi<"/api/message/update-fixed-messages", MessageUpdateFixedMessagesRequest,
                                              MessageUpdateFixedMessagesResponse>;

struct MessageUpdateStampDeckRequest final : Model {
    Ptr<UserStampDeckModel> Deck;
};
struct MessageUpdateStampDeckResponse final : Model {
    Ptr<UserStampDeckModel> Deck;
};
using MessageUpdateStampDeckApi =
    PostApi<"/api/message/update-stamp-deck", MessageUpdateStampDeckRequest, MessageUpdateStampDeckResponse>;

} // namespace Velk
