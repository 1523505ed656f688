/*
 * Reads and writes the two tokens straight in the local store. No copy is kept here, so wiping the
 * store also removes them.
 */
#include "net/session/UserAuth.h"

#include "net/store/SaveData.h"

namespace Velk {
namespace {

void Store(SaveData::Key key, std::optional<std::string> token) {
    // Only nullopt deletes the entry; an empty string is stored as a value. Each change is saved
    // at once, so Clear saves twice.
    if (token) {
        SaveData::SetString(key, "", std::move(*token));
    } else {
        SaveData::DeleteKey(key);
    }
    SaveData::Save();
}

} // namespace

std::string UserAuth::AuthToken() const {
    return SaveData::GetString(SaveData::Key::AuthToken);
}

std::string UserAuth::UserToken() const {
    return SaveData::GetString(SaveData::Key::UserToken);
}

void UserAuth::SetAuthToken(std::optional<std::string> token) {
    Store(SaveData::Key::AuthToken, std::move(token));
}

void UserAuth::SetUserToken(std::optional<std::string> token) {
    Store(SaveData::Key::UserToken, std::move(token));
}

void UserAuth::Clear() {
    SetAuthToken(std::nullopt);
    SetUserToken(std::nullopt);
}

} // namespace Velk
