/*
 * Builds a page with three unit details under one party detail, fills it through Setup or
 * UpdatePartyCombatStatus, and reads texts, toggles and active flags back from the scene. The
 * fixture stores the records before it wraps the units, because the units name their characters
 * and mount monsters by id. The expected powers come from the units' own status and not from
 * written numbers, so the tests hold the wiring and the sum, whatever the power formula gives.
 */
#include "outgame/party/UISimplePartyDetail.h"

#include "app/widgets/toggles/UIToggles.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/party/UserPartyUnitInfoSet.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "support/engine/Page.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

/// The members of one unit's detail: a toggle per place, and the combat power's text.
std::string UnitDetail(const std::string& name) {
    // References that begin with #./ name children of the unit's own node, so the same text serves
    // three units without their toggles mixing. The page's references, such as #Unit1, name the
    // nodes built here.
    return R"("/)" + name + R"(": {"RectTransform": {},
        "UISimplePartyUnitDetail": {"m_CharacterToggle": "#./Character", "m_MountMonsterToggle": "#./MountMonster",
            "m_LeftOptionMonsterToggle": "#./Left", "m_RightOptionMonsterToggle": "#./Right",
            "m_PartyCombatPower": "#./Power"},
        "/Character": {"RectTransform": {}, "UIToggleObject": {}},
        "/MountMonster": {"RectTransform": {}, "UIToggleObject": {}},
        "/Left": {"RectTransform": {}, "UIToggleObject": {}},
        "/Right": {"RectTransform": {}, "UIToggleObject": {}},
        "/Power": {"RectTransform": {}, "UIPartyCombatPower": {"m_CombatPowerText": "#./Text"},
                   "/Text": {"RectTransform": {}, "Text": {}}}})";
}

/// A party of two riders, one numbered 4, and a unit whose record names a mount monster but no character.
struct UISimplePartyDetailTest : testing::Test {
    void SetUp() override {
        Database::I().SetCombatPowerCoefficient(
            Record<CombatPowerCoefficientModel>(R"({"HpCoefficient": 0.1, "AttackCoefficient": 1, "Correction": 1})"));
        Store<PlayableCharacterModel>(R"({"PlayableCharacterId": 3, "CharacterId": 30, "MountType": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 5, "MountType": 1})");
        for (const char* id : {"c1", "c2"})
            Store<UserCharacterModel>(R"({"UserCharacterId": ")" + std::string(id) +
                                      R"(", "PlayableCharacterId": 3, "Hp": 300, "Attack": 40})");
        // m3 has the same values as the other two, so that unit 3 showing no power can come only
        // from its missing character and not from a weak mount monster.
        for (const char* id : {"m1", "m2", "m3"})
            Store<UserMountMonsterModel>(R"({"UserMountMonsterId": ")" + std::string(id) +
                                         R"(", "MountMonsterId": 5, "Hp": 100, "Attack": 100})");
        page = ShowPage(
            R"("UISimplePartyDetail": {"m_PartyNameText": "#PartyName", "m_PartyBattlePowerText": "#PartyPower",
                             "m_PartyUnit1": "#Unit1", "m_PartyUnit2": "#Unit2", "m_PartyUnit3": "#Unit3"},
                           "/PartyName": {"RectTransform": {}, "Text": {}},
                           "/PartyPower": {"RectTransform": {}, "Text": {}},
                           )" +
            UnitDetail("Unit1") + "," + UnitDetail("Unit2") + "," + UnitDetail("Unit3"));
        detail = page->GetComponent<UISimplePartyDetail>();
        party = Record<UserPartyModel>(R"({"No": 2, "Name": "Vanguard"})");
        // The numbers are 1, 4 and 3. No detail answers to 4 when asked by number, yet Setup has
        // to find a place for that unit.
        units = {Set(R"({"No": 1, "UserCharacterId": "c1", "UserMountMonsterId": "m1"})"),
                 Set(R"({"No": 4, "UserCharacterId": "c2", "UserMountMonsterId": "m2"})"),
                 Set(R"({"No": 3, "UserMountMonsterId": "m3"})")};
    }

    // Call it after the records are stored, since the set works from the ids in the given text.
    static Ptr<UserPartyUnitInfoSet> Set(const char* unit) {
        return Make<UserPartyUnitInfoSet>(Record<UserPartyUnitModel>(unit));
    }
    // The path starts below the page, as in Unit1/Character. It reads the toggle's own state, not
    // whether its object is active.
    bool IsOn(const char* path) const {
        return page->GetTransform()->Find(path)->GetSceneObject()->GetComponent<UIToggleObject>()->IsOn();
    }
    // It has to find switched-off texts too: the tests look up Unit3/Power/Text just to see that
    // it is inactive.
    Handle<Text> TextAt(const char* path) const {
        return page->GetTransform()->Find(path)->GetSceneObject()->GetComponent<Text>();
    }

    Handle<SceneObject> page;
    Handle<UISimplePartyDetail> detail;
    Ptr<UserPartyModel> party;
    std::vector<Ptr<UserPartyUnitInfoSet>> units;
};

