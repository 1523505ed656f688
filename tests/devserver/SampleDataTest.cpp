#include "data/record/RecordWire.h"
#include "engine/core/format/Json.h"
#include "engine/http/HttpTransfer.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/masterdata/DataLoadApi.h"
#include "net/session/NetworkSettings.h"
#include "support/services/NetworkTest.h"

using namespace Velk;

namespace {

void ExpectMembersKept(const Json& sent, const Json& kept, const std::string& place) {
    if (sent.IsArray()) {
        for (std::size_t index = 0; index < sent.Size(); ++index) {
            ExpectMembersKept(sent.At(index), kept.At(index), place);
        }
    } else if (sent.IsObject()) {
        for (const auto& [name, value] : sent.AsObject()) {
            ASSERT_TRUE(kept.Contains(name)) << place << "." << name << " is no field";
            ExpectMembersKept(value, kept.At(name), place + "." + name);
        }
    }
}

struct SampleDataTest : Testing::NetworkTest {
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
        ASSERT_EQ(response.error, "");
        const auto describe = [](const Bytes& bytes) {
            return Json::Parse(DescribePacked(bytes, SchemaOf<Response>()));
        };
        ExpectMembersKept(describe(response.body), describe(PackRecord(*UnpackRecord<Response>(response.body))), path);
    }
};

} // namespace

TEST_F(SampleDataTest, FitsTheClientsRecords) {
    Register();
    ExpectEveryKeyIsAField<BootRegisteredInfoResponse>("/api/boot/registered-info", HttpMethod::Post);
    ExpectEveryKeyIsAField<TipListResponse>("/api/tip/list");
    const Ptr<BootTopResponse> top = Await(network->Request(Make<BootTopApi>()));
    for (const auto& kind : top->FixedDataHashList) {
        ExpectEveryKeyIsAField<DataLoadResponse>("/api/data/load?dataType=" + std::to_string(ToNumber(kind->Type)));
    }
}

TEST_F(SampleDataTest, TheLatestHashNamesAManifestOnTheAssetHost) {
    const std::string hash = Await(network->Request(Make<BootAssetBundleApi>()))->AssetBundleLatestHash;
    EXPECT_EQ(Fetch(NetworkSettings::GetHosts().GetAssetBaseUrl(1, "a") + "/" + hash + "_custom_manifest").error, "");
}

// A record that an answer carries whole is merged over the master's: a field left out there resets it in the client.
TEST_F(SampleDataTest, TheHomeTownsCharacterAgreesWithTheMasterRecord) {
    Register();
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
        for (const auto& [name, value] : character.AsObject()) {
            ASSERT_TRUE(farmCharacter.Contains(name)) << name << " is left out";
            EXPECT_EQ(farmCharacter.At(name), value) << name;
        }
        return;
    }
    FAIL() << "the home town's character is no master character";
}
