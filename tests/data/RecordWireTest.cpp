/*
 * Pins the MessagePack form of records, their JSON reading, their query strings and their log
 * output. Literal bytes are unpacked into records and, in the pinned cases, packed again and
 * compared, so a change in either direction shows up. Two sample records declared here supply
 * nested arrays, an optional and a secret for the query and log tests. Times pass through a global
 * UTC offset, which the time tests set before unpacking.
 */
#include "data/record/RecordWire.h"
#include "data/account/MenuRecords.h"
#include "data/battle/AttackRecords.h"
#include "data/boot/CommonResourceModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/items/GeneralItemModel.h"
#include "data/record/RecordRegistration.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/WallClock.h"
#include "engine/crypto/Encoding.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {

struct SignInDetailModel final : Model {
    WireString Password;
    Vector2 Spot;
};
// IsPc is a plain bool and so has a value even in a blank record; the arrays and the optional can
// be missing altogether.
struct SignInSampleModel final : Model {
    WireArray<WireString> Names;
    WireArray<Rarity> Rarities;
    std::optional<int32_t> Age;
    bool IsPc = false;
    WireArray<Ptr<SignInDetailModel>> Details;
};
// The secret is named by its member name, not by the lower-case key used on the wire.
VELK_RECORD(SignInDetailModel, Password, Spot).Secret("Password");
VELK_RECORD(SignInSampleModel, Names, Rarities, Age, IsPc, Details);

