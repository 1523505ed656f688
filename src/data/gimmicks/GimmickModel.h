#pragma once

#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/record/TypedParamModel.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// An interactive object on a map.
struct GimmickModel final : TypedParamModel {
    /// For one placed in a map's scene: the scene id times 1,000,000, plus its own number.
    uint64_t GimmickId = 0;
    int32_t AreaId = 0;
    Velk::GimmickType GimmickType{};
    /// From its area.
    Vector3 RelativePosition;
    Vector3 RelativeRotation;
    WireArray<int32_t> AdditionalEffectIds;
    uint64_t MapId = 0;
    bool DefaultEnable = false;
    WireString Description;

    static bool ValidateParam(Velk::GimmickType type, const Ptr<Model>& param);

    /// The relative values, until a dungeon has placed the gimmick in the world.
    Vector3 Position() const { return m_PositionCache.value_or(RelativePosition); }
    Vector3 Rotation() const { return m_RotationCache.value_or(RelativeRotation); }
    void UpdatePositioningCache(Vector3 position, Vector3 rotation);

    void OnAfterDeserialize() override;

private:
    const RecordSchema* ParamClass() const override;
    void UpdateByOther(const Model& other) override;

    std::optional<Vector3> m_PositionCache;
    std::optional<Vector3> m_RotationCache;
};

/// The master records that the gimmicks of a stage refer to.
struct GimmickDataSetModel final : Model {
    WireArray<Ptr<AdditionalEffectModel>> AdditionalEffects;
    WireArray<Ptr<StatusHolderObjectModel>> StatusHolderObjects;
};

} // namespace Velk
