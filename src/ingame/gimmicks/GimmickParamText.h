#pragma once

#include "data/record/Model.h"

namespace Velk {

struct GimmickModel;

/// Overwrites the fields of `param` that the JSON text names. Text that is not JSON is logged and changes nothing:
/// a gimmick keeps the defaults of its parameters.
void OverwriteGimmickParam(Model& param, std::string_view text);
/// The same from the record's `Param`, which is parsed once for all who read it.
void OverwriteGimmickParam(Model& param, const GimmickModel& record);
/// Whether a name read from the parameters may become part of a path: it holds no separator and no "..".
bool IsPlainParamName(std::string_view name);

} // namespace Velk
