#include "ingame/gimmicks/GimmickParamText.h"

#include "engine/core/Log.h"

namespace Velk {

void OverwriteGimmickParam(Model& param, std::string_view text) {
    try {
        param.Overwrite(text);
    } catch (const std::exception& error) {
        EngineLog::Warning(std::string("A gimmick parameter is no JSON record, and its defaults stay: ") +
                           error.what());
    }
}

} // namespace Velk
