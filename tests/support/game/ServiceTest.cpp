/*
 * Runs the development server's GameService inside the test, on a directory of its own, and talks
 * to it by calling Respond directly. A test calls Start first, then usually Register, whose token
 * later requests carry. The store helpers read and change accounts in the database file beneath
 * the service, which is restarted around a change.
 */
#include "support/game/ServiceTest.h"

#include "devserver/Server.h"
#include "devserver/Store.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

namespace Testing {

using namespace DevServer;

// Eight random bytes give 16 hex digits, so tests running side by side get separate directories.
ServiceTest::ServiceTest()
    : directory(std::filesystem::temp_directory_path() /
                ("velk-service-" + Engine::ToHex(Engine::SecureRandomBytes(8)))) {
    std::filesystem::create_directories(directory);
}

ServiceTest::~ServiceTest() {
    // The service goes first, as it works on files in the directory that is removed next.
    service.reset();
    std::filesystem::remove_all(directory);
}

void ServiceTest::Start(ServerClock::Source clock) {
    // Ends the old service before the new one is built; assignment alone would build the new one
    // while the old still held the directory.
    service.reset();
    // Kept so that ChangeStored can restart the service on the same clock; the argument itself is
    // moved away below.
    m_Clock = clock;
    service = std::make_unique<GameService>(
        directory, contentDirectory.empty() ? Options::DefaultContentDirectory() : contentDirectory,
        Options::DefaultAssetRoot(), 0, std::move(clock));
}

Json ServiceTest::StoredAccount(const std::string& userId) const {
    // Reads the database file rather than asking the service; an unknown user id throws.
    return Store(directory / "server.sqlite").ReadAccounts().at(userId);
}

void ServiceTest::ChangeStored(const std::string& userId, const std::function<void(Json& account)>& change) {
    Json account = StoredAccount(userId);
    change(account);
    // The write happens while no service runs, and the one started afterwards reads the changed
    // account.
    service.reset();
    Store(directory / "server.sqlite").WriteAccount(userId, account);
    Start(m_Clock);
}

void ServiceTest::GiveFlag(const std::string& userId, int type) {
    ChangeStored(userId, [&](Json& account) {
        account["data"]["userDataSet"]["userFlags"].push_back({{"userId", userId},
                                                               {"userFlagId", userId + "-flag" + std::to_string(type)},
                                                               {"type", type},
                                                               {"value", true}});
    });
}

void ServiceTest::MakeTutorialPending(const std::string& userId, int type) {
    ChangeStored(userId, [&](Json& account) {
        Json& pending = account["tutorials"];
        // An account without the list yields null here, which becomes an empty array before the
        // search.
        if (!pending.is_array())
            pending = Json::array();
        // A type that is already pending is not listed twice.
        if (std::ranges::find(pending, Json(type)) == pending.end())
            pending.push_back(type);
    });
}

Answer ServiceTest::Send(const std::string& method, const std::string& path, const Json& body) {
    // A query in the path is taken apart as the listener does: "name=value" pairs between "&".
    const std::size_t mark = path.find('?');
    Request request{.method = method, .path = path.substr(0, mark), .target = path};
    // For "/api/x?a=1&b" the path is "/api/x", and the query gets a = "1" and b = "". Without a
    // "?" the mark is npos and the loop does not run. Values are taken as written, with no
    // percent-decoding.
    for (std::size_t at = mark; at != std::string::npos && at + 1 < path.size();) {
        const std::size_t next = path.find('&', at + 1);
        const std::string pair = path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        const std::size_t equals = pair.find('=');
        request.query[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
        at = next;
    }
    // A fresh key for each call, so sending the same request again does not repeat the earlier
    // key.
    request.headers.Set("Idempotency-Key", Engine::ToHex(Engine::SecureRandomBytes(8)));
    if (!token.empty())
        request.headers.Set("Authorization", token);
    request.body = Pack(body);
    return service->Respond(request);
}

Json ServiceTest::Call(const std::string& method, const std::string& path, const Json& body) {
    const Answer answer = Send(method, path, body);
    // Parsed without exceptions, so a body that is not MessagePack still gives a readable failure.
    // On another status the test fails but the body is returned.
    EXPECT_EQ(answer.status, 200) << path << ": " << Json::from_msgpack(answer.body, true, false).dump();
    return Json::from_msgpack(answer.body, true, false);
}

Json ServiceTest::Register() {
    // Registration goes out without a token; the new user's token from the answer then replaces
    // the old one, so later calls act for that user.
    token.clear();
    const Answer answer = Send("POST", "/api/user/register");
    EXPECT_EQ(answer.status, 200);
    token = answer.headers.at("authorization");
    const std::string userId = Json::from_msgpack(answer.body)["userDataSet"]["userAttribute"]["userId"];
    // Returns the account as stored, not the answer's body.
    return Store(directory / "server.sqlite").ReadAccounts().at(userId);
}

} // namespace Testing
