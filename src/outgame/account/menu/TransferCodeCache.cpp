/*
 * Keeps the transfer code in the local save data as sealed JSON and reads it back. Store writes
 * the expiry as UTC text and seals the JSON, and Load undoes those steps in reverse. Load does not
 * look at the clock, so an expired code still comes back and the caller has to ask IsValidAt.
 */
#include "outgame/account/menu/TransferCodeCache.h"

#include "engine/core/format/Json.h"
#include "engine/crypto/KeyStore.h"
#include "net/store/SaveData.h"

namespace Velk {
namespace {

constexpr const char* SUB_KEY = "AccountCode";
constexpr const char* KEY_ALIAS = "AccountCode";

} // namespace

std::optional<TransferCodeCache> TransferCodeCache::Load() {
    try {
        const std::string sealed = SaveData::GetString(SaveData::Key::AccountCodeCache, SUB_KEY);
        if (sealed.empty()) {
            return std::nullopt;
        }
        const std::optional<Json> json = Json::TryParse(KeyStore::Open(KEY_ALIAS, sealed));
        if (!json) {
            return std::nullopt;
        }
        TransferCodeCache cache;
        cache.Code = json->At("Code").AsString();
        cache.ExpiredAtSerializeText = json->At("ExpiredAtSerializeText").AsString();
        // A code without a readable expiry is dropped, since its validity could not be judged.
        const std::optional<DateTime> expiry = DateTime::Parse(cache.ExpiredAtSerializeText);
        if (!expiry) {
            return std::nullopt;
        }
        cache.ExpiredAt = *expiry;
        return cache;
    } catch (const Exception&) {
        // Sealed under another installation's key, or damaged: as good as none.
        return std::nullopt;
    }
}

void TransferCodeCache::Store() {
    // Rebuilt from ExpiredAt on each store, so callers set only the DateTime.
    ExpiredAtSerializeText = ExpiredAt.ToUniversalTime().ToIsoString();
    const Json json = Json::Members{{"Code", Code}, {"ExpiredAtSerializeText", ExpiredAtSerializeText}};
    SaveData::SetString(SaveData::Key::AccountCodeCache, SUB_KEY, KeyStore::Seal(KEY_ALIAS, json.ToString()));
    SaveData::Save();
}

bool TransferCodeCache::IsValidAt(DateTime now) const {
    // Both sides are compared in UTC, and the expiry itself is excluded: a code expiring at
    // 12:00:00 is valid at 11:59:59 but not at 12:00:00.
    return !Code.empty() && now.ToUniversalTime() < ExpiredAt.ToUniversalTime();
}

std::string TransferCodeCache::ExpiryText() const {
    return ExpiredAt.ToLocalTime().ToString();
}

} // namespace Velk
