/*
 * Checks that the development server's sample answers fit the client's own records and rules. Some
 * tests fetch raw bytes and describe them as JSON by a record's schema, to compare field by field.
 * The skill test instead lets the client load the answers into the shared Database and checks the
 * models there. Tests that read an account's data register first.
 */
#include "data/boot/DataSets.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/record/RecordWire.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Json.h"
#include "engine/http/HttpTransfer.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/masterdata/DataLoadApi.h"
#include "net/session/NetworkSettings.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"

using namespace Velk;

namespace {

// Walks both trees by what was sent, so a field found only in kept is no failure. Names alone are
// compared: the recursion ends at a plain value without looking at it. The place grows by a dot
// and the name at each member, while array elements share the place of their array.
void ExpectMembersKept(const Json& sent, const Json& kept, const std::string& place) {
    if (sent.IsArray()) {
        for (std::size_t index = 0; index < sent.Size(); ++index) {
            ExpectMembersKept(sent.At(index), kept.At(index), place);
        }
    } else if (sent.IsObject()) {
        for (const auto& [name, value] : sent.AsObject()) {
            // A failed assertion leaves this call only: the rest of this object goes unchecked,
            // but the callers go on with its siblings.
            ASSERT_TRUE(kept.Contains(name)) << place << "." << name << " is no field";
            ExpectMembersKept(value, kept.At(name), place + "." + name);
        }
    }
}

struct SampleDataTest : Testing::NetworkTest {
    // Sends the request past the client's API classes, so that the body can be examined as the
    // bytes that arrived.
    HttpResponse Fetch(std::string url, HttpMethod method = HttpMethod::Get) {
        HttpRequest request{.method = method, .url = std::move(url)};
        request.headers.Set("Authorization", "Bearer " + UserAuth().AuthToken());
        const auto transfer = HttpTransfer::Send(std::move(request));
        Settle();
        return transfer->Response();
    }

    /// The client skips keys that it does not know, so a misspelt one in the samples would go unnoticed.
    template <class Response>
    void ExpectEveryKeyIsAField(const std::string& path, HttpMethod method = HttpMethod::Get) {
        const HttpResponse response = Fetch(server->BaseUrl() + path, method);
        // Stops here on a failed fetch, since the unpacked record is dereferenced below.
        ASSERT_EQ(response.error, "");
        const auto describe = [](const Bytes& bytes) {
            return Json::Parse(DescribePacked(bytes, SchemaOf<Response>()));
        };
        // The left side describes the bytes as they came, the right side the same bytes after a
        // round trip through Response. A key that the record does not know is lost in unpacking,
        // so it stands on the left only and is reported.
        ExpectMembersKept(describe(response.body), describe(PackRecord(*UnpackRecord<Response>(response.body))), path);
    }
};

} // namespace

TEST_F(SampleDataTest, FitsTheClientsRecords) {
    Register();
    ExpectEveryKeyIsAField<BootRegisteredInfoResponse>("/api/boot/registered-info", HttpMethod::Post);
    ExpectEveryKeyIsAField<TipListResponse>("/api/tip/list");
    const Ptr<BootTopResponse> top = Await(network->Request(Make<BootTopApi>()));
    // The kinds come from the boot answer, so a kind of master data added there is checked without
    // a change here.
    for (const auto& kind : top->FixedDataHashList) {
        ExpectEveryKeyIsAField<DataLoadResponse>("/api/data/load?dataType=" + std::to_string(ToNumber(kind->Type)));
    }
}

TEST_F(SampleDataTest, TheLatestHashNamesAManifestOnTheAssetHost) {
    const std::string hash = Await(network->Request(Make<BootAssetBundleApi>()))->AssetBundleLatestHash;
    // The hash becomes part of a file name on the asset host. An empty error is the whole check;
    // the manifest's content is not read.
    EXPECT_EQ(Fetch(NetworkSettings::GetHosts().GetAssetBaseUrl(1, "a") + "/" + hash + "_custom_manifest").error, "");
}

