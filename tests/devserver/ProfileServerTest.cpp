#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <functional>
#include <map>

using namespace DevServer;

namespace {

/// A veteran, whose titles are open and locked, new and seen, in the Challenge and Event categories.
struct ProfileServerTest : Testing::ServiceTest {
    ProfileServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    Json Stored() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    Json StoredAttribute() const { return Stored().at("data").at("userDataSet").at("userAttribute"); }
    std::string UserEmblemId(int emblemId) const { return userId + "-emblem-" + std::to_string(emblemId); }

    /// A request under the given idempotency key, in English unless `lang` says otherwise.
    Answer SendKeyed(const std::string& path, const Json& body, const std::string& key, const char* lang = nullptr) {
        Request request{.method = "POST", .path = path, .target = path};
        request.headers.Set("Idempotency-Key", key);
        request.headers.Set("Authorization", token);
        if (lang != nullptr)
            request.headers.Set("lang", lang);
        request.body = Pack(body);
        return service->Respond(request);
    }
    static Json Decoded(const Answer& answer) { return Json::from_msgpack(answer.body, true, false); }

    std::string userId;
};

struct Refused {
    const char* what;
    const char* path;
    Json body;
};

TEST_F(ProfileServerTest, RefusalsAreNoticesInThePlayersLanguageAndChangeNothing) {
    const Json before = Stored();
    const std::string thirtyOne(31, 'a');
    const Refused refused[] = {
        {"an empty comment", "/api/user/change-message", {{"message", ""}}},
        {"no comment at all", "/api/user/change-message", Json::object()},
        {"31 units", "/api/user/change-message", {{"message", thirtyOne}}},
        // Sixteen emoji are 32 units of UTF-16, though only 16 characters.
        {"32 units in emoji", "/api/user/change-message", {{"message", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"}}},
        {"a line break", "/api/user/change-message", {{"message", "one\ntwo"}}},
        {"a tab", "/api/user/change-message", {{"message", "one\ttwo"}}},
        {"a C1 control", "/api/user/change-message", {{"message", "one\u0085two"}}},
        {"privacy 0", "/api/user/change-privacy-settings", {{"privacySettings", 0}}},
        {"privacy 4", "/api/user/change-privacy-settings", {{"privacySettings", 4}}},
        {"privacy as text", "/api/user/change-privacy-settings", {{"privacySettings", "2"}}},
        {"a locked title", "/api/emblem/set", {{"userEmblemId", "LOCKED"}}},
        {"a title not the user's", "/api/emblem/set", {{"userEmblemId", "someone-emblem-1001"}}},
        {"no title named", "/api/emblem/set", Json::object()},
    };
    for (Refused test : refused) {
        if (test.body.value("userEmblemId", "") == "LOCKED")
            test.body["userEmblemId"] = UserEmblemId(1003);
        const Answer answer = Send("POST", test.path, test.body);
        EXPECT_EQ(answer.status, 422) << test.what;
        EXPECT_EQ(Decoded(answer).value("type", -1), static_cast<int>(ErrorType::Notification)) << test.what;
        EXPECT_EQ(Stored(), before) << test.what << ": nothing is stored";
    }
    const std::string english = Decoded(SendKeyed("/api/user/change-message", {{"message", ""}}, "en")).dump();
    const std::string japanese = Decoded(SendKeyed("/api/user/change-message", {{"message", ""}}, "ja", "0")).dump();
    EXPECT_NE(english.find("A comment takes 1 to 30 characters"), std::string::npos) << english;
    EXPECT_NE(japanese.find("コメントは"), std::string::npos) << japanese;
}

TEST_F(ProfileServerTest, AGoodChangeIsStoredAndAnswered) {
    const std::string thirty = "😀" + std::string(28, 'b');
    Json answer = Call("POST", "/api/user/change-message", {{"message", thirty}});
    EXPECT_EQ(answer["userAttribute"].value("message", ""), thirty) << "30 units is the most";
    EXPECT_EQ(StoredAttribute().value("message", ""), thirty);
    EXPECT_EQ(Call("POST", "/api/user/change-message", {{"message", "x"}})["userAttribute"].value("message", ""), "x");

    for (int setting : {3, 1, 2}) {
        answer = Call("POST", "/api/user/change-privacy-settings", {{"privacySettings", setting}});
        EXPECT_EQ(answer["userAttribute"].value("privacySettings", 0), setting);
        EXPECT_EQ(StoredAttribute().value("privacySettings", 0), setting);
    }

    answer = Call("POST", "/api/emblem/set", {{"userEmblemId", UserEmblemId(3001)}});
    EXPECT_EQ(answer["userAttribute"]["emblem"].value("emblemId", 0), 3001);
    EXPECT_FALSE(answer["userAttribute"]["emblem"].contains("category")) << "the client's record only";
    EXPECT_EQ(StoredAttribute()["emblem"].value("emblemId", 0), 3001);
    answer = Call("POST", "/api/emblem/set", {{"userEmblemId", "0"}});
    EXPECT_FALSE(answer["userAttribute"].contains("emblem"));
    EXPECT_FALSE(StoredAttribute().contains("emblem")) << "\"0\" takes the title off";
}

TEST_F(ProfileServerTest, TheListHoldsTheCategorysTitlesAndTheUsersFlags) {
    struct Case {
        int category;
        std::vector<int> emblems;
    };
    for (const Case& test : {Case{1, {1001, 1002, 1003}}, Case{3, {3001, 3002}}, Case{2, {}}}) {
        const Json answer = Call("POST", "/api/emblem/list", {{"category", test.category}, {"checkOpen", false}});
        std::vector<int> emblems, users;
        for (const Json& emblem : answer.at("emblems")) {
            emblems.push_back(emblem.value("emblemId", 0));
            EXPECT_FALSE(emblem.value("name", "").empty());
            EXPECT_FALSE(emblem.value("openCondition", "").empty());
        }
        for (const Json& emblem : answer.at("userEmblems")) {
            users.push_back(emblem.value("emblemId", 0));
            EXPECT_EQ(emblem.value("userId", ""), userId);
            EXPECT_EQ(emblem.value("userEmblemId", ""), UserEmblemId(emblem.value("emblemId", 0)));
        }
        EXPECT_EQ(emblems, test.emblems) << test.category;
        EXPECT_EQ(users, test.emblems) << test.category;
    }
    const Json challenge = Call("POST", "/api/emblem/list", {{"category", 1}});
    const Json& locked = challenge.at("userEmblems").at(2);
    EXPECT_FALSE(locked.value("isOpen", true));
    EXPECT_TRUE(locked.value("isNew", false));
    EXPECT_TRUE(challenge.at("userEmblems").at(1).value("isNew", false));

    // Only the named titles of the user's are seen; an unknown id is ignored.
    Call("POST", "/api/emblem/update-new", {{"emblemIds", {1002, 9999}}});
    const Json after = Call("POST", "/api/emblem/list", {{"category", 1}});
    EXPECT_FALSE(after.at("userEmblems").at(1).value("isNew", true));
    EXPECT_TRUE(after.at("userEmblems").at(2).value("isNew", false)) << "not named";
    EXPECT_TRUE(Call("POST", "/api/emblem/list", {{"category", 3}}).at("userEmblems").at(0).value("isNew", false));
}

// A request sent again under its key gets the first answer; the key with another body is refused, and neither
// changes anything.
TEST_F(ProfileServerTest, TheSameIdempotencyKeyAnswersTheFirstAnswer) {
    struct Case {
        const char* path;
        Json first;
        Json second;
    };
    const Case cases[] = {
        {"/api/user/change-message", {{"message", "first"}}, {{"message", "second"}}},
        {"/api/user/change-privacy-settings", {{"privacySettings", 3}}, {{"privacySettings", 2}}},
        {"/api/emblem/set", {{"userEmblemId", UserEmblemId(1001)}}, {{"userEmblemId", "0"}}},
    };
    for (const Case& test : cases) {
        const std::string key = std::string("key-") + test.path;
        const Answer first = SendKeyed(test.path, test.first, key);
        ASSERT_EQ(first.status, 200) << test.path;
        const Json stored = Stored();
        const Answer again = SendKeyed(test.path, test.first, key);
        EXPECT_EQ(again.status, 200) << test.path;
        EXPECT_EQ(again.body, first.body) << test.path;
        EXPECT_EQ(SendKeyed(test.path, test.second, key).status, 409) << test.path;
        EXPECT_EQ(Stored(), stored) << test.path << ": neither changes anything";
    }
    EXPECT_EQ(StoredAttribute().value("message", ""), "first");
    EXPECT_EQ(StoredAttribute().value("privacySettings", 0), 3);
    EXPECT_EQ(StoredAttribute()["emblem"].value("emblemId", 0), 1001);

    ASSERT_EQ(SendKeyed("/api/emblem/update-new", {{"emblemIds", {3001}}}, "seen").status, 200);
    EXPECT_EQ(SendKeyed("/api/emblem/update-new", {{"emblemIds", {1002}}}, "seen").status, 409);
    const Json challenge = Call("POST", "/api/emblem/list", {{"category", 1}});
    EXPECT_TRUE(challenge.at("userEmblems").at(1).value("isNew", false)) << "the resend's ids are not applied";
}

TEST_F(ProfileServerTest, TheDetailCountsTheQuestsClearedTheMonstersBredAndTheDaysPlayed) {
    const auto records = [&] {
        std::map<std::string, std::string> texts;
        const Json answer = Call("GET", "/api/user/detail");
        EXPECT_EQ(answer.at("playRecordGroups").size(), 3u);
        for (const Json& group : answer.at("playRecordGroups")) {
            EXPECT_FALSE(group.value("title", "").empty());
            for (const Json& record : group.at("records"))
                texts[record.value("title", "")] = record.value("text", "");
        }
        return texts;
    };
    const size_t cleared = Stored().at("quests").at("cleared").size();
    ASSERT_GT(cleared, 0u);
    std::map<std::string, std::string> texts = records();
    EXPECT_EQ(texts["Quests cleared"], std::to_string(cleared));
    EXPECT_EQ(texts["Monsters bred"], "12");
    EXPECT_EQ(texts["Days played"], "1") << "the registration's day";

    Call("POST", "/api/farm/top");
    EXPECT_EQ(records()["Days played"], "1") << "the same day again";
    service->MoveClock(24 * 60 * 60);
    Call("POST", "/api/farm/top");
    Call("POST", "/api/farm/top");
    EXPECT_EQ(records()["Days played"], "2");
}

// A title that comes as a present is the player's to wear once received: the veteran's locked title 1003, sent in the
// box, is refused before and worn after, listed as open and new; receiving it again gives nothing more.
TEST_F(ProfileServerTest, ATitleReceivedFromThePresentBoxCanBeWorn) {
    constexpr int LOCKED_TITLE = 1003;
    const std::string present = userId + "-present-25";
    ChangeStored(userId, [&](Json& account) {
        for (Json& each : account.at("presents"))
            if (each.value("userPresentId", "") == present)
                each["generalItem"] = {{"type", 20}, {"id", LOCKED_TITLE}, {"count", 1}};
    });
    const Json wear = {{"userEmblemId", UserEmblemId(LOCKED_TITLE)}};
    EXPECT_EQ(Send("POST", "/api/emblem/set", wear).status, 422) << "locked until received";

    const Json received = Call("POST", "/api/present/receive", {{"userPresentId", present}, {"currentPage", 1}});
    EXPECT_EQ(received.at("receiveStatus"), 1);
    Json listed;
    const Json list = Call("POST", "/api/emblem/list", {{"category", 1}});
    for (const Json& emblem : list.at("userEmblems"))
        if (emblem.at("emblemId") == LOCKED_TITLE)
            listed = emblem;
    EXPECT_EQ(listed.value("isOpen", false), true);
    EXPECT_EQ(listed.value("isNew", false), true);
    EXPECT_EQ(Call("POST", "/api/emblem/set", wear).at("userAttribute").at("emblem").at("emblemId"), LOCKED_TITLE);

    const Json emblemsBefore = Stored().at("emblems");
    EXPECT_EQ(Send("POST", "/api/present/receive", {{"userPresentId", present}, {"currentPage", 1}}).status, 200);
    EXPECT_EQ(Stored().at("emblems"), emblemsBefore);
}

} // namespace
