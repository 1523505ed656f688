#include "devserver/Accounts.h"

#include "devserver/Draws.h"
#include "devserver/ServerClock.h"
#include "devserver/StartStates.h"
#include "devserver/Store.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hash.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace DevServer {

using namespace Engine;

namespace {

Json* UserAttributeOf(Json& account) {
    Json* found = &account;
    for (const char* member : {"data", "userDataSet", "userAttribute"}) {
        const auto next = found->find(member);
        if (next == found->end() || !next->is_object())
            return nullptr;
        found = &*next;
    }
    return found;
}

} // namespace

Accounts::Accounts(Store& store, const std::filesystem::path& oldFile) : m_Store(store) {
    for (auto& [userId, account] : m_Store.ReadAccounts())
        m_Accounts[userId] = std::move(account);
    m_Saved = m_Accounts;
    if (!m_Accounts.empty() || !exists(oldFile))
        return;
    m_Accounts = ReadJson(oldFile);
    m_Store.Begin();
    Save();
    m_Store.Commit();
    std::filesystem::rename(oldFile, std::filesystem::path(oldFile) += ".imported");
}

Json& Accounts::Create(const Json& state, std::int64_t registeredAt, int number, std::uint64_t seed) {
    const std::string userId = RandomText(12);
    Json account = Registered(state, userId, registeredAt);
    // The player id that others type to find the player has nine digits, as the client asks of one: the sample
    // players' begin with 1, an account's with 2 and then its number.
    if (Json* attribute = UserAttributeOf(account))
        (*attribute)["personalCode"] = fmt::format("2{:08d}", number);
    // The registration's day counts as stamped: no login bonus on the first day.
    account.update({{"userId", userId},
                    {"number", number},
                    {"registeredAt", registeredAt},
                    {"stampedDay", DayOf(registeredAt)},
                    {"draws", Draws::StartOf(seed, number)}});
    return m_Accounts[userId] = std::move(account);
}

Json* Accounts::Find(const char* member, const std::string& text) {
    for (Json& account : m_Accounts) {
        if (account.contains(member) && account[member] == text)
            return &account;
    }
    return nullptr;
}

void Accounts::Delete(const Json& account) {
    m_Accounts.erase(account.at("userId").get<std::string>());
}

void Accounts::Save() {
    for (const auto& [userId, account] : m_Accounts.items()) {
        if (!m_Saved.contains(userId) || m_Saved[userId] != account)
            m_Store.WriteAccount(userId, account);
    }
    for (const auto& [userId, account] : m_Saved.items()) {
        if (!m_Accounts.contains(userId))
            m_Store.DeleteAccount(userId);
    }
    m_Saved = m_Accounts;
}

std::string RandomText(std::size_t length) {
    return ToHex(SecureRandomBytes(length / 2));
}

std::string Digest(const std::string& secret) {
    return ToHex(Sha256(AsBytes(secret)));
}

std::string PasswordDigest(const Json& account, const std::string& password) {
    constexpr int ROUNDS = 10'000;
    const std::string salt = account.at("userId");
    Bytes digest(32);
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                           static_cast<int>(salt.size()), ROUNDS, EVP_sha256(), static_cast<int>(digest.size()),
                           digest.data()))
        throw CryptoError("The password could not be hashed.");
    return ToHex(digest);
}

} // namespace DevServer
