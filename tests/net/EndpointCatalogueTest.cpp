/*
 * Builds one table of the endpoints' declarations and tests it in two ways. The plain tests
 * compare the entries with the naming scheme, the expected totals, the masking of credentials and
 * the rules for members that a success reads. The fixture tests send entries through the network
 * layer as CatalogueApi objects, while the development server is told to replace its answer for
 * that path. Each of those rounds keeps one order: initialize the network, arm the replaced
 * answer, announce an error if one is due, send the request, then look at the alerts. Both helpers
 * that build answers work from the response schema, so they need no code per endpoint.
 */
#include "data/items/GeneralItemModel.h"
#include "data/record/RecordSchema.h"
#include "data/record/RecordWire.h"
#include "net/endpoints/AccountLinkApis.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/PaymentApis.h"
#include "net/endpoints/SupportApis.h"
#include "net/endpoints/UserApis.h"
#include "net/endpoints/UserSettingApis.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/endpoints/farm/FriendBreedingApis.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "net/endpoints/items/BagApis.h"
#include "net/endpoints/items/CharacterShopApis.h"
#include "net/endpoints/items/GachaApis.h"
#include "net/endpoints/items/ItemRecipeApis.h"
#include "net/endpoints/items/PresentApis.h"
#include "net/endpoints/items/ShopApis.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "net/endpoints/progress/EmblemApis.h"
#include "net/endpoints/progress/MissionApis.h"
#include "net/endpoints/progress/MonsterIndexApis.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/MapApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/endpoints/quests/RankingQuestApis.h"
#include "net/endpoints/social/FriendApis.h"
#include "net/endpoints/social/MessageApis.h"
#include "net/endpoints/tutorial/TutorialApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "net/endpoints/tutorial/TutorialShopApis.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/EquipmentApis.h"
#include "net/endpoints/units/PartyApis.h"
#include "net/endpoints/units/PassiveSkillApis.h"
#include "net/endpoints/units/UnitApis.h"
#include "net/masterdata/DataLoadApi.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/NetworkTest.h"
#include "text/TextHolder.h"

#include <gmock/gmock.h>

// That each request and response survives the wire is shown with all other records, in data/EveryRecordTest.cpp.

