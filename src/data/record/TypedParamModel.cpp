/*
 * Keeps a parameter record and its JSON text together: GetParam decodes the text into a cached
 * record, and serializing or storing writes the record back into the text. The cache holds as long
 * as its schema is the one that ParamClass gives now, so another type leads to a new decode, but
 * new text alone does not.
 */
#include "data/record/TypedParamModel.h"

#include "data/record/RecordSchema.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

Ptr<Model> TypedParamModel::GetParam(bool force) const {
    const RecordSchema* paramClass = ParamClass();
    if (!paramClass) {
        return nullptr;
    }
    if (force || !IsOfClass(m_Param, paramClass)) {
        m_Param = DecodeParam(*paramClass);
    }
    return m_Param;
}

void TypedParamModel::SetParam(const Ptr<Model>& param) {
    if (IsOfClass(param, ParamClass())) {
        StoreParam(param);
    }
}

void TypedParamModel::OnBeforeSerialize() {
    const Ptr<Model> param = GetParam();
    Param = param ? param->Serialize() : "";
}

bool TypedParamModel::IsOfClass(const Ptr<Model>& param, const RecordSchema* paramClass) {
    return param && &param->Schema() == paramClass;
}

void TypedParamModel::StoreParam(Ptr<Model> param) {
    // The text is taken first, because the move below leaves `param` empty.
    Param = param ? param->Serialize() : "";
    m_Param = std::move(param);
}

void TypedParamModel::DecodeParamOrWarn(const Engine::Value& type) const {
    // A parameter from outside that does not decode must not take the whole record with it.
    bool isDecoded = false;
    try {
        isDecoded = DeserializeParam();
    } catch (const std::exception&) {
        // When the decoding throws, GetParam has not yet assigned its result, so a record from an
        // earlier text would otherwise stay in the cache.
        m_Param = nullptr;
    }
    if (!isDecoded) {
        EngineLog::Warning(Format("[{0}] Failed to deserialize.\ntype: {1}\nparam: {2}", Schema().Name(), type, Param));
    }
}

} // namespace Velk
