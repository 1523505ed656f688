#include "support/game/ServiceTest.h"

#include "devserver/Server.h"
#include "devserver/Store.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

namespace Testing {

using namespace DevServer;

ServiceTest::ServiceTest()
    : directory(std::filesystem::temp_directory_path() /
                ("velk-service-" + Engine::ToHex(Engine::SecureRandomBytes(8)))) {
    std::filesystem::create_directories(directory);
}

ServiceTest::~ServiceTest() {
    service.reset();
    std::filesystem::remove_all(directory);
}

void ServiceTest::Start(ServerClock::Source clock) {
    service.reset();
    service = std::make_unique<GameService>(directory, Options::DefaultContentDirectory(), Options::DefaultAssetRoot(),
                                            0, std::move(clock));
}

Answer ServiceTest::Send(const std::string& method, const std::string& path, const Json& body) {
    Request request{.method = method, .path = path, .target = path};
    request.headers.Set("Idempotency-Key", Engine::ToHex(Engine::SecureRandomBytes(8)));
    if (!token.empty())
        request.headers.Set("Authorization", token);
    request.body = Pack(body);
    return service->Respond(request);
}

Json ServiceTest::Call(const std::string& method, const std::string& path, const Json& body) {
    const Answer answer = Send(method, path, body);
    EXPECT_EQ(answer.status, 200) << path << ": " << Json::from_msgpack(answer.body, true, false).dump();
    return Json::from_msgpack(answer.body, true, false);
}

Json ServiceTest::Register() {
    token.clear();
    const Answer answer = Send("POST", "/api/user/register");
    EXPECT_EQ(answer.status, 200);
    token = answer.headers.at("authorization");
    const std::string userId = Json::from_msgpack(answer.body)["userDataSet"]["userAttribute"]["userId"];
    return Store(directory / "server.sqlite").ReadAccounts().at(userId);
}

} // namespace Testing
