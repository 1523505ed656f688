#pragma once

#include "data/record/Model.h"
#include "data/tuning/ActionBlowValue.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// A tuning value as the operators wrote it. Read it through `ClientConfig`.
struct ClientConfigModel final : Model {
    int32_t ClientConfigId = 0;
    WireString Name;
    WireString Description;
    WireString Value;
    WireString Type;

    /// Each of these logs an error and gives the default when `Value` does not parse.
    int32_t TryGetInt(int32_t defaultValue) const;
    float TryGetFloat(float defaultValue) const;

    /// The numbers may carry an "f", as in "2.5f,2f,1f".
    Vector3 TryGetVector3(Vector3 defaultValue) const;
    Ptr<ActionBlowValue> TryGetBlowValue(Ptr<ActionBlowValue> defaultValue) const;
};

} // namespace Velk
