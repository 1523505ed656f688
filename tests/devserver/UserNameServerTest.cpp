/*
 * Checks the change-name request: which names are accepted, how a refusal reads in two languages,
 * how a repeated idempotency key is answered, and whose account is changed. ChangeName sends a
 * request under a key that the test picks, and StoredAccount and StoredName read the result from
 * the SQLite store. A key belongs to the contents it was first sent with, so tests use a new one
 * for each new change.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

struct UserNameServerTest : Testing::ServiceTest {
    UserNameServerTest() {
        Start();
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    /// A change of name under the given key, in English, or in Japanese when the language header says 0.
    Answer ChangeName(const Json& name, const std::string& key, const char* language = "1") {
        // Built by hand because the key and the language header vary from test to test. The bearer
        // is read from token at each call, so a test changes who is asking by assigning to it.
        Request request{.method = "POST", .path = "/api/user/change-name", .target = "/api/user/change-name"};
        request.headers.Set("Idempotency-Key", key);
        request.headers.Set("Authorization", token);
        request.headers.Set("lang", language);
        request.body = Pack({{"name", name}});
        return service->Respond(request);
    }

    // Opens the store anew at each call, so the result is what was written to disk.
    Json StoredAccount() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    Json StoredName() const { return StoredAccount().at("data").at("userDataSet").at("userAttribute").at("name"); }

    std::string userId;
};

TEST_F(UserNameServerTest, ANameOutsideTheRulesIsRefusedInThePlayersLanguageAndChangesNothing) {
    const Json before = StoredAccount();
    struct Case {
        const char* what;
        Json name;
    };
    // Length is counted in UTF-16 units, from 1 to 10, and a name of nothing but spaces is
    // refused, the ideographic kind included.
    const Case refused[] = {
        {"an empty name", ""},
        {"three spaces", "   "},
        {"ideographic spaces", "\u3000\u3000"},
        {"eleven characters", "ABCDEFGHIJK"},
        // Each takes two units of UTF-16: six of them are twelve, though only six characters.
        {"twelve units of UTF-16", "😀😀😀😀😀😀"},
        {"a line break", "Ann\nBea"},
        {"a tab", "\tAnn"},
        {"a delete", "Ann\x7f"},
        {"a C1 control", "Ann\u0085"},
        {"bytes that are not UTF-8", "Ann\xff"},
    };
    for (const Case& test : refused) {
        for (const auto& [language, text] :
             {std::pair{"1", "A name takes 1 to 10 characters"}, std::pair{"0", "名前は1～10文字"}}) {
            // The key holds both the case and the language. Sharing one between different requests
            // would bring the 409 for a reused key and not the 422 under test.
            const Answer answer = ChangeName(test.name, "refused-" + std::string(test.what) + language, language);
            EXPECT_EQ(answer.status, 422) << test.what;
            const Json error = Json::from_msgpack(answer.body, true, false);
            EXPECT_EQ(error.value("type", -1), static_cast<int>(ErrorType::Notification)) << test.what;
            EXPECT_NE(error.value("message", "").find(text), std::string::npos) << test.what << " in " << language;
        }
    }
    // Compared once after all the requests, so a failure here does not tell which case changed the
    // account.
    EXPECT_EQ(StoredAccount(), before) << "no refusal changes the account";
}

TEST_F(UserNameServerTest, AGoodNameIsStoredAndAnsweredAndARepeatedKeyGetsTheFirstAnswer) {
    struct Case {
        const char* what;
        const char* name;
    };
    // The limits are met exactly: ten letters, or five emoji of two units each. The joined emoji
    // takes 2 + 1 + 2 = 5 units, as the joiner counts too.
    const Case accepted[] = {
        {"ten characters, the most", "ABCDEFGHIJ"},
        {"five emoji, ten units", "😀😀😀😀😀"},
        {"spaces inside", " Ann Bea "},
        {"a joined emoji", "👩\u200d👩"},
        {"Japanese", "旅の剣士"},
    };
    for (const Case& test : accepted) {
        const Answer answer = ChangeName(test.name, std::string("accepted-") + test.what);
        ASSERT_EQ(answer.status, 200) << test.what;
        const Json attribute = Json::from_msgpack(answer.body).at("userAttribute");
        EXPECT_EQ(attribute.value("name", ""), test.name) << test.what;
        EXPECT_EQ(attribute.value("userId", ""), userId) << test.what;
        // Compared with the name as sent, so the outer spaces of " Ann Bea " must be kept and not
        // trimmed.
        EXPECT_EQ(StoredName(), test.name) << test.what;
    }

    const Answer first = ChangeName("Rowan", "once");
    ASSERT_EQ(first.status, 200);
    // A second name in between tells a replay from a rerun: if the repeat were carried out again,
    // the stored name would go back to Rowan.
    ChangeName("Linden", "later");
    const Answer again = ChangeName("Rowan", "once");
    EXPECT_EQ(again.status, first.status);
    EXPECT_EQ(again.body, first.body) << "the first answer, as it was given";
    EXPECT_EQ(StoredName(), "Linden") << "the repeat changes nothing";

    // The same key given again with another name is refused as a reuse of the key, and changes nothing.
    const Answer reused = ChangeName("Birch", "once");
    EXPECT_EQ(reused.status, 409);
    EXPECT_EQ(Json::from_msgpack(reused.body).value("message", ""),
              "This request was already sent with other contents.");
    EXPECT_EQ(StoredName(), "Linden");

    // The first answer must outlive the running service, so the key is kept in the store with it.
    Start();
    EXPECT_EQ(ChangeName("Rowan", "once").body, first.body) << "also after the server started again";
    EXPECT_EQ(StoredName(), "Linden");
}

TEST_F(UserNameServerTest, TheHomeAndTheBootShowTheNewName) {
    ASSERT_EQ(ChangeName("Rowan", "rename").status, 200);
    // Looks at what two other requests answer, where the tests above look at the change's own
    // answer and at the store.
    const Json home = Call("POST", "/api/farm/top");
    EXPECT_EQ(home.at("userAttribute").value("name", ""), "Rowan");
    const Json boot = Call("POST", "/api/boot/registered-info");
    EXPECT_EQ(boot.at("userDataSet").at("userAttribute").value("name", ""), "Rowan");
}

TEST_F(UserNameServerTest, OnlyTheBearersAccountIsRenamed) {
    // Kept before the second registration, which replaces token with the new account's.
    const std::string firstToken = token;
    const std::string firstId = userId;
    const std::string secondId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    const Json secondName = Store(directory / "server.sqlite")
                                .ReadAccounts()
                                .at(secondId)
                                .at("data")
                                .at("userDataSet")
                                .at("userAttribute")
                                .at("name");
    // Back to the first bearer, so the rename has to reach that account even though the other one
    // registered last.
    token = firstToken;
    ASSERT_EQ(ChangeName("Rowan", "first").status, 200);
    // Both accounts come from one reading of the store, so the new name and the untouched one are
    // checked at the same moment.
    const auto accounts = Store(directory / "server.sqlite").ReadAccounts();
    EXPECT_EQ(accounts.at(firstId).at("data").at("userDataSet").at("userAttribute").at("name"), "Rowan");
    EXPECT_EQ(accounts.at(secondId).at("data").at("userDataSet").at("userAttribute").at("name"), secondName);

    // The Authorization header is still sent, but empty.
    token.clear();
    EXPECT_NE(ChangeName("Nobody", "no-token").status, 200) << "a request without a bearer renames no one";
}

} // namespace
