#pragma once

#include "devserver/Json.h"
#include "devserver/Messages.h"

namespace SQLite {
class Database;
class Transaction;
} // namespace SQLite

namespace DevServer {

/// The server's state in one SQLite file: its settings, the accounts, as documents, and the answer given to each
/// idempotency key. A request runs in one transaction together with its answer, so a server ended at any moment comes
/// back with every answer that it gave and with nothing of a request that it had not answered. Answers carry tokens and
/// codes, so they are stored enciphered under a key of the server's own, beside the file, and found by a digest of
/// their identity.
class Store {
public:
    /// `exitAtWrite`, when above 0, ends the process at once after that many writes, as a kill would; for tests.
    explicit Store(const std::filesystem::path& file, int exitAtWrite = 0);
    ~Store();

    /// The server's settings by name, such as the state that new accounts start in.
    Json ReadSettings() const;
    /// Every account by its user id.
    std::map<std::string, Json> ReadAccounts() const;
    /// The account's document as it is stored, byte for byte; empty when there is none.
    std::string ReadAccountDocument(const std::string& userId) const;
    /// An answer as it was given, with a digest of the request that it answered; empty for an answer kept before
    /// requests were.
    struct Given {
        Answer answer;
        std::string requestDigest;
    };
    /// The answer once given under that identity, if any.
    std::optional<Given> FindAnswer(const std::string& identity) const;

    /// Everything written between these is kept together, or not at all.
    void Begin();
    void Commit();
    /// Forgets what was written since Begin; nothing when no transaction runs.
    void Rollback();

    void WriteAccount(const std::string& userId, const Json& account);
    void DeleteAccount(const std::string& userId);
    void WriteSetting(const std::string& name, const Json& value);
    void WriteAnswer(const std::string& identity, const Answer& answer, const std::string& requestDigest);

private:
    void Wrote();

    std::string m_Key;
    std::unique_ptr<SQLite::Database> m_Database;
    std::unique_ptr<SQLite::Transaction> m_Transaction;
    int m_ExitAtWrite;
    int m_Writes = 0;
};

} // namespace DevServer
