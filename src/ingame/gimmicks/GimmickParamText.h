#pragma once

#include "data/record/Model.h"

namespace Velk {

/// Overwrites the fields of `param` that the JSON text names. Text that is not JSON is logged and changes nothing:
/// a gimmick keeps the defaults of its parameters.
void OverwriteGimmickParam(Model& param, std::string_view text);

} // namespace Velk
