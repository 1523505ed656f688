#pragma once

#include "data/record/Model.h"
#include "engine/core/format/Json.h"

namespace Velk {

/// The document behind `Model::Serialize`.
Json RecordToJson(Model& record);

/// Sets the fields that the document names. Null and an empty array name none; a value of the wrong kind throws.
void ReadRecordFromJson(const Json& json, Model& record);

} // namespace Velk
