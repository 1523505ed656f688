/*
 * Exercises the rules for parties and their units: which unit is current, what clearing removes,
 * how two units compare and when skill slots are created. Units refer to characters by id, so
 * tests that depend on a character store it first. The comparison and clearing tests work on
 * standalone records instead.
 */
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Testing::Record;
using Testing::Store;

void StoreHeroes() {
    Store<PlayableCharacterModel>(R"({"CharacterId":4})");
    Store<UserCharacterModel>(R"({"UserCharacterId":"hero"})");
}

TEST(Party, TheCurrentUnitFallsBackToTheLastWithACharacter) {
    StoreHeroes();
    // Unit 3 names a character that was not stored, so it is listed but not counted. Unit x
    // belongs to another party and is left out, giving three units and a count of two.
    const auto party = Store<UserPartyDataSetModel>(R"({"UserParties":[{"UserPartyId":"p"}],"UserPartyUnits":[
        {"UserPartyUnitId":"c","UserPartyId":"p","No":3,"UserCharacterId":"gone"},
        {"UserPartyUnitId":"b","UserPartyId":"p","No":2,"UserCharacterId":"hero"},
        {"UserPartyUnitId":"a","UserPartyId":"p","No":1,"UserCharacterId":"hero"},
        {"UserPartyUnitId":"x","UserPartyId":"other","No":1}]})")
                           ->UserParties[0];
    EXPECT_EQ(party->PartyUnitModelList().size(), 3u);
    EXPECT_EQ(party->GetUnitCount(), 2);
    EXPECT_EQ(party->CurrentUnitNo(), 1);
    // Unit 3 has no character, so the choice falls to 2, the highest number that has one, and not
    // back to 1.
    party->SetCurrentUnitNo(3);
    EXPECT_EQ(party->CurrentUnitNo(), 2);
}

TEST(PartyUnit, ClearingEmptiesEveryPlaceButKeepsTheDirections) {
    const auto unit = Record<UserPartyUnitModel>(R"({"UserPartyUnitId":"u","LeftUserOptionMonsterId":"m",
        "RightUserOptionMonsterId":"","PlayerSkillSlots":[{"CommandType":3,"SkillId":9,"SkillRank":2}]})");
    EXPECT_TRUE(unit->HasLeftOptionMonster());
    EXPECT_FALSE(unit->HasRightOptionMonster());
    EXPECT_FALSE(Record<UserPartyUnitModel>()->HasLeftOptionMonster());
    EXPECT_FALSE(Record<UserPartyUnitModel>()->HasRightOptionMonster());
    EXPECT_EQ(UserPartyUnitDesignModel::Create(unit)->FlickLeftSkillId, 9);
    // The second half of the pair is the slot's SkillRank, here 2.
    EXPECT_EQ(unit->GetCommandTypesAssigned(), (std::vector{std::pair{ComboCommandType::FlickLeft, 2}}));

    unit->ClearData();
    EXPECT_FALSE(unit->HasLeftOptionMonster());
    EXPECT_TRUE(unit->GetCommandTypesAssigned().empty());
    // The slot itself survives clearing with its direction; the assigned list is empty because the
    // slot no longer holds a skill.
    EXPECT_EQ(unit->PlayerSkillSlots.at(0)->CommandType, ComboCommandType::FlickLeft);
    EXPECT_EQ(unit->UserPartyUnitId, "u");
}

TEST(PartyUnit, ComparisonGoesPlaceByPlace) {
    const auto unit =
        Record<UserPartyUnitModel>(R"({"UserAccessory1Id":"ring","PlayerSkillSlots":[{"CommandType":2,"SkillId":1}]})");
    // Columns are the other unit, full equality, and whether something is shared. A differing
    // SkillRank does not break equality, but an extra slot does. In the last row the ring sits in
    // a different place and the matching skill slot alone does not count as shared.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"({"UserAccessory1Id":"ring","PlayerSkillSlots":[{"CommandType":2,"SkillId":1,"SkillRank":3}]})", true, true},
        {R"({"UserAccessory1Id":"ring","PlayerSkillSlots":[{"CommandType":2,"SkillId":1},{"CommandType":5}]})", false,
         true},
        {R"({"UserAccessory2Id":"ring","PlayerSkillSlots":[{"CommandType":2,"SkillId":1}]})", false, false},
    };
    for (const auto& [json, isEqual, sharesSomething] : cases) {
        const auto other = Record<UserPartyUnitModel>(json);
        EXPECT_EQ(unit->EqualsElements(other), isEqual) << json;
        EXPECT_EQ(unit->ExistEquals(other), sharesSomething) << json;
        // Copies from the argument into the receiver, so even the unit with an extra slot ends up
        // equal.
        other->UpdateUnitElement(unit);
        EXPECT_TRUE(unit->EqualsElements(other));
    }
}

TEST(PartyUnit, SlotsAreMadeOnlyForACharacter) {
    StoreHeroes();
    const auto unit = Make<UserPartyUnitModel>();
    unit->ResetSkillSlot();
    EXPECT_TRUE(unit->PlayerSkillSlots.empty());
    unit->UserCharacterId = "hero";
    unit->ResetSkillSlot();
    // Asserted rather than expected, because the next line indexes the fourth slot.
    ASSERT_EQ(unit->PlayerSkillSlots.size(), 4u);
    EXPECT_EQ(unit->PlayerSkillSlots[3]->CommandType, ComboCommandType::FlickBack);
}

} // namespace
} // namespace Velk
