/*
 * Turns the text of a tuning record into a number, a vector or a blow. Each reader parses `Value`
 * into an optional and hands it to `OrDefault`, the one place that logs a failure and puts in the
 * caller's default.
 */
#include "data/tuning/ClientConfigModel.h"

#include "data/record/RecordRegistration.h"
#include "data/record/RecordValues.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"

namespace Velk {

VELK_RECORD(ClientConfigModel, ClientConfigId, Name, Description, Value, Type).Key("ClientConfigId");

namespace {

template <class T>
T OrDefault(std::optional<T> parsed, T defaultValue, std::string_view typeName) {
    if (!parsed) {
        EngineLog::Error(Format("[{0}] {1}のパースに失敗しました", "ClientConfigModel", typeName));
    }
    return parsed.value_or(std::move(defaultValue));
}

} // namespace

int32_t ClientConfigModel::TryGetInt(int32_t defaultValue) const {
    return OrDefault(Strings::ParseInt(Value), defaultValue, "int");
}

float ClientConfigModel::TryGetFloat(float defaultValue) const {
    return OrDefault(Strings::ParseFloat(Value), defaultValue, "float");
}

Vector3 ClientConfigModel::TryGetVector3(Vector3 defaultValue) const {
    // Every "f" is removed before parsing: "2.5f,2f,1f" becomes "2.5,2,1".
    return OrDefault(ParseThreeNumbers(Strings::Replace(Value, "f", "")), defaultValue, "Vector3");
}

Ptr<ActionBlowValue> ClientConfigModel::TryGetBlowValue(Ptr<ActionBlowValue> defaultValue) const {
    Ptr<ActionBlowValue> parsed;
    const bool isParsed = ActionBlowValue::TryParse(Value, parsed);
    // Repacks the flag and the out parameter as an optional, so that a failed parse, which leaves
    // `parsed` null, is told apart by the flag.
    return OrDefault(isParsed ? std::optional(parsed) : std::nullopt, std::move(defaultValue), "ActionBlowValue");
}

} // namespace Velk
