/*
 * Turns a failed read of gimmick parameters into a logged warning, so that a std::exception thrown
 * by it does not reach the code setting up the gimmick.
 */
#include "ingame/gimmicks/GimmickParamText.h"

#include "data/gimmicks/GimmickModel.h"
#include "data/record/RecordJson.h"
#include "engine/core/Log.h"

namespace Velk {

namespace {

void WarnNoJson(const std::exception& error) {
    EngineLog::Warning(std::string("A gimmick parameter is no JSON record, and its defaults stay: ") + error.what());
}

} // namespace

void OverwriteGimmickParam(Model& param, std::string_view text) {
    try {
        param.Overwrite(text);
    } catch (const std::exception& error) {
        WarnNoJson(error);
    }
}

void OverwriteGimmickParam(Model& param, const GimmickModel& record) {
    try {
        ReadRecordFromJson(record.ParamJson(), param);
    } catch (const std::exception& error) {
        WarnNoJson(error);
    }
}

// Tests the text alone: "a/b" and "a..b" fail, "a.b" passes, and so does an empty name.
bool IsPlainParamName(std::string_view name) {
    return name.find('/') == name.npos && name.find('\\') == name.npos && name.find("..") == name.npos;
}

} // namespace Velk
