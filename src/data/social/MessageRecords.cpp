/*
 * Registers the records for chat messages, ready-made messages and stamps, and resolves the ids
 * they store. A deck holds slots, a slot holds just an id, and the slot's accessor fetches the
 * message or stamp from the database on each call.
 */
#include "data/social/MessageRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(FriendMessageModel, FriendMessageId, FromUserId, ToUserId, TextType, Text, CreatedAt)
    .Key("FriendMessageId");
VELK_RECORD(FixedMessageModel, FixedMessageId, Text).Key("FixedMessageId");
// Keyed by the deck number alone; UserId is not part of the key, so a number identifies a deck
// within one user's decks. Stamp decks work the same way.
VELK_RECORD(UserFixedMessageDeckModel, UserId, DeckNo, Slots).Key("DeckNo");
VELK_RECORD(UserFixedMessageDeckSlotModel, SlotNo, FixedMessageId);
VELK_RECORD(StampModel, StampId, Name, Description, Text, Image, SeName).Key("StampId");
// Keyed by UserStampId, so a StampId does not serve as the key here, unlike in StampModel.
VELK_RECORD(UserStampModel, UserId, UserStampId, StampId).Key("UserStampId");
VELK_RECORD(UserStampDeckModel, UserId, DeckNo, Slots).Key("DeckNo");
VELK_RECORD(UserStampDeckSlotModel, SlotNo, StampId);

// Takes no message id, so FriendMessageId stays empty. The strings are taken by value and moved
// into place, which spares a copy when the caller passes temporaries.
FriendMessageModel::FriendMessageModel(WireString fromUserId, WireString toUserId, ChatMessageType textType,
                                       WireString text, DateTime createdAt)
    : FromUserId(std::move(fromUserId)), ToUserId(std::move(toUserId)), TextType(textType), Text(std::move(text)),
      CreatedAt(createdAt) {}

Ptr<FixedMessageModel> UserFixedMessageDeckSlotModel::FixedMessage() const {
    return Database::I().FixedMessages().FindByKey(FixedMessageId);
}

Ptr<StampModel> UserStampModel::Stamp() const {
    return Database::I().Stamps().FindByKey(StampId);
}

Ptr<StampModel> UserStampDeckSlotModel::Stamp() const {
    return Database::I().Stamps().FindByKey(StampId);
}

} // namespace Velk
