#pragma once

#include "devserver/Json.h"

namespace DevServer {

class Store;

/// The players' accounts, kept in the store. An account is a document: "data" is what the client gets at boot, and
/// the other members are the server's own. Tokens, codes and passwords are stored only as digests.
class Accounts {
public:
    /// Takes in the accounts of an older server's file once, when the store has none, and sets that file aside.
    Accounts(Store& store, const std::filesystem::path& oldFile);

    /// Makes an account from a start state's document (StartStates), the `number`th to register, whose draws the
    /// seed starts.
    Json& Create(const Json& state, std::int64_t registeredAt, int number, std::uint64_t seed);
    /// None when no account has that text in that member.
    Json* Find(const char* member, const std::string& text);
    void Delete(const Json& account);
    /// Every account, by user id, to change before a Save.
    Json& All() { return m_Accounts; }
    /// Writes the accounts that changed into the store's running transaction.
    void Save();
    /// Forgets every change since the last save, so that a refused request leaves the accounts as they were.
    void Discard() { m_Accounts = m_Saved; }

private:
    Store& m_Store;
    Json m_Accounts = Json::object();
    Json m_Saved = Json::object();
};

/// Random hexadecimal text.
std::string RandomText(std::size_t length);
/// For secrets that the server made up, which are too long to guess.
std::string Digest(const std::string& secret);
/// For secrets that the player chose.
std::string PasswordDigest(const Json& account, const std::string& password);

} // namespace DevServer