TEST_F(UISimplePartyDetailTest, EachUnitGoesToItsNumbersDetailAndThePartyShowsItsNameAndSummedPower) {
    detail->Setup(*party, units);
    EXPECT_EQ(TextAt("PartyName")->GetText(), "Vanguard");
    const int32_t first = units[0]->Status()->BattlePower();
    const int32_t second = units[1]->Status()->BattlePower();
    // Guards the sum below: if the powers were 0, the comparison would also pass with a unit left
    // out.
    ASSERT_GT(first, 0);
    EXPECT_EQ(TextAt("PartyPower")->GetText(), std::to_string(first + second))
        << "the unit without a character adds none";

    EXPECT_TRUE(IsOn("Unit1/Character"));
    EXPECT_TRUE(IsOn("Unit1/MountMonster"));
    EXPECT_FALSE(IsOn("Unit1/Left")) << "no option monster";
    EXPECT_EQ(TextAt("Unit1/Power/Text")->GetText(), std::to_string(first));
    EXPECT_TRUE(IsOn("Unit2/Character")) << "a unit numbered 4 goes to the second detail";
    EXPECT_EQ(TextAt("Unit2/Power/Text")->GetText(), std::to_string(second));
    // A unit without a character shows no mount monster and no power, though its record names one.
    EXPECT_FALSE(IsOn("Unit3/Character"));
    EXPECT_FALSE(IsOn("Unit3/MountMonster"));
    // The text's object is switched off, not just emptied. The same check on unit 1 shows that the
    // flag does tell the two cases apart.
    EXPECT_FALSE(TextAt("Unit3/Power/Text")->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(TextAt("Unit1/Power/Text")->GetSceneObject()->IsActiveSelf());

    // Asking by number is strict where Setup is not: 1 to 3 give a detail, 0 and 4 give null, so a
    // caller that holds a unit's own number has to expect null.
    for (const int32_t no : {1, 2, 3})
        EXPECT_TRUE(detail->GetPartyUnitDetail(no)) << no;
    for (const int32_t no : {0, 4})
        EXPECT_FALSE(detail->GetPartyUnitDetail(no)) << no;
}

TEST_F(UISimplePartyDetailTest, TheCombatStatusShowsTheCombatPowerOfEachUnitThatHoldsACharacter) {
    detail->Setup(*party, units);
    // Setup has already switched this text on. Switching it off by hand first is what proves that
    // the update itself turns it on again.
    TextAt("Unit1/Power/Text")->GetSceneObject()->SetActive(false);
    detail->UpdatePartyCombatStatus(units, 1000);
    EXPECT_TRUE(TextAt("Unit1/Power/Text")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(TextAt("Unit3/Power/Text")->GetSceneObject()->IsActiveSelf()) << "no character, no power";
}

} // namespace
} // namespace Velk