namespace Velk {
namespace {

// Plain data about one endpoint. The schemas and the member names are borrowed, so an entry can be
// copied and filtered freely. Schemas are compared by address in the tests below, which relies on
// each record type having a single schema object.
struct Entry {
    HttpMethod method;
    std::string path;
    ApiFlags flags;
    const RecordSchema* request;
    const RecordSchema* response;
    std::span<const std::string_view> successMembers;
};

/// Reads a declaration without compiling its class.
template <HttpMethod Verb, TextLiteral Route, class TRequestData, class TResponseData, ApiFlags Flags, class TReads>
Entry EntryOf(std::type_identity<Endpoint<Verb, Route, TRequestData, TResponseData, Flags, TReads>>) {
    // The argument is an empty tag, so the template arguments are deduced from a type alone and no
    // endpoint object is made. NAMES is reached through the type as well, so the span does not
    // depend on the tag's lifetime.
    return {Verb, Route.text, Flags, &SchemaOf(typeid(TRequestData)), &SchemaOf(typeid(TResponseData)), TReads::NAMES};
}

template <class... TApis>
std::vector<Entry> Entries() {
    // Deduction needs each API name to be an Endpoint specialization itself. A class derived from
    // one would not match, because type_identity of a derived class has no relation to
    // type_identity of its base, and the call would fail to compile.
    return {EntryOf(std::type_identity<TApis>())...};
}

// A new endpoint has to be added here by hand, and the totals in the tests below change with it.
// Forgetting it does not pass unnoticed if its records are registered: a schema named as a request
// or response but absent from this list fails the first test. The vector is built afresh on each
// call, so callers may keep or alter theirs.
std::vector<Entry> Catalogue() {
    return Entries<
        AccessoryFavoriteApi, AccessoryLimitBreakApi, AccessoryUpgradeApi, BagScanApi, BagSellApi, BagUseApi,
        BootAppAgeApi, BootAssetBundleApi, BootIosAppCountryApi, BootRegisteredInfoApi, BootSteamAppCountryApi,
        BootTopApi, BreederMissionListApi, BreederMissionRankListApi, BreederMissionReceiveAllApi,
        BreederMissionReceiveApi, BreedingCompleteApi, BreedingPreviewApi, BreedingSearchChildApi,
        BreedingSearchPairApi, CharacterQuestListApi, CharacterQuestTopApi, CharacterShopFreeObtainApi,
        CharacterShopListApi, CharacterShopTradeApi, CharacterUpgradeApi, ClientErrorRegisterApi, ContactSendApi,
        DataLoadApi, DungeonEnableBossDropBonusApi, EmblemListApi, EmblemSetApi, EmblemUpdateNewApi, FarmAssignApi,
        FarmBuildingAssignApi, FarmBuildingUpgradeApi, FarmForceFarmUpdateApi, FarmTopApi, FarmUpdateApi,
        FreeWalkQuestAcceptNpcQuestApi, FreeWalkQuestInfoApi, FreeWalkQuestListApi,
        FreeWalkQuestNextFieldBonusChallengeApi, FreeWalkQuestObtainRewardsApi, FreeWalkQuestOpenApi,
        FreeWalkQuestOpenRuinQuestApi, FreeWalkQuestPairingApi, FreeWalkQuestRepopEnemyGroupsApi,
        FreeWalkQuestRepopRandomTreasureGimmickApi, FreeWalkQuestStartBoostApi, FreeWalkQuestTopApi,
        FriendBreedingChangeRoomStatusApi, FriendBreedingChooseMountMonsterApi, FriendBreedingCompleteApi,
        FriendBreedingCreateRoomApi, FriendBreedingFriendListApi, FriendBreedingInviteApi, FriendBreedingInviteListApi,
        FriendBreedingJoinRoomApi, FriendBreedingJoinRoomByCodeApi, FriendBreedingJoinRoomByNumberApi,
        FriendBreedingLeaveRoomApi, FriendBreedingPrepareCompleteApi, FriendBreedingPreviewApi,
        FriendBreedingRoomInfoApi, FriendDeleteApi, FriendDetailApi, FriendListApi, FriendMessagesApi,
        FriendRecommendedListApi, FriendRequestAcceptApi, FriendRequestCancelApi, FriendRequestReceivedListApi,
        FriendRequestRejectApi, FriendRequestSendApi, FriendRequestSentListApi, FriendSearchApi, FriendSendMessageApi,
        GachaInfoApi, GachaLotApi, GimmickCompleteNpcTalkApi, GimmickFindShrineApi, GimmickOpenTreasureBoxApi,
        ItemRecipeCreateApi, ItemRecipeListApi, ItemRecipeQuestListApi, MapEnterApi, MenuTopApi, MenuUpgradeInfoApi,
        MessageUpdateFixedMessagesApi, MessageUpdateStampDeckApi, MissionListApi, MissionReceiveAllApi,
        MissionReceiveApi, MonsterIndexMountMonsterApi, MonsterIndexMountMonsterDetailApi, MonsterIndexOptionMonsterApi,
        MonsterIndexOptionMonsterDetailApi, MonsterIndexTopApi, MountMonsterChangeNameApi, MountMonsterEncounterApi,
        MountMonsterFamilyTreeApi, MountMonsterFavoriteApi, MountMonsterHatchEggApi, MountMonsterTopApi, NtcCheckApi,
        OptionMonsterChangeNameApi, OptionMonsterFavoriteApi, OptionMonsterLimitBreakApi, PartyEditApi,
        PartyEditSimplyApi, PartyPlayerSkillDetailApi, PartySelectApi, PassiveSkillGachaDetermineApi,
        PassiveSkillGachaInfoApi, PassiveSkillGachaLotApi, PassiveSkillGachaLotResultApi,
        PassiveSkillGachaTargetPassiveSkillDetailApi, PassiveSkillTrainingAutoCompleteApi,
        PassiveSkillTrainingAutoCompletePreviewApi, PassiveSkillTrainingReduceCoolTimeApi, PassiveSkillTrainingTrainApi,
        PaymentAndroidPurchaseApi, PaymentCanPurchaseApi, PaymentIosPurchaseApi, PresentHistoryApi, PresentListApi,
        PresentReceiveAllApi, PresentReceiveApi, QuestActivateChallengeMissionApi, QuestClearApi,
        QuestCompleteBossRoundApi, QuestDetailApi, QuestEnterApi, QuestNextFloorApi, QuestPairingApi, QuestRetireApi,
        QuestReviveApi, QuestTopApi, RankQuestChangeDifficultyApi, RankQuestCheckNewQuestGroupApi,
        RankQuestCheckRankUpPerformanceApi, RankQuestListApi, RankQuestStampCheckApi, RankQuestStampListApi,
        RankingQuestActiveRankingApi, RankingQuestCurrentOriginalScheduleApi, RankingQuestHistoryListApi,
        RankingQuestHistoryScheduleApi, RankingQuestRankingResultApi, RankingQuestRankingRewardApi,
        RegularEventQuestListApi, ShopExpandBagApi, ShopExpandBagInfoListApi, SnsCreateMigrationNumberApi,
        SnsLoginAppleAccountApi, SnsLoginFacebookAccountApi, SnsLoginMigrationNumberApi, SnsLoginSteamAccountApi,
        SnsLoginSteamAccountWithSteamClientApi, SnsRegisterAppleAccountApi, SnsRegisterFacebookAccountApi,
        SnsRegisterSteamAccountApi, SnsRegisterSteamAccountWithSteamClientApi, SnsUnregisterAppleAccountApi,
        SnsUnregisterFacebookAccountApi, SnsUnregisterSteamAccountApi, SteamPaymentAuthenticateApi,
        SteamPaymentCanPurchaseApi, SteamPaymentFinishApi, SteamPaymentIssueOrderIdApi, SteamPaymentPurchaseApi,
        SteamPaymentRecoverApi, TimeTopApi, TipListApi, TradeShopListApi, TradeShopTradeApi,
        TradeShopTradeLimitBreakMaterialApi, TutorialBreedingApi, TutorialBreedingCompleteApi,
        TutorialBreedingTargetApi, TutorialCharacterShopTradeApi, TutorialCompleteApi, TutorialFamilyTreeApi,
        TutorialFarmAssignApi, TutorialFarmBreedingApi, TutorialFarmBuildingCreateApi, TutorialGachaInfoApi,
        TutorialGachaLotApi, TutorialGachaReflectApi, TutorialMountMonsterChangeNameApi,
        TutorialMountMonsterFavoriteApi, TutorialPartyEditApi, TutorialPartySelectApi, TutorialPassiveSkillGachaLotApi,
        TutorialPassiveSkillTrainApi, TutorialQuestEnterApi, TutorialQuestEnterTargetApi, UserChangeMessageApi,
        UserChangeNameApi, UserChangePrivacySettingsApi, UserDetailApi, UserLoginBonusApi, UserMonsterGetAllApi,
        UserPreRegisterApi, UserReadDialogApi, UserReceiveSubNotificationApi, UserRegisterApi, UserResignApi,
        UserSettingCheckParentalPasswordApi, UserSettingRegisterBirthdayApi, UserSettingResetParentalPasswordApi,
        UserSettingResetStopperApi, UserSettingSetParentalPasswordApi, UserSettingSetStopperApi, UserSettingUpdateApi,
        UserSettingUpdateNotificationApi, WeaponFavoriteApi, WeaponLimitBreakApi, WeaponUpgradeApi>();
}

/// "/api/boot/app-age" gives "BootAppAge".
std::string StemOf(std::string_view path) {
    // The prefix is cut by its length, five characters, without being compared. A path that began
    // otherwise would lose its first five characters and then fail the name comparison in the test
    // below.
    std::string stem;
    // True at the start, so that the first letter after the prefix is raised too: "boot" becomes
    // "Boot".
    bool startsWord = true;
    for (const char letter : path.substr(std::string_view("/api/").size())) {
        const bool isSeparator = letter == '/' || letter == '-';
        if (!isSeparator) {
            stem += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        }
        // Carries the separator over to the next letter. In "app-age" the hyphen adds nothing to
        // the stem but sets this, so the "a" after it becomes "A" and the result is "AppAge".
        // Several separators in a row would act as one.
        startsWord = isSeparator;
    }
    // Only the first letter of each word is changed; the others are copied as they stand, so a
    // capital inside a path would survive into the expected record name.
    return stem;
}

// Checks both directions: from each endpoint to its two records by name, and from the registered
// schemas back to the catalogue. Names are derived from the path, so a route paired with another
// endpoint's record shows up here.
TEST(EndpointCatalogue, EachEndpointHasItsOwnPathAndTheRecordsNamedAfterIt) {
    std::set<std::string> paths;
    std::set<const RecordSchema*> records;
    for (const Entry& entry : Catalogue()) {
        paths.insert(entry.path);
        records.insert({entry.request, entry.response});
        EXPECT_EQ(entry.request->Name(), StemOf(entry.path) + "Request");
        EXPECT_EQ(entry.response->Name(), StemOf(entry.path) + "Response");
    }
    // The set drops duplicates, so two endpoints with one path would leave it smaller than the
    // catalogue. The fixed number catches an endpoint that is added or lost without this test
    // being adapted.
    EXPECT_EQ(paths.size(), 220u);
    EXPECT_EQ(Catalogue().size(), paths.size());

    // The comparison is an equality, not an implication. A schema ending in "Request" or
    // "Response" that no endpoint uses fails, and so does an endpoint's record whose name has
    // neither ending.
    for (const RecordSchema* schema : RecordSchema::All()) {
        const bool isMessage = schema->Name().ends_with("Request") || schema->Name().ends_with("Response");
        EXPECT_EQ(records.contains(schema), isMessage) << schema->Name();
    }
}

TEST(EndpointCatalogue, MethodsAndFlagsAreThoseThatTheServerExpects) {
    using enum HttpMethod;
    using enum ApiFlags;
    using Counts = std::map<std::pair<HttpMethod, ApiFlags>, int>;
    // The counts add up to the 220 endpoints of the test above. Changing one endpoint's flags
    // shifts two of them: a Post that moves from None to NoToken gives 131 and 8 in place of 132
    // and 7.
    const Counts expected = {{{Post, None}, 132},
                             {{Get, None}, 29},
                             {{Post, SendsManifest}, 28},
                             {{Get, SendsManifest}, 15},
                             {{Post, NoToken}, 7},
                             {{Get, NoToken}, 7},
                             {{Post, NoToken | IgnoresErrors}, 1},
                             {{Get, NoToken | IgnoresErrors}, 1}};
    Counts counts;
    for (const Entry& entry : Catalogue()) {
        ++counts[{entry.method, entry.flags}];
    }
    // Whole maps are compared, so a combination of method and flags that is not listed fails as an
    // extra key, even if it occurs once.
    EXPECT_EQ(counts, expected);
}

TEST(EndpointCatalogue, NoCredentialShowsInAMaskedQueryOrBody) {
    // Matched against the member's name in the record, not its name on the wire. A member with one
    // of these names is taken for a credential in whatever record it stands, unless that record is
    // listed as harmless.
    const std::set<std::string> credentials = {"Password", "ConfirmPassword", "Token", "Ticket",
                                               "Code",     "Signature",       "Data",  "ReceiptData"};
    // Exempts whole records by schema name, not single members. A credential added to one of these
    // three would therefore go unchecked, so keep the list short.
    const std::set<std::string> harmless = {"GachaLotRequest", "FriendBreedingJoinRoomByCodeRequest",
                                            "NtcCheckRequest"};
    int checked = 0;
    for (const Entry& entry : Catalogue()) {
        for (const RecordSchema* schema : {entry.request, entry.response}) {
            const Ptr<Model> record = schema->Create();
            for (const RecordField& field : schema->Fields()) {
                if (credentials.contains(field.info.Name()) && !harmless.contains(schema->Name())) {
                    // The cast below treats the field as text, so any other form must end the test
                    // before it is written through. A credential of another type needs its own way
                    // of being filled in here.
                    ASSERT_EQ(field.type->form, WireType::Form::Text);
                    *static_cast<WireString*>(field.In(*record)) = "hunter2";
                    ++checked;
                }
            }
            // The body is packed first and then described from the packed bytes, so the check
            // covers the text that is made from wire data, with the schema telling which members
            // to mask.
            std::string logged = DescribePacked(PackRecord(*record), *schema);
            // Only a Get request has its record written as a query, so that text is added for the
            // request of such an endpoint alone. Joining the two texts lets one search cover both.
            if (schema == entry.request && entry.method == HttpMethod::Get) {
                logged += BuildQuery(*record, Secrets::Mask);
            }
            EXPECT_THAT(logged, testing::Not(testing::HasSubstr("hunter2"))) << schema->Name();
        }
    }
    // Without this the test would pass even if no member matched the list, for instance after the
    // members had been renamed.
    EXPECT_GT(checked, 0);
}

/// An endpoint known by its catalogue entry alone: it sends an empty request and reads the answer by its schema.
class CatalogueApi final : public Net::ApiBase {
public:
    using Response = Model;

