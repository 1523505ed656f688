/*
 * Registers the emblem records and links the user's state of an emblem to its definition.
 */
#include "data/social/EmblemRecords.h"

#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(EmblemModel, EmblemId, Name, Description, Rarity, ImageId, Text, IsOpenConditionPublic, OpenCondition)
    .Key("EmblemId");
// Keyed by EmblemId rather than UserEmblemId, so one emblem id finds both the definition and the
// user's state.
VELK_RECORD(UserEmblemModel, UserId, UserEmblemId, EmblemId, IsNew, IsOpen).Key("EmblemId");

Ptr<EmblemModel> UserEmblemModel::Emblem() const {
    return Database::I().Emblems().FindByKey(EmblemId);
}

} // namespace Velk