namespace {

using Testing::Record;

/// A map with one key, in hexadecimal.
std::string MapOf(std::string_view key, const std::string& valueHex) {
    // 81 opens a map of one entry and a0 plus the length opens a short string, so "x" with c0
    // becomes 81a178c0. This form holds keys of at most 31 bytes.
    return "81" + Format("{0:x2}", 0xa0 + static_cast<int>(key.size())) + ToHex(AsBytes(key)) + valueHex;
}

template <class T>
Ptr<T> Unpack(const std::string& hex) {
    return UnpackRecord<T>(FromHex(hex));
}

// The literal bytes in this file come from Python's msgpack package.
const std::string GIMMICK_HEX =
    "89a967696d6d69636b4964cf8000000000000005a6617265614964d0dfab67696d6d69636b5479706565b072656c6174697665506f7369"
    "74696f6e83a178ca3f800000a179cac0200000a17aca00000000b072656c6174697665526f746174696f6e83a178ca00000000a179ca42"
    "b40000a17aca00000000b36164646974696f6e616c4566666563744964739301cd012cce00011170a5706172616da0a56d6170496407ad"
    "64656661756c74456e61626c65c3";
// The first two times are doubles half a second apart, which shows that fractions survive.
const std::string PRESENT_HEX =
    "87ad7573657250726573656e744964a4e8b48831ab67656e6572616c4974656d83a47479706504a2696400a5636f756e74cd01f4a67374"
    "6174757301aa6f627461696e65644174cb41d954fc40200000ad7769746854696d654c696d6974c2a86578706972654174cb41d954fc40"
    "000000aa65786563757465644174cb0000000000000000";

TEST(RecordWire, NumbersVectorsAndEmptyTextsHaveThePinnedForm) {
    const auto gimmick = Make<GimmickModel>();
    // Exceeds the signed 64-bit range, so the id has to be written as unsigned.
    gimmick->GimmickId = (1ull << 63) + 5;
    // One below the smallest integer that fits in a single byte, so it takes the d0 form.
    gimmick->AreaId = -33;
    gimmick->GimmickType = GimmickType::Door;
    gimmick->RelativePosition = {1, -2.5f, 0};
    gimmick->RelativeRotation = {0, 90, 0};
    // Integers use the shortest form: 1 takes one byte, 300 becomes cd012c and 70000 becomes
    // ce00011170.
    gimmick->AdditionalEffectIds = {1, 300, 70000};
    gimmick->Param = "";
    gimmick->MapId = 7;
    gimmick->DefaultEnable = true;
    EXPECT_EQ(ToHex(PackRecord(*gimmick)), GIMMICK_HEX);
    EXPECT_TRUE(Unpack<GimmickModel>(GIMMICK_HEX)->HasSameFields(*gimmick));
}

TEST(RecordWire, TimesTravelAsUtcSecondsAndArriveLocal) {
    WallClock::SetUtcOffset(TimeSpan::FromHours(9));
    const auto present = Unpack<UserPresentModel>(PRESENT_HEX);
    EXPECT_EQ(present->UserPresentId, "贈1");
    EXPECT_EQ(present->GeneralItem->Count, 500);
    // The wire holds 1700000000.5 seconds, which is 22:13:20 UTC on the 14th; nine hours later is
    // 07:13:20 on the 15th.
    EXPECT_EQ(present->ObtainedAt, DateTime(2023, 11, 15, 7, 13, 20).AddMilliseconds(500));
    EXPECT_EQ(ToHex(PackRecord(*present)), PRESENT_HEX);

    // The same moment as an integer, a text and MessagePack's own timestamp type (ext type -1) in
    // its 4-byte and 8-byte layouts. The 8-byte one carries nanoseconds in its top 30 bits, here
    // 500,000,000. The 12-byte one holds second -1, just before 1970 in UTC.
    const std::pair<const char*, DateTime> otherForms[] = {
        {"ce6553f100", present->ExpireAt},
        {"b4323032332d31312d31345432323a31333a32305a", present->ExpireAt},
        {"d6ff6553f100", present->ExpireAt},
        {"d7ff773594006553f100", present->ObtainedAt},
        {"c70cff00000000ffffffffffffffff", DateTime(1970, 1, 1, 8, 59, 59)},
    };
    for (const auto& [hex, expected] : otherForms) {
        EXPECT_EQ(Unpack<UserFarmModel>(MapOf("farmUpdatedAt", hex))->FarmUpdatedAt, expected) << hex;
    }
}

TEST(RecordWire, TheEndsOfTheCalendarSurviveInEveryZone) {
    // At +13 hours a plain conversion would run past year 9999, and at -11 it lands at 12:59:59 on
    // the last day. Both must stay above that day's midnight.
    const std::string lastSecondOf9999 = MapOf("farmUpdatedAt", "cf0000003afff4417f");
    for (const int hours : {-11, 0, 13}) {
        WallClock::SetUtcOffset(TimeSpan::FromHours(hours));
        const auto never = Unpack<UserFarmModel>(lastSecondOf9999);
        EXPECT_GT(never->FarmUpdatedAt, DateTime(9999, 12, 31)) << hours;
        EXPECT_GT(UnpackRecord<UserFarmModel>(PackRecord(*never))->FarmUpdatedAt, DateTime(9999, 12, 31)) << hours;
        EXPECT_GT(Record<UserFarmModel>(never->Serialize())->FarmUpdatedAt, DateTime(9999, 12, 31)) << hours;

        // The unset time is the other end: taking 13 hours off it would fall before the first
        // representable date.
        const auto unset = Make<UserFarmModel>();
        EXPECT_EQ(UnpackRecord<UserFarmModel>(PackRecord(*unset))->FarmUpdatedAt, DateTime()) << hours;
        EXPECT_EQ(Record<UserFarmModel>(unset->Serialize())->FarmUpdatedAt, DateTime()) << hours;
    }
}

TEST(RecordWire, ReadingIsLenientWhereTheServerIsLoose) {
    EXPECT_TRUE(Unpack<BulletModel>("80")->AttackActionIds.IsAbsent());
    // For an array, nil counts as present, unlike a missing key; for a text, nil counts as absent.
    EXPECT_FALSE(Unpack<BulletModel>(MapOf("attackActionIds", "c0"))->AttackActionIds.IsAbsent());
    EXPECT_TRUE(Unpack<BulletModel>(MapOf("name", "c0"))->Name.IsAbsent());
    // Keys are accepted in the member's own spelling as well as in the wire's lower-case form.
    EXPECT_EQ(Unpack<BulletModel>(MapOf("BulletId", "07"))->BulletId, 7);
    // The unknown key "x" holds an array with an integer-keyed map inside, and all of it must be
    // skipped to reach the next key. Cutting two digits removes the inner map header, since 82
    // already announces two entries.
    EXPECT_EQ(Unpack<BulletModel>("82a17892018102c0" + MapOf("bulletId", "07").substr(2))->BulletId, 7);
    // An array without elements stands for a blank record, while nil gives a null pointer.
    EXPECT_TRUE(Unpack<UserPresentModel>(MapOf("generalItem", "90"))->GeneralItem);
    EXPECT_FALSE(Unpack<UserPresentModel>(MapOf("generalItem", "c0"))->GeneralItem);
    EXPECT_EQ(Unpack<SummonModel>(MapOf("popInterval", "02"))->PopInterval, 2.0f);

    const auto withCommon = Unpack<BulletModel>(MapOf("commonResource", MapOf("badges", "91" + MapOf("count", "03"))));
    EXPECT_EQ(withCommon->CommonResource->Badges.at(0)->Count, 3);
    // The common resource is readable after unpacking but is left out when the record is
    // serialized.
    EXPECT_EQ(withCommon->Serialize(), R"({"BulletId":0})");
}

TEST(RecordWire, BadInputIsAnError) {
    // Steps by two because a byte takes two hex digits; each shorter prefix must be refused.
    for (std::size_t length = 0; length < GIMMICK_HEX.size(); length += 2) {
        EXPECT_THROW(Unpack<GimmickModel>(GIMMICK_HEX.substr(0, length)), FormatException) << length;
    }
    std::string deep;
    // A hundred thousand nested arrays under an unknown key: skipping must end in an error, not
    // exhaust the stack.
    for (int depth = 0; depth < 100'000; ++depth) {
        deep += "91";
    }
    // Among these are a trailing byte, a non-text key, 2^31 for a signed 32-bit field, 1.5 for an
    // integer and -1 for an unsigned id. The entries with ffffffff announce about four billion
    // elements or bytes with hardly anything behind them, so a declared length must not be taken
    // at its word.
    const std::string inputs[] = {
        GIMMICK_HEX + "00",
        "c1",
        "9101",
        "810101",
        MapOf("areaId", "a131"),
        MapOf("areaId", "ce80000000"),
        MapOf("areaId", "cf8000000000000000"),
        MapOf("areaId", "ca3fc00000"),
        MapOf("gimmickId", "ff"),
        MapOf("defaultEnable", "01"),
        MapOf("param", "80"),
        MapOf("relativePosition", "93010203"),
        MapOf("additionalEffectIds", "ddffffffff01"),
        MapOf("param", "dbffffffff61"),
        "dfffffffff",
        MapOf("unknown", deep + "c0"),
    };
    for (const std::string& hex : inputs) {
        // Cuts the message to 80 characters because the nested input is 200,000 digits long.
        EXPECT_THROW(Unpack<GimmickModel>(hex), FormatException) << hex.substr(0, 80);
    }
    // In order: not-a-number, a second count far beyond the calendar, a text that is no date, an
    // extension of type 1 instead of -1, and a bool.
    for (const char* time : {"cb7ff8000000000000", "cf7fffffffffffffff", "a178", "d40101", "c3"}) {
        EXPECT_THROW(Unpack<UserFarmModel>(MapOf("farmUpdatedAt", time)), FormatException) << time;
    }
}

TEST(RecordWire, AnErrorNamesTheField) {
    try {
        Unpack<UserPresentModel>(MapOf("generalItem", MapOf("count", "c3")));
        FAIL();
    } catch (const FormatException& error) {
        // Names the innermost record and its member, not the outer record or the wire key.
        EXPECT_STREQ(error.what(), "GeneralItemModel.Count: Expected an integer but found a bool");
    }
}

TEST(RecordWire, QueriesNestWithBracketsAndEncodeValues) {
    // Absent arrays and the missing optional leave no trace, but the plain bool is written, with a
    // capital letter.
    EXPECT_EQ(BuildQuery(*Record<SignInSampleModel>()), "isPc=False");
    const auto sample = Record<SignInSampleModel>(R"({"Names":["a b&c=~","é",""],"Rarities":[3],"Age":-1,"IsPc":true,
        "Details":[{"Password":"hunter2","Spot":{"x":0.5}}]})");
    // Reserved characters are percent-encoded from their UTF-8 bytes, so é becomes two escapes,
    // while ~ stays as it is. The enum travels as its number, and y appears although the input
    // gave only x.
    EXPECT_EQ(BuildQuery(*sample), "names[0]=a%20b%26c%3D~&names[1]=%C3%A9&names[2]=&rarities[0]=3&age=-1&isPc=True"
                                   "&details[0][password]=hunter2&details[0][spot][x]=0.5&details[0][spot][y]=0");
}

