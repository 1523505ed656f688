#pragma once

#include "data/gimmicks/GimmickEnums.h"
#include "data/record/TypedParamModel.h"

namespace Velk {

/// The user's state of one gimmick.
struct UserGimmickModel final : TypedParamModel {
    WireString UserId;
    WireString UserGimmickId;
    uint64_t GimmickId = 0;
    Velk::GimmickType GimmickType{};
    bool Enable = false;

    /// Null for every type but the treasure box.
    static const RecordSchema* GetParamType(UserGimmickType type);
    static bool ValidateParam(Velk::GimmickType type, const Ptr<Model>& param);

private:
    const RecordSchema* ParamClass() const override;
};

struct UserTreasureBoxGimmickParamModel final : Model {
    bool IsOpen = false;
};

struct UserDoorGimmickParamModel final : Model {
    bool IsOpen = false;
};

struct UserNpcGimmickParamModel final : Model {
    bool IsTalked = false;
};

} // namespace Velk
