#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "data/social/SocialEnums.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A message between two friends.
struct FriendMessageModel final : Model {
    WireString FriendMessageId;
    WireString FromUserId;
    WireString ToUserId;
    ChatMessageType TextType{};
    WireString Text;
    DateTime CreatedAt;

    FriendMessageModel() = default;
    FriendMessageModel(WireString fromUserId, WireString toUserId, ChatMessageType textType, WireString text,
                       DateTime createdAt);
};

/// A ready-made message.
struct FixedMessageModel final : Model {
    int32_t FixedMessageId = 0;
    WireString Text;
};

/// The ready-made messages that the user keeps at hand.
struct UserFixedMessageDeckModel final : Model {
    WireString UserId;
    int32_t DeckNo = 0;
    WireArray<Ptr<UserFixedMessageDeckSlotModel>> Slots;
};

struct UserFixedMessageDeckSlotModel final : Model {
    int32_t SlotNo = 0;
    int32_t FixedMessageId = 0;

    Ptr<FixedMessageModel> FixedMessage() const;
};

/// A picture that can be sent as a message.
struct StampModel final : Model {
    int32_t StampId = 0;
    WireString Name;
    WireString Description;
    WireString Text;
    WireString Image;
    WireString SeName;
};

/// A stamp that the user owns.
struct UserStampModel final : Model {
    WireString UserId;
    WireString UserStampId;
    int32_t StampId = 0;

    Ptr<StampModel> Stamp() const;
};

/// The stamps that the user keeps at hand.
struct UserStampDeckModel final : Model {
    WireString UserId;
    int32_t DeckNo = 0;
    WireArray<Ptr<UserStampDeckSlotModel>> Slots;
};

struct UserStampDeckSlotModel final : Model {
    int32_t SlotNo = 0;
    int32_t StampId = 0;

    Ptr<StampModel> Stamp() const;
};

} // namespace Velk