    explicit CatalogueApi(const Entry& entry)
        : m_Request(entry.request->Create()), m_Response(entry.response), m_SuccessMembers(entry.successMembers) {
        // Translates the catalogue's flags into the settings of the base class. NoToken is the one
        // that is inverted: its absence turns authorization on, while the other two flags switch
        // their setting on by being present.
        Method = entry.method;
        Path = entry.path;
        Authorize = !HasFlag(entry.flags, ApiFlags::NoToken);
        CheckAssetBundleManifest = HasFlag(entry.flags, ApiFlags::SendsManifest);
        IgnoreError = HasFlag(entry.flags, ApiFlags::IgnoresErrors);
    }

    const Model& RequestRecord() const override { return *m_Request; }
    const RecordSchema& ResponseSchema() const override { return *m_Response; }
    std::span<const std::string_view> SuccessMembers() const override { return m_SuccessMembers; }
    SuccessCallback SuccessCallbacks() const override { return m_OnSuccess; }
    void ReplaceSuccessCallbacks(SuccessCallback callback) override { m_OnSuccess = std::move(callback); }

private:
    // The request record is owned and lives as long as this object, since RequestRecord hands out
    // a reference to it. It is never filled in, so what is sent holds only default values.
    Ptr<Model> m_Request;
    const RecordSchema* m_Response;
    std::span<const std::string_view> m_SuccessMembers;
    // Holds the callback as a whole: replacing it drops the former one, and a caller that wants to
    // keep that has to read it first.
    SuccessCallback m_OnSuccess;
};

/// The members that an endpoint's success reads, each as the least that the wire can give of it: an empty record,
/// list or text.
DevServer::Json SuccessMembersGiven(const Entry& entry) {
    // Starts as an object rather than null, so an endpoint whose success reads nothing still gets
    // a valid empty record as its answer.
    DevServer::Json answer = DevServer::Json::object();
    for (const std::string_view name : entry.successMembers) {
        // The catalogue names members as the record does, while the answer needs their wire names,
        // so each is looked up. The names must exist in the response, which a later test in this
        // file asserts.
        const RecordField* field = entry.response->FindField(name);
        switch (field->type->form) {
        case WireType::Form::Record:
            answer[field->wireName] = DevServer::Json::object();
            break;
        case WireType::Form::Array:
            answer[field->wireName] = DevServer::Json::array();
            break;
        // Takes in text and whatever is neither a record nor a list, an optional member included,
        // and gives it an empty string.
        default:
            answer[field->wireName] = "";
            break;
        }
    }
    return answer;
}

/// An answer of the schema that decodes, but holds a general item of a kind that has no parameter, which the
/// registry cannot take in: at the first place within six records where one can stand, or none.
std::optional<DevServer::Json> AnswerThatCannotBeTakenIn(const RecordSchema& schema, int depth = 6) {
    // Tested before the depth, so an item that lies exactly six steps below the response is still
    // found when the depth has reached 0. The response itself counts as depth 6.
    if (&schema == &SchemaOf<GeneralItemModel>())
        return DevServer::Json{{"type", ToNumber(GeneralItemType::Undefined)}, {"id", 1}, {"count", 1}};
    // Ends the search in records that contain themselves, directly or through others, which would
    // otherwise recurse without end.
    if (depth == 0)
        return std::nullopt;
    for (const RecordField& field : schema.Fields()) {
        const bool isArray = field.type->form == WireType::Form::Array;
        // A list is judged by its elements, so a list of records is searched like a single record.
        // Lists of plain values, lists of lists and optional members are passed over by the next
        // check.
        const WireType& type = isArray ? *field.type->element : *field.type;
        if (type.form != WireType::Form::Record)
            continue;
        // Wraps the inner answer in one more member on the way back up. If a response has a list
        // "items" of general items, the result is an object whose "items" holds a one-element list
        // with that item. The first field that leads to an item wins, and the others are left out
        // of the answer.
        if (std::optional<DevServer::Json> inner = AnswerThatCannotBeTakenIn(type.Schema(), depth - 1))
            return DevServer::Json{{field.wireName, isArray ? DevServer::Json::array({*inner}) : *inner}};
    }
    return std::nullopt;
}

struct EndpointAnswerTest : Testing::NetworkTest {
    // Done in the constructor so that the client is registered before the body of each test runs,
    // as most entries in the catalogue lack the NoToken flag.
    EndpointAnswerTest() { Register(); }
};

// The step that takes an answer into the registry is the same for every endpoint; each whose answer can hold a
// record that it refuses is tried.
TEST_F(EndpointAnswerTest, AnAnswerThatCannotBeTakenInSaysSoInThePlayersWordsOnly) {
    int tried = 0;
    for (const Entry& entry : Catalogue()) {
        const std::optional<DevServer::Json> refused = AnswerThatCannotBeTakenIn(*entry.response);
        if (!refused)
            continue;
        ++tried;
        // The members that the success reads are filled in first, so the answer is not turned down
        // for lacking one of them before it reaches the step under test. The update comes second
        // because it must win: where the item lies under one of those members, it replaces the
        // empty value.
        DevServer::Json answer = SuccessMembersGiven(entry);
        answer.update(*refused);
        network->Initialize();
        server->Misbehave(entry.path, Testing::Fault::Replace(Testing::Answer::FromJson(answer.dump())));
        // Announced before the request is sent, because the error is reported while the request is
        // being handled.
        Testing::ExpectError("cannot be taken in");
        network->Request(Make<CatalogueApi>(entry));
        const NetworkAlert alert = TakeAlert();
        // The player sees the general text about the connection, not the words of the logged error
        // that was announced above.
        EXPECT_EQ(alert.message, TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry)) << entry.path;
        EXPECT_EQ(alert.title, TextHolder::HeadingTxt(TextIdHeading::NetworkError)) << entry.path;
        EXPECT_THAT(shell->calls, testing::Not(testing::Contains("account reset"))) << entry.path;
        // The shell lives through the whole loop, so without this a call recorded for one endpoint
        // would be blamed on those after it.
        shell->calls.clear();
    }
    // Endpoints without a general item within reach are skipped, so a search that stopped finding
    // them would leave little or nothing tested. The bound makes that visible.
    EXPECT_GT(tried, 80);
}

std::vector<Entry> EntriesThatReadMembers() {
    std::vector<Entry> entries = Catalogue();
    std::erase_if(entries, [](const Entry& entry) { return entry.successMembers.empty(); });
    return entries;
}

// A number or a flag reads the same whether it came or not, so only a member that can be absent can be required.
TEST(EndpointCatalogue, TheMembersThatASuccessReadsAreMembersOfItsResponseThatCanBeMissing) {
    using enum WireType::Form;
    for (const Entry& entry : EntriesThatReadMembers()) {
        for (const std::string_view name : entry.successMembers) {
            const RecordField* field = entry.response->FindField(name);
            // Asserted rather than expected, because the field is dereferenced in the next
            // statement.
            ASSERT_TRUE(field) << entry.response->Name() << " has no " << name;
            EXPECT_THAT(field->type->form, testing::AnyOf(Record, Array, Text, Optional))
                << entry.response->Name() << "." << name;
        }
    }
    EXPECT_GE(EntriesThatReadMembers().size(), 16u);
}

// The answer holding every member that the success reads is taken; without any one of them, or with it null, the
// request fails as a garbled answer does: the player is offered to send it again, and nothing is delivered. (A null
// list reads as an empty one, which is given.)
TEST_F(EndpointAnswerTest, AnAnswerWithoutAMemberThatItsSuccessReadsFailsAsUnreadable) {
    for (const Entry& entry : EntriesThatReadMembers()) {
        const DevServer::Json whole = SuccessMembersGiven(entry);
        // The list begins with an empty object, then gets two answers for each member, or one if
        // the member is a list. A success that reads a record and a list gives 1 + 2 + 1 = 4
        // answers.
        std::vector<std::pair<std::string, DevServer::Json>> answers = {{"nothing", DevServer::Json::object()}};
        for (const std::string_view name : entry.successMembers) {
            const RecordField& field = *entry.response->FindField(name);
            // Each variant starts from a copy of the complete answer, so it lacks exactly one
            // member and a failure can be put down to that one.
            DevServer::Json without = whole;
            without.erase(field.wireName);
            answers.emplace_back("without " + field.wireName, without);
            if (field.type->form != WireType::Form::Array) {
                DevServer::Json withNull = whole;
                withNull[field.wireName] = nullptr;
                answers.emplace_back("with a null " + field.wireName, withNull);
            }
        }
        for (const auto& [lacking, answer] : answers) {
            SCOPED_TRACE(entry.path + " " + lacking);
            network->Initialize();
            server->Misbehave(entry.path, Testing::Fault::Replace(Testing::Answer::FromJson(answer.dump())));
            Testing::ExpectError("could not be read");
            const auto future = network->Request(Make<CatalogueApi>(entry));
            const NetworkAlert alert = TakeAlert();
            EXPECT_EQ(alert.message, TextHolder::ErrorTxt(TextIdError::ConnectionErrorRetry));
            EXPECT_FALSE(future->Succeeded());
        }

        // The counterpart to the failures above: the same endpoint with the complete answer
        // succeeds, which shows that the missing member caused them and not the replaced answer as
        // such.
        network->Initialize();
        server->Misbehave(entry.path, Testing::Fault::Replace(Testing::Answer::FromJson(whole.dump())));
        const auto future = network->Request(Make<CatalogueApi>(entry));
        Settle();
        EXPECT_TRUE(future->Succeeded()) << entry.path;
        EXPECT_TRUE(shell->alerts.empty()) << entry.path;
        // Keeps an unexpected alert from failing the endpoints that follow.
        shell->alerts.clear();
    }
}

} // namespace
} // namespace Velk
