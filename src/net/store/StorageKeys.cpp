#include "net/store/StorageKeys.h"

#include "engine/core/format/Format.h"
#include "engine/core/storage/Settings.h"
#include "engine/crypto/Encoding.h"

namespace Velk::StorageKeys {
namespace {

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Read(const char* name, Bytes (*decode)(std::string_view), std::size_t size) {
    Bytes key = decode(Settings::Section("keys").Get(name, "").AsString());
    if (key.size() != size) {
        throw FormatException(Format("The setting keys.{0} must hold {1} bytes.", name, size));
    }
    return key;
}

} // namespace

Bytes Preferences() {
    return Read("preferences", &FromText, 32);
}

Bytes PreferencesVector() {
    return Read("preferencesVector", &FromBase64, 16);
}

Bytes MasterDataCache() {
    return Read("masterDataCache", &FromHex, 16);
}

Bytes Streams() {
    return Read("streams", &FromText, 32);
}

} // namespace Velk::StorageKeys
