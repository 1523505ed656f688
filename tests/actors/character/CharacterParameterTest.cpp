/*
 * Checks how a CharacterGroup maps to physics layers, masks and opponents, and how object
 * parameters draw their ids. The layer tests compare tables of plain numbers with the free
 * functions, so a changed layer has to be changed here by hand too. Masks and single-layer tests
 * have separate tables because they do not agree for the Object group.
 */
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterObjectParameter.h"
#include "data/battle/BattleRecords.h"

namespace Velk {
namespace {

using enum CharacterGroup;
using namespace CharacterGroupExtensions;
using namespace CharacterOpponentUtility;

// Sets one bit per listed layer, so {8, 21, 26} gives 0x04200100. A repeated layer changes nothing
// and an empty list gives 0.
constexpr int32_t Layers(std::initializer_list<int> layers) {
    int32_t mask = 0;
    for (const int layer : layers)
        mask |= 1 << layer;
    return mask;
}

TEST(CharacterParameterTest, OpponentsAreTwoDifferentGroupsNeitherOfThemAnNpc) {
    const CharacterGroup groups[] = {Player, Enemy, Object, Npc};
    // Walks all sixteen ordered pairs, so the relation is checked in both directions and for a
    // group against itself.
    for (const CharacterGroup a : groups)
        for (const CharacterGroup b : groups)
            EXPECT_EQ(IsOpponent(a, b), a != b && a != Npc && b != Npc)
                << static_cast<int>(a) << " and " << static_cast<int>(b);
}

TEST(CharacterParameterTest, EachGroupHasItsLayersAndMasks) {
    struct Case {
        CharacterGroup group;
        int body;
        int hitOnly;
        int attack;
        int32_t own;
        int32_t ownAttack;
        // For Player and Enemy this joins the other side's body, hit-only and attack layers with
        // layer 29, the body of an Object.
        int32_t opponents;
        int32_t opponentAttacks;
    };
    const Case cases[] = {
        {Player, 8, 21, 26, Layers({8, 21, 26}), Layers({26}), Layers({9, 22, 27, 29}), Layers({27})},
        {Enemy, 9, 22, 27, Layers({9, 22, 27}), Layers({27}), Layers({8, 21, 26, 29}), Layers({26})},
        // A battle object's masks are the default layer's alone, though its body has a layer of its own.
        {Object, 29, 0, 0, 1, 1, 1, 1},
        {Npc, 0, 0, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        EXPECT_EQ(ToLayer(c.group), c.body);
        EXPECT_EQ(ToHitOnlyLayer(c.group), c.hitOnly);
        EXPECT_EQ(ToAttackLayer(c.group), c.attack);
        EXPECT_EQ(ToLayerMask(c.group), c.own);
        EXPECT_EQ(ToAttackLayerMask(c.group), c.ownAttack);
        EXPECT_EQ(ToOpponentLayerMask(c.group), c.opponents);
        EXPECT_EQ(ToOpponentAttackLayerMask(c.group), c.opponentAttacks);
    }
}

TEST(CharacterParameterTest, TheLayerTestsAcceptExactlyTheOpponentsLayers) {
    struct Case {
        CharacterGroup group;
        std::vector<int> bodies;
        std::vector<int> attacks;
        std::vector<int> hits;
    };
    // Object accepts the layers of both Player and Enemy here, although its opponent mask above
    // holds only layer 0. For that group a mask cannot replace these calls.
    const Case cases[] = {
        {Player, {9, 29}, {27}, {22}},
        {Enemy, {8, 29}, {26}, {21}},
        {Object, {8, 9}, {26, 27}, {21, 22}},
        {Npc, {}, {}, {}},
    };
    const auto has = [](const std::vector<int>& layers, int layer) {
        return std::find(layers.begin(), layers.end(), layer) != layers.end();
    };
    for (const Case& c : cases)
        for (int layer = 0; layer < 32; ++layer) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.group) << ", layer " << layer);
            EXPECT_EQ(IsOpponentLayer(c.group, layer), has(c.bodies, layer));
            EXPECT_EQ(IsOpponentAttackLayer(c.group, layer), has(c.attacks, layer));
            EXPECT_EQ(IsOpponentHitLayer(c.group, layer), has(c.hits, layer));
        }
}

TEST(CharacterParameterTest, UniqueIdsFollowOneAnotherAndAreNeverDrawnAgain) {
    const auto model = Make<StatusHolderObjectModel>();
    const Ptr<CharacterObjectParameter> first = CharacterObjectParameter::CreateFrom(model);
    const Ptr<CharacterObjectParameter> second = CharacterObjectParameter::CreateFrom(model);
    // Ids are compared with each other and not with fixed numbers, so parameters created earlier
    // in the process do not matter.
    EXPECT_EQ(second->UniqueId, first->UniqueId + 1);
    // A redraw continues the shared sequence: with first at n and second at n + 1, first moves to
    // n + 2 and n is not reused.
    first->UpdateUniqueId();
    EXPECT_EQ(first->UniqueId, second->UniqueId + 1);
    EXPECT_EQ(second->GroupType, Object);
    EXPECT_EQ(second->ObjectParameter.Pin(), second);
    EXPECT_EQ(second->Type(), CharacterParameter::CharacterType::Object);
    EXPECT_FALSE(second->IsOptionMonster());
    EXPECT_EQ(second->NoInArea, -1) << "unranked until the gimmicks rank it";
}

} // namespace
} // namespace Velk
