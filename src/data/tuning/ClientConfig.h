#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"
#include "data/tuning/ActionBlowValue.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// The gameplay constants that the operators can change without a release, listed in TuningValues.inc. The first
/// read of a value fixes it until `ClearCache`, even a read that comes before the records. Main thread only.
class ClientConfig {
public:
#define VELK_TUNING_VALUE(id, Type, Getter, defaultValue) static Type Getter();
#include "data/tuning/TuningValues.inc"
#undef VELK_TUNING_VALUE

    /// Warns and gives 0 for the magic types.
    static float GetAutoGuardAngle(MountType mountType);
    static constexpr float GetRequiredMovePositionMagnitude() { return 0.1f; }

    static void ClearCache();
    static void ParseAll();
    /// Replaces the records and reads every value anew.
    static void Rebuild(const WireArray<Ptr<ClientConfigModel>>& configs);
};

/// Reads a tuning record by id, with no cache. A missing record gives the default silently.
namespace ClientConfigUtility {

Ptr<ClientConfigModel> Find(int32_t id);
int32_t GetInt(int32_t id, int32_t defaultValue);
float GetFloat(int32_t id, float defaultValue);
Vector3 GetVector3(int32_t id, Vector3 defaultValue);
Ptr<ActionBlowValue> GetActionBlowValue(int32_t id, Ptr<ActionBlowValue> defaultValue);

} // namespace ClientConfigUtility

} // namespace Velk
