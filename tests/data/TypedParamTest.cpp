/*
 * Follows a record's Param through its two forms: the JSON text and the typed object decoded from
 * it according to the record's type. Decoding happens on request and the object is then kept, so
 * the two forms can drift apart. The tests fix which form wins when a record is cloned,
 * serialized, merged or stored. Types without a class and unreadable texts are covered too.
 */
#include "data/equipment/WeaponRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/gimmicks/GimmickParams.h"
#include "data/gimmicks/UserGimmickModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/GeneralItemParams.h"
#include "data/record/RecordSchema.h"
#include "data/stages/QuestEventModel.h"
#include "data/stages/QuestEventParams.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;

TEST(TypedParam, IsDecodedOnceUnlessForcedOrOfAnotherClass) {
    const auto event = Make<QuestEventModel>();
    event->QuestEventType = QuestEventType::WaitTimeElapse;
    event->Param = R"({"Time":5.0})";
    const auto param = event->GetParam<WaitTimeElapseQuestEventParamModel>();
    EXPECT_EQ(param->Time, 5);
    EXPECT_EQ(event->GetParam(), param);
    // Forcing decodes the text again into a new object, even though the text has not changed.
    EXPECT_NE(event->GetParam(true), param);
    EXPECT_FALSE(event->GetParam<ShowDialogQuestEventParamModel>());

    const auto wrong = Make<ShowDialogQuestEventParamModel>();
    event->SetParam(wrong);
    EXPECT_EQ(event->Param, R"({"Time":5.0})");
    event->SetImmidateParam(wrong);
    // The object just set is of the wrong class for this event type, so it is discarded and the
    // text is decoded again.
    EXPECT_TRUE(event->GetParam<WaitTimeElapseQuestEventParamModel>());
}

TEST(TypedParam, EachTypeHasTheClassNamedAfterIt) {
    const auto gimmick = Make<GimmickModel>();
    // Walks the enum itself, so a new gimmick type fails here until a class with the matching name
    // exists. Reusing one gimmick also shows that changing the type replaces the object kept from
    // the previous one.
    for (const GimmickType type : EnumValues<GimmickType>()) {
        gimmick->GimmickType = type;
        EXPECT_EQ(gimmick->GetParam()->Schema().Name(), EnumName(type) + "GimmickParamModel");
    }
    const auto event = Make<QuestEventModel>();
    for (const QuestEventType type : EnumValues<QuestEventType>()) {
        event->QuestEventType = type;
        EXPECT_EQ(event->GetParam()->Schema().Name(), EnumName(type) + "QuestEventParamModel");
    }
    using enum GeneralItemType;
    // A new item type needs either a parameter class or a place in this set.
    const std::set withoutClass{Undefined, DungeonTicket, EventPoint, Gift};
    for (const GeneralItemType type : EnumValues<GeneralItemType>()) {
        const Ptr<Model> param = GeneralItemModel::Create(type, 1, 1)->GetParam();
        EXPECT_EQ(param ? param->Schema().Name() : "",
                  withoutClass.contains(type) ? "" : "GeneralItemParamAs" + EnumName(type) + "Model");
    }
}

TEST(TypedParam, AnItemKeepsATextThatWasNeverDecoded) {
    const auto item = Make<GeneralItemModel>();
    item->Type = GeneralItemType::Weapon;
    item->Param = R"({"LimitBreakStep":2})";
    // No object has been decoded yet, so the copy depends on the text being carried over.
    EXPECT_EQ(item->Clone<GeneralItemModel>()->GetLimitBreakStep(), 2);
    EXPECT_EQ(Record<GeneralItemModel>(item->Serialize())->GetLimitBreakStep(), 2);

    // The edit touches only the decoded object while the text still says 2; cloning must take the
    // object's 3.
    item->GetParam<GeneralItemParamAsWeaponModel>()->LimitBreakStep = 3;
    EXPECT_EQ(item->Clone<GeneralItemModel>()->GetLimitBreakStep(), 3);
    item->ResetParam();
    EXPECT_EQ(item->Serialize(), R"({"Type":1,"Id":0,"Count":0,"Param":""})");
}

TEST(TypedParam, FactoriesFillBothTheTextAndTheRecord) {
    const auto weapon = Record<WeaponModel>(R"({"WeaponId":7})");
    const auto item = GeneralItemParamAsWeaponModel::Create(weapon, 1, 5, 2);
    EXPECT_EQ(item->Param, R"({"Level":5,"LimitBreakStep":2})");
    // Equality holds for a clone, but not for the item the weapon makes without this level and
    // step.
    EXPECT_TRUE(item->IsEqualParam(item->Clone<GeneralItemModel>()));
    EXPECT_FALSE(item->IsEqualParam(weapon->CreateAsGeneralItem()));
}

TEST(TypedParam, ATypeWithoutAClassWarnsAndCannotBeStored) {
    // The warning is announced before the call that causes it. Items print the type's name, while
    // the gimmick below prints the bare number 11.
    Testing::ExpectWarning("[GeneralItemModel] Failed to deserialize.\ntype: Gift\nparam: x");
    EXPECT_THROW(Record<GeneralItemModel>(R"({"Type":18,"Param":"x"})")->UpdateDatabase(), InvalidOperationException);

    Testing::ExpectWarning("[GimmickModel] Failed to deserialize.\ntype: 11\nparam: {}");
    const auto gimmick = Record<GimmickModel>(R"({"GimmickType":11,"Param":"{}"})");
    // Called for its effect on Param, which is checked next; the returned text is not needed.
    gimmick->Serialize();
    EXPECT_EQ(gimmick->Param, "");
}

TEST(TypedParam, ATextThatIsMalformedOrEndlesslyNestedIsAnError) {
    const auto item = GeneralItemModel::Create(GeneralItemType::Weapon, 1, 1);
    for (const std::string& text :
         {std::string(R"({"Level":)"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        item->Param = text;
        EXPECT_THROW(item->UpdateDatabase(), Exception);
    }
}

TEST(TypedParam, OnlyAGimmickTakesTheParameterAlongInAMerge) {
    const auto gimmick = Record<GimmickModel>(R"({"GimmickType":101,"Param":"{\"GateIndex\":1}"})");
    gimmick->UpdatePositioningCache({1, 2, 3}, {});
    gimmick->Update(Record<GimmickModel>(R"({"GimmickType":101,"Param":"{\"GateIndex\":2}"})"));
    // The merge brings in the new GateIndex, while the cached position, which the incoming record
    // lacks, is kept.
    EXPECT_EQ(gimmick->GetParam<DoorGimmickParamModel>()->GateIndex, 2);
    EXPECT_EQ(gimmick->Position(), Vector3(1, 2, 3));

    const auto state = Record<UserGimmickModel>(R"({"GimmickType":8})");
    // This first read fills the kept object; without it the read after the update would decode the
    // new text.
    EXPECT_FALSE(state->GetParam<UserTreasureBoxGimmickParamModel>()->IsOpen);
    state->Update(Record<UserGimmickModel>(R"({"GimmickType":8,"Param":"{\"IsOpen\":true}"})"));
    EXPECT_FALSE(state->GetParam<UserTreasureBoxGimmickParamModel>()->IsOpen);
    // The update did replace the text, but the new state shows only when decoding is forced.
    EXPECT_TRUE(state->GetParam<UserTreasureBoxGimmickParamModel>(true)->IsOpen);
}

} // namespace
} // namespace Velk
