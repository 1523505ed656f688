/*
 * Keeps settings, accounts and given answers in three SQLite tables over one connection. Settings
 * and accounts are stored as JSON text; an answer is packed, enciphered with AES-CBC and stored
 * behind its initialization vector. Writes between Begin and Commit share one transaction, while a
 * write outside of them is committed by SQLite on its own. Each write, and each Commit that ends a
 * transaction, is counted by Wrote.
 */
#include "devserver/Store.h"

#include "devserver/Accounts.h"
#include "engine/core/storage/Files.h"
#include "engine/crypto/Aes.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cstdlib>

namespace DevServer {
namespace {

constexpr std::size_t KEY_SIZE = 32;

/// The key that the answers are enciphered under, made at random on first use and readable only by the server's user.
std::string KeyBeside(const std::filesystem::path& file) {
    // Appends to the whole file name instead of replacing its extension: "state.db" gets
    // "state.db.key". The two files belong together, as answers stored under one key cannot be
    // read with another.
    const std::filesystem::path keyFile = std::filesystem::path(file) += ".key";
    if (!exists(keyFile)) {
        const Engine::Bytes key = Engine::SecureRandomBytes(KEY_SIZE);
        Engine::Files::WriteAtomically(keyFile, Engine::ByteView(key));
        std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    std::string key = Engine::Files::ReadText(keyFile);
    // Stops instead of making a new key, which would leave the answers already stored unreadable.
    if (key.size() != KEY_SIZE)
        throw std::runtime_error(keyFile.string() + " is not a key");
    return key;
}

} // namespace

Store::Store(const std::filesystem::path& file, int exitAtWrite)
    : m_Key(KeyBeside(file)),
      m_Database(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)),
      m_ExitAtWrite(exitAtWrite) {
    // Every commit reaches the disk before the answer leaves, so no answer is given that a crash could take back.
    m_Database->exec("PRAGMA journal_mode = WAL");
    // In WAL mode the lower level NORMAL does not sync at each commit, so a power cut could undo
    // the latest ones.
    m_Database->exec("PRAGMA synchronous = FULL");
    m_Database->exec("CREATE TABLE IF NOT EXISTS accounts (user_id TEXT PRIMARY KEY, document TEXT NOT NULL)");
    m_Database->exec("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    m_Database->exec("CREATE TABLE IF NOT EXISTS answers (identity TEXT PRIMARY KEY, sealed BLOB NOT NULL)");
}

// Defined here because the header only declares the SQLite types, and unique_ptr needs them
// complete to delete them. The transaction is declared after the database, so it goes first and
// can still roll back.
Store::~Store() = default;

Json Store::ReadSettings() const {
    Json settings = Json::object();
    SQLite::Statement query(*m_Database, "SELECT name, value FROM settings");
    while (query.executeStep())
        settings[query.getColumn(0).getString()] = Json::parse(query.getColumn(1).getString());
    return settings;
}

std::map<std::string, Json> Store::ReadAccounts() const {
    std::map<std::string, Json> accounts;
    SQLite::Statement query(*m_Database, "SELECT user_id, document FROM accounts");
    while (query.executeStep())
        accounts.emplace(query.getColumn(0).getString(), Json::parse(query.getColumn(1).getString()));
    return accounts;
}

std::string Store::ReadAccountDocument(const std::string& userId) const {
    SQLite::Statement query(*m_Database, "SELECT document FROM accounts WHERE user_id = ?");
    query.bind(1, userId);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

std::optional<Store::Given> Store::FindAnswer(const std::string& identity) const {
    SQLite::Statement query(*m_Database, "SELECT sealed FROM answers WHERE identity = ?");
    query.bind(1, Digest(identity));
    if (!query.executeStep())
        return std::nullopt;
    const std::string sealed = query.getColumn(0).getString();
    // Undoes the layout of WriteAnswer: the first block is the vector, the rest the cipher text.
    const std::string_view vector = std::string_view(sealed).substr(0, Engine::AesCbc::BLOCK_SIZE);
    const std::string_view cipher = std::string_view(sealed).substr(vector.size());
    const Engine::Bytes plain =
        Engine::AesCbc::Decrypt(Engine::AsBytes(cipher), Engine::AsBytes(m_Key), Engine::AsBytes(vector));
    const Json kept = Json::from_msgpack(plain);
    Answer answer{.status = kept.at("status"), .contentType = kept.at("contentType"), .headers = kept.at("headers")};
    const auto& body = kept.at("body").get_binary();
    answer.body.assign(body.begin(), body.end());
    return Given{.answer = std::move(answer), .requestDigest = kept.value("request", "")};
}

void Store::Begin() {
    // The new transaction begins before the pointer is replaced. SQLite does not nest
    // transactions, so a second Begin throws and leaves the first one running.
    m_Transaction = std::make_unique<SQLite::Transaction>(*m_Database);
}

void Store::Commit() {
    if (!m_Transaction)
        return;
    // If the commit throws, the transaction stays in place for Rollback to drop.
    m_Transaction->commit();
    m_Transaction.reset();
    // The commit counts as a write of its own. With Begin, WriteAccount, WriteAnswer and Commit,
    // an exit at write 2 loses both rows, and an exit at write 3 keeps both.
    Wrote();
}

void Store::Rollback() {
    // An uncommitted transaction rolls back as it goes.
    m_Transaction.reset();
}

void Store::WriteAccount(const std::string& userId, const Json& account) {
    SQLite::Statement write(*m_Database, "INSERT OR REPLACE INTO accounts (user_id, document) VALUES (?, ?)");
    write.bind(1, userId);
    write.bind(2, account.dump());
    write.exec();
    Wrote();
}

void Store::DeleteAccount(const std::string& userId) {
    SQLite::Statement write(*m_Database, "DELETE FROM accounts WHERE user_id = ?");
    write.bind(1, userId);
    write.exec();
    Wrote();
}

void Store::WriteSetting(const std::string& name, const Json& value) {
    SQLite::Statement write(*m_Database, "INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)");
    write.bind(1, name);
    write.bind(2, value.dump());
    write.exec();
    Wrote();
}

void Store::WriteAnswer(const std::string& identity, const Answer& answer, const std::string& requestDigest) {
    // The body is kept as binary, since it may hold bytes that are not valid UTF-8 and so do not
    // fit a JSON string.
    const Json kept = {{"status", answer.status},
                       {"contentType", answer.contentType},
                       {"headers", answer.headers},
                       {"request", requestDigest},
                       {"body", Json::binary({answer.body.begin(), answer.body.end()})}};
    // A fresh vector for each answer makes equal answers differ once enciphered. It is no secret,
    // but FindAnswer needs it to decipher.
    const Engine::Bytes vector = Engine::SecureRandomBytes(Engine::AesCbc::BLOCK_SIZE);
    const Engine::Bytes cipher = Engine::AesCbc::Encrypt(Engine::AsBytes(Pack(kept)), Engine::AsBytes(m_Key), vector);
    std::string sealed(Engine::AsText(vector));
    sealed += Engine::AsText(cipher);
    SQLite::Statement write(*m_Database, "INSERT OR REPLACE INTO answers (identity, sealed) VALUES (?, ?)");
    // FindAnswer looks up the same digest, so the two must change together.
    write.bind(1, Digest(identity));
    write.bind(2, sealed.data(), static_cast<int>(sealed.size()));
    write.exec();
    Wrote();
}

void Store::Wrote() {
    // _Exit runs no destructors, so an open transaction is left as a kill would leave it, and
    // SQLite discards it when the file is next opened. At 0 nothing is counted.
    if (m_ExitAtWrite > 0 && ++m_Writes == m_ExitAtWrite)
        std::_Exit(EXIT_FAILURE);
}

} // namespace DevServer