TEST(RecordWire, LogsMaskSecretsAtAnyDepth) {
    const auto sample = Record<SignInSampleModel>(R"({"Names":["Ria"],"Details":[{"Password":"hunter2"}]})");
    Bytes packed = PackRecord(*sample);
    for (const std::string& log : {DescribePacked(packed, sample->Schema()), BuildQuery(*sample, Secrets::Mask)}) {
        EXPECT_TRUE(Strings::Contains(log, "Ria") && Strings::Contains(log, SECRET_MASK)) << log;
        EXPECT_FALSE(Strings::Contains(log, "hunter2")) << log;
    }
    // With its last byte gone the data cannot be read to the end, and the description must still
    // not show the password.
    packed.pop_back();
    EXPECT_FALSE(Strings::Contains(DescribePacked(packed, sample->Schema()), "hunter2"));
}

TEST(RecordJson, OverwriteKeepsWhatTheTextLeavesOut) {
    const auto warp = Record<WarpGimmickParamModel>(R"({"MapId":5,"WarpId":2,"Unknown":[1]})");
    // Members missing from the text keep their values, so MapId stays 5. Within ColliderSize only
    // y is given, and x and z are 0.
    warp->Overwrite(R"({"WarpId":3,"ColliderSize":{"y":1.5}})");
    EXPECT_EQ(warp->MapId, 5u);
    EXPECT_EQ(warp->WarpId, 3);
    EXPECT_EQ(warp->ColliderSize, Vector3(0, 1.5f, 0));
    for (const char* empty : {"", "[]", "null", "{}"}) {
        EXPECT_EQ(Record<WarpGimmickParamModel>(empty)->WarpId, 0);
    }
    // Unlike the blank array above, an array with content is refused. So are a number given as
    // text, 2^32 for a 32-bit field and a negative value for the unsigned MapId.
    for (const char* bad : {"{", "[1]", R"({"WarpId":"2"})", R"({"WarpId":4294967296})", R"({"MapId":-1})"}) {
        EXPECT_THROW(Record<WarpGimmickParamModel>(bad), Exception) << bad;
    }
}

} // namespace
} // namespace Velk
