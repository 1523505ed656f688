/*
 * Ties a user's gimmick state to the class of its parameter: both the check of a given parameter
 * and the decoding of a stored one go through GetParamType.
 */
#include "data/gimmicks/UserGimmickModel.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(UserGimmickModel, UserId, UserGimmickId, GimmickId, GimmickType, Enable, Param).Key("UserGimmickId");
VELK_RECORD(UserTreasureBoxGimmickParamModel, IsOpen);
VELK_RECORD(UserDoorGimmickParamModel, IsOpen);
VELK_RECORD(UserNpcGimmickParamModel, IsTalked);

const RecordSchema* UserGimmickModel::GetParamType(UserGimmickType type) {
    return type == UserGimmickType::TreasureBox ? &SchemaOf<UserTreasureBoxGimmickParamModel>() : nullptr;
}

bool UserGimmickModel::ValidateParam(Velk::GimmickType type, const Ptr<Model>& param) {
    // The cast keeps the number, so it relies on both enums numbering the treasure box alike.
    return IsOfClass(param, GetParamType(static_cast<UserGimmickType>(type)));
}

const RecordSchema* UserGimmickModel::ParamClass() const {
    return GetParamType(static_cast<UserGimmickType>(GimmickType));
}

} // namespace Velk
