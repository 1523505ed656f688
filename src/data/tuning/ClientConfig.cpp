/*
 * Serves typed gameplay constants from operator records, falling back to defaults in code. One
 * list, TuningValues.inc, is expanded here into the cache's slots, the getters and the calls of
 * `ParseAll`, so the three cannot drift apart. A getter fills its slot on the first call through
 * the `Read` overload for its type, which finds the record by id and has it parse its text.
 */
#include "data/tuning/ClientConfig.h"

#include "data/registry/Database.h"
#include "data/tuning/ActionBlowValue.h"
#include "data/tuning/ClientConfigModel.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"

namespace Velk {

namespace {

// Each slot is an optional, so that a value of 0 or a null blow counts as read and is not looked
// up again.
struct Cache {
#define VELK_TUNING_VALUE(id, Type, Getter, defaultValue) std::optional<Type> value##id;
#include "data/tuning/TuningValues.inc"
#undef VELK_TUNING_VALUE
};

Cache cache;
const ProcessReset reset(&ClientConfig::ClearCache);

int32_t Read(int32_t id, int32_t defaultValue) {
    return ClientConfigUtility::GetInt(id, defaultValue);
}

float Read(int32_t id, float defaultValue) {
    return ClientConfigUtility::GetFloat(id, defaultValue);
}

Vector3 Read(int32_t id, Vector3 defaultValue) {
    return ClientConfigUtility::GetVector3(id, defaultValue);
}

Ptr<ActionBlowValue> Read(int32_t id, Ptr<ActionBlowValue> defaultValue) {
    return ClientConfigUtility::GetActionBlowValue(id, std::move(defaultValue));
}

} // namespace

// The cast picks the `Read` overload by the declared type, not by how the default is written: a
// float entry with the default 5 would otherwise be read as an integer. A default is cached like
// any other value.
#define VELK_TUNING_VALUE(id, Type, Getter, defaultValue)                                                              \
    Type ClientConfig::Getter() {                                                                                      \
        if (!cache.value##id) {                                                                                        \
            cache.value##id = Read(id, static_cast<Type>(defaultValue));                                               \
        }                                                                                                              \
        return *cache.value##id;                                                                                       \
    }
#include "data/tuning/TuningValues.inc"
#undef VELK_TUNING_VALUE

float ClientConfig::GetAutoGuardAngle(MountType mountType) {
    switch (mountType) {
    case MountType::None:
        return GetAutoGuardAngle0();
    case MountType::Strike:
        return GetAutoGuardAngle1();
    case MountType::Power:
        return GetAutoGuardAngle2();
    case MountType::Wide:
        return GetAutoGuardAngle3();
    default:
        EngineLog::Warning(Format("[{0}] Invalid mount type {1}.", "ClientConfig", mountType));
        return 0;
    }
}

void ClientConfig::ClearCache() {
    cache = {};
}

// Calls the getters only to fill their slots. A filled slot is left as it is, so this alone
// refreshes nothing.
void ClientConfig::ParseAll() {
#define VELK_TUNING_VALUE(id, Type, Getter, defaultValue) Getter();
#include "data/tuning/TuningValues.inc"
#undef VELK_TUNING_VALUE
}

void ClientConfig::Rebuild(const WireArray<Ptr<ClientConfigModel>>& configs) {
    // The order matters: the getters must find the new records, and they return the old values
    // until the cache is cleared. Reading everything at once also logs malformed values now, not
    // at their first use.
    Database::I().ClientConfigs().Init(configs);
    ClearCache();
    ParseAll();
}

namespace ClientConfigUtility {

Ptr<ClientConfigModel> Find(int32_t id) {
    return Database::I().ClientConfigs().FindByKey(id);
}

int32_t GetInt(int32_t id, int32_t defaultValue) {
    const auto config = Find(id);
    return config ? config->TryGetInt(defaultValue) : defaultValue;
}

float GetFloat(int32_t id, float defaultValue) {
    const auto config = Find(id);
    return config ? config->TryGetFloat(defaultValue) : defaultValue;
}

Vector3 GetVector3(int32_t id, Vector3 defaultValue) {
    const auto config = Find(id);
    return config ? config->TryGetVector3(defaultValue) : defaultValue;
}

Ptr<ActionBlowValue> GetActionBlowValue(int32_t id, Ptr<ActionBlowValue> defaultValue) {
    const auto config = Find(id);
    // The default is moved from only when a record is found, so the other branch still has it to
    // return.
    return config ? config->TryGetBlowValue(std::move(defaultValue)) : defaultValue;
}

} // namespace ClientConfigUtility

} // namespace Velk
