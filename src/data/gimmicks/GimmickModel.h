#pragma once

#include "data/RecordsFwd.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/record/TypedParamModel.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Json;
}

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
    /// `Param` parsed, once for each text that it holds: placing a gimmick reads it for its template's name and again
    /// for its setting. Throws for text that is not JSON.
    const Engine::Json& ParamJson() const;

    /// The relative values, until a dungeon has placed the gimmick in the world.
    Vector3 Position() const { return m_PositionCache.value_or(RelativePosition); }
    Vector3 Rotation() const { return m_RotationCache.value_or(RelativeRotation); }
    void UpdatePositioningCache(Vector3 position, Vector3 rotation);

    void OnAfterDeserialize() override;

private:
    const RecordSchema* ParamClass() const override;
    /// From the parsed text, which the settings read again when the gimmick is placed.
    Ptr<Model> DecodeParam(const RecordSchema& paramClass) const override;
    void UpdateByOther(const Model& other) override;

    std::optional<Vector3> m_PositionCache;
    std::optional<Vector3> m_RotationCache;
    mutable std::string m_ParsedParamText;
    mutable std::shared_ptr<const Engine::Json> m_ParsedParam;
};

/// The master records that the gimmicks of a stage refer to.
struct GimmickDataSetModel final : Model {
    WireArray<Ptr<AdditionalEffectModel>> AdditionalEffects;
    WireArray<Ptr<StatusHolderObjectModel>> StatusHolderObjects;
};

} // namespace Velk