// A record that an answer carries whole is merged over the master's: a field left out there resets it in the client.
TEST_F(SampleDataTest, TheHomeTownsCharacterAgreesWithTheMasterRecord) {
    Register();
    // The last argument is never read: its type lets the compiler deduce Response, which a
    // lambda's caller cannot name easily.
    const auto describe = [this]<class Response>(const std::string& path, HttpMethod method, const Response*) {
        const HttpResponse response = Fetch(server->BaseUrl() + path, method);
        EXPECT_EQ(response.error, "");
        return Json::Parse(DescribePacked(response.body, SchemaOf<Response>()));
    };
    const Json top = describe("/api/farm/top", HttpMethod::Post, static_cast<const FarmTopResponse*>(nullptr));
    const Json& farmCharacter = top.At("homeDataSet").At("farmCharacter");
    const Json master = describe("/api/data/load?dataType=" + std::to_string(ToNumber(FixedDataType::Character)),
                                 HttpMethod::Get, static_cast<const DataLoadResponse*>(nullptr));
    const Json& characters = master.At("dataSet").At("characters");
    for (std::size_t index = 0; index < characters.Size(); ++index) {
        const Json& character = characters.At(index);
        if (character.At("characterId") != farmCharacter.At("characterId"))
            continue;
        // Goes by the master's fields, so the farm's character may hold more than these but must
        // hold each of them with the same value.
        for (const auto& [name, value] : character.AsObject()) {
            ASSERT_TRUE(farmCharacter.Contains(name)) << name << " is left out";
            EXPECT_EQ(farmCharacter.At(name), value) << name;
        }
        // Ends the test at the matching character, so the failure below is reached only when no id
        // matches.
        return;
    }
    FAIL() << "the home town's character is no master character";
}

// The boot data ranks the skill levels: every level that a veteran's slots hold falls in a rank that the slot's skill
// has a status for, and a skill shows the highest level of the ranks as its maximum.
TEST_F(SampleDataTest, TheSkillRanksCoverTheLevelsThatTheSampleSlotsHold) {
    server.SetStartState("veteran");
    Register();
    Testing::LoadMasterData({FixedDataType::PlayerSkill});
    // Awaited for its effect as well as its answer: the ranks read from the Database below come
    // with this boot data.
    const auto info = Await(network->Request(Make<BootRegisteredInfoApi>()));
    ASSERT_TRUE(info && info->BootMasterDataSet);
    const std::vector<Ptr<PlayerSkillCommonDataModel>>& ranks = Database::I().PlayerSkillCommonDatas().All();
    ASSERT_FALSE(ranks.empty()) << "the boot data gives the ranks";
    int slots = 0;
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits()) {
        for (const Ptr<PlayerSkillSlotModel>& slot : unit->PlayerSkillSlots) {
            // Empty slots are passed over and not counted. The count checked at the end keeps the
            // test from passing when no slot holds a skill.
            if (!slot || slot->SkillId < 1)
                continue;
            ++slots;
            const auto rank = std::ranges::find_if(ranks, [&](const Ptr<PlayerSkillCommonDataModel>& row) {
                // Both ends belong to the rank: with a rank from 1 to 5, say, level 5 is still
                // inside it.
                return row->MinSkillLevel <= slot->SkillLevel && slot->SkillLevel <= row->MaxSkillLevel;
            });
            // Has to hold before rank is dereferenced in the checks below.
            ASSERT_NE(rank, ranks.end()) << "level " << slot->SkillLevel << " of skill " << slot->SkillId;
            const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().FindByKey(slot->SkillId);
            ASSERT_TRUE(skill) << slot->SkillId;
            EXPECT_TRUE(std::ranges::any_of(skill->Statuses,
                                            [&](const Ptr<PlayerSkillStatusModel>& status) {
                                                return status && status->Rank == (*rank)->SkillRank;
                                            }))
                << "skill " << slot->SkillId << " has a status of rank " << (*rank)->SkillRank;
            // Builds the client's own skill info at the slot's level, so a maximum below a level
            // already held would show here.
            EXPECT_GE(Make<PlayerSkillInfo>(skill, nullptr, slot->SkillLevel, true)->MaxLevel(), slot->SkillLevel)
                << "the skill's maximum level, " << slot->SkillId;
        }
    }
    EXPECT_GT(slots, 0) << "a veteran's units hold skills";
}
