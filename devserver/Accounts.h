#pragma once

#include "devserver/Json.h"

namespace DevServer {

/// The players' accounts, kept in one file. An account is a document: "data" is what the client gets at boot, and
/// the other members are the server's own. Tokens, codes and passwords are stored only as digests.
class Accounts {
public:
    explicit Accounts(std::filesystem::path file);

    /// Makes an account from the sample, in which every "{userId}" stands for the new id.
    Json& Create(const Json& sample);
    /// None when no account has that text in that member.
    Json* Find(const char* member, const std::string& text);
    void Delete(const Json& account);
    /// Writes the file if an account has changed.
    void Save();
    /// Forgets every change since the last save, so that a refused request leaves the accounts as they were.
    void Discard() { m_Accounts = m_Saved; }

private:
    std::filesystem::path m_File;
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
