/*
 * Drives the character registry through GoogleTest cases, building small casts of actors and
 * checking what the manager reports about them. The fixture gives each test its own manager, and
 * its helpers build and register an actor or read an actor's hate rows back as a plain list.
 * Registration order matters throughout, since it decides the order of hate rows and which of
 * several equal candidates wins. Destruction shows only after a frame has run, so tests step one
 * frame before expecting a handle to be empty.
 */
#include "actors/character/CharacterManager.h"
#include "actors/character/Character.h"
#include "actors/character/DummyDead.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/HateModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

struct CharacterManagerTest : testing::Test {
    CharacterManagerTest() { manager = SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>(); }

    Handle<Character> Add(CharacterGroup group) { return Add(Testing::GroupParameter(group)); }

    // Parameter, death state and hate module are all attached before the manager sees the
    // character, because tests read the hate rows as soon as this returns. Attaching hate after
    // registration would leave nothing for the manager to fill.
    Handle<Character> Add(const Ptr<CharacterParameter>& parameter) {
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        character->AttachDead(Make<DummyDead>());
        character->AttachHate(Make<HateModule>(nullptr));
        manager->Add(character);
        return character;
    }

    /// The opponents in the character's hate rows, in the rows' order.
    static std::vector<Handle<Character>> Rows(const Handle<Character>& character) {
        // The order is kept because the tests compare whole vectors, so a right set of opponents
        // in the wrong order still fails.
        std::vector<Handle<Character>> rows;
        for (const std::unique_ptr<HateModule::Param>& row : character->Hate()->TargetableCharacters())
            rows.push_back(row->Chara);
        return rows;
    }

    Handle<CharacterManager> manager;
};

using Characters = std::vector<Handle<Character>>;

TEST_F(CharacterManagerTest, QueriesSkipTheDeadAndAnswerByGroupOrOpponent) {
    const Handle<Character> player = Add(CharacterGroup::Player);
    const Handle<Character> first = Add(CharacterGroup::Enemy);
    const Handle<Character> second = Add(CharacterGroup::Enemy);
    const Handle<Character> townsperson = Add(CharacterGroup::Npc);
    EXPECT_EQ(manager->Find(CharacterGroup::Enemy), first);
    // Death is only a flag on the attached death state here. The character stays registered, so
    // the queries themselves have to pass over it.
    first->GetDead()->SetActive(true);
    EXPECT_EQ(manager->Find(CharacterGroup::Enemy), second) << "the dead are skipped";
    EXPECT_EQ(manager->FindAll(CharacterGroup::Enemy, false, false), (std::vector<Handle<Character>>{second}));
    EXPECT_EQ(manager->FindOpponentAll(CharacterGroup::Enemy, false, false), (std::vector<Handle<Character>>{player}));
    EXPECT_TRUE(manager->FindOpponentAll(CharacterGroup::Npc, false, false).empty()) << "no one is an Npc's opponent";
    second->GetSceneObject()->SetActive(false);
    // One enemy is dead and the other is now inactive, so with the first flag set no enemy is left
    // to return.
    EXPECT_TRUE(manager->FindAll(CharacterGroup::Enemy, true, false).empty());
    EXPECT_TRUE(manager->IsExistSceneObject(*townsperson->GetSceneObject()));
    EXPECT_EQ(player->GetTransform()->Parent(), manager->GetTransform()) << "registered under the manager";
}

TEST_F(CharacterManagerTest, HateIsRegisteredBothWaysBetweenOpponentsInTheOrderOfRegistration) {
    const Handle<Character> player = Add(CharacterGroup::Player);
    const Handle<Character> object = Add(CharacterGroup::Object);
    const Handle<Character> townsperson = Add(CharacterGroup::Npc);
    const Handle<Character> ally = Add(CharacterGroup::Player);
    const Handle<Character> enemy = Add(CharacterGroup::Enemy);
    // The enemy came fifth and takes in the first, second and fourth arrivals; the third, an Npc,
    // is skipped.
    EXPECT_EQ(Rows(enemy), (Characters{player, object, ally})) << "groups interleaved as they came";
    // The object's rows grow after its own registration: the player was there before it, while the
    // ally and the enemy were added to it as they arrived.
    EXPECT_EQ(Rows(object), (Characters{player, ally, enemy}));
    EXPECT_EQ(Rows(player), (Characters{object, enemy}));
    EXPECT_TRUE(Rows(townsperson).empty());

    // With the second argument false the character leaves the registry but is not destroyed, so
    // the rows below depend on registration alone.
    ASSERT_TRUE(manager->Remove(ally, false, false));
    const Handle<Character> second = Add(CharacterGroup::Enemy);
    EXPECT_EQ(Rows(second), (Characters{player, object})) << "a removed character is no one's opponent any more";

    // The group changes on a character that is already registered, without adding it again. The
    // next lookup must therefore use the current group and not the one held at registration.
    townsperson->SetParameter(nullptr, Testing::GroupParameter(CharacterGroup::Enemy), nullptr);
    const Handle<Character> late = Add(CharacterGroup::Player);
    EXPECT_EQ(Rows(late), (Characters{object, townsperson, enemy, second}))
        << "a character whose group changed is found under its new group, in its first place";

    // This enemy already had rows from earlier registrations, so the empty result below covers
    // those as well as the newcomer.
    enemy->GetDead()->SetActive(true);
    const Handle<Character> newcomer = Add(CharacterGroup::Player);
    EXPECT_EQ(Rows(newcomer), (Characters{object, townsperson, second})) << "the dead are no one's opponent";
    EXPECT_TRUE(Rows(enemy).empty()) << "nor do they take anyone in";

    manager->Clear();
    const Handle<Character> alone = Add(CharacterGroup::Enemy);
    EXPECT_TRUE(Rows(alone).empty()) << "a cleared registry files no one";
}

/// A battle object, such as a status holder.
class ObjectParameter final : public CharacterParameter {
public:
    ObjectParameter() { GroupType = CharacterGroup::Object; }
    std::string Name() const override { return "Holder"; }
    CharacterType Type() const override { return CharacterType::Object; }
    // These tests need only the group and type of the object, so it carries no status.
    Ptr<CharacterStatus> CreateStatus(Character&) override { return nullptr; }
};

/// An enemy of that record: enemy 1's AI ignores battle objects, enemy 2's does not.
Ptr<CharacterParameter> EnemyOf(int64_t enemyId) {
    const auto unit = Make<EnemyUnitModel>();
    unit->EnemyId = enemyId;
    return EnemyParameter::CreateFrom(unit);
}

TEST_F(CharacterManagerTest, AnEnemyThatIgnoresBattleObjectsHatesNoneThoughTheyStillHateIt) {
    // The enemy records go in before any enemy is registered, since the rows checked below are
    // settled during registration. Enemy 2 leaves the flag out, which covers the default of not
    // ignoring objects.
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
        R"({"Enemies": [{"EnemyId": 1, "EnemyAi": {"EnemyAiId": 1, "IgnoresStatusHolderObject": true}},
                        {"EnemyId": 2, "EnemyAi": {"EnemyAiId": 2}}]})"));
    // One object is registered before both enemies and another after them, so the rule is checked
    // from both sides: an enemy meeting an object already there, and an object arriving later.
    const Handle<Character> holder = Add(Make<ObjectParameter>());
    const Handle<Character> blind = Add(EnemyOf(1));
    const Handle<Character> player = Add(CharacterGroup::Player);
    const Handle<Character> plain = Add(EnemyOf(2));
    const Handle<Character> late = Add(Make<ObjectParameter>());
    EXPECT_EQ(Rows(blind), (Characters{player})) << "neither the object before it nor the one after";
    EXPECT_EQ(Rows(plain), (Characters{holder, player, late}));
    // The exclusion runs one way: the object still lists the enemy that has no row for it.
    EXPECT_EQ(Rows(holder), (Characters{blind, player, plain}));
    EXPECT_EQ(Rows(late), (Characters{blind, player, plain}));
    EXPECT_EQ(Rows(player), (Characters{holder, blind, plain, late}));
}

TEST_F(CharacterManagerTest, MinimaAndTheHighestHateTakeTheFirstOfEqualsAndSkipTheDead) {
    const Handle<Character> a = Add(CharacterGroup::Enemy);
    const Handle<Character> b = Add(CharacterGroup::Enemy);
    const Handle<Character> c = Add(CharacterGroup::Enemy);
    const Handle<Character> holder = Add(Make<ObjectParameter>());
    const Handle<Character> player = Add(CharacterGroup::Player);
    // Both callbacks capture this map by reference, so assigning new keys changes what they
    // return. A character missing from the map reads as 0.
    std::map<Character*, float> keys;
    const auto key = [&keys](const Handle<Character>& character) { return keys[character.Get()]; };
    const auto hate = [&keys](const Handle<Character>& character) { return static_cast<int>(keys[character.Get()]); };

    // Enemies b and c tie at 5, so the earlier b wins for hate. Among the player's opponents the
    // object's 1 beats a's 3, and among the enemies' opponents the player's 0 beats the object's
    // 1.
    keys = {{a.Get(), 3}, {b.Get(), 5}, {c.Get(), 5}, {holder.Get(), 1}, {player.Get(), 0}};
    EXPECT_EQ(manager->HighestHate(CharacterGroup::Enemy, hate), b) << "the first of the highest";
    EXPECT_EQ(manager->Min(CharacterGroup::Enemy, key), a);
    EXPECT_EQ(manager->MinOpponent(CharacterGroup::Player, key), holder) << "enemies and objects alike";
    EXPECT_EQ(manager->MinOpponent(CharacterGroup::Enemy, key), player);
    EXPECT_FALSE(manager->MinOpponent(CharacterGroup::Npc, key)) << "an Npc has no opponents";

    keys = {{a.Get(), 2}, {b.Get(), 2}, {c.Get(), std::numeric_limits<float>::max()}};
    EXPECT_EQ(manager->Min(CharacterGroup::Enemy, key), a) << "the first of equal minima";
    a->GetDead()->SetActive(true);
    EXPECT_EQ(manager->Min(CharacterGroup::Enemy, key), b) << "the dead are skipped";
    b->GetDead()->SetActive(true);
    // Only c is still alive, and its key equals the largest float, so the search ends with an
    // empty handle.
    EXPECT_FALSE(manager->Min(CharacterGroup::Enemy, key)) << "the largest float does not count";

    // Every key now reads 0. This also keeps c's largest float away from the hate callback, where
    // casting it to int would be undefined.
    keys = {};
    EXPECT_FALSE(manager->HighestHate(CharacterGroup::Enemy, hate)) << "no key above 0";
}

TEST_F(CharacterManagerTest, ASnapshotShowsAgainOnlyWhoWasShownAndIsStillRegistered) {
    const Handle<Character> shown = Add(CharacterGroup::Player);
    const Handle<Character> hidden = Add(CharacterGroup::Enemy);
    const Handle<Character> removed = Add(CharacterGroup::Enemy);
    const Handle<Character> destroyed = Add(CharacterGroup::Enemy);
    hidden->GetSceneObject()->SetActive(false);
    // The inactive character is recorded too, which makes four records; its hidden state is what
    // keeps it hidden later.
    const CharacterActiveStateSnapshot snapshot = manager->TakeActiveStateSnapshot();
    ASSERT_EQ(snapshot.Records().size(), 4u);

    manager->SetActiveAllCharacter(false);
    // Removed without being destroyed, so its scene object can still be inspected below. The next
    // character is destroyed as well, which makes the snapshot face a record whose character is
    // gone.
    ASSERT_TRUE(manager->Remove(removed, false, false));
    ASSERT_TRUE(manager->Remove(destroyed, true, false));
    RunFrames(1);
    snapshot.Apply();
    EXPECT_TRUE(shown->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(hidden->GetSceneObject()->IsActiveSelf()) << "hidden then, hidden now";
    EXPECT_FALSE(removed->GetSceneObject()->IsActiveSelf()) << "no longer registered";
    EXPECT_FALSE(destroyed);
}

TEST_F(CharacterManagerTest, RemovingAndClearingDestroyTheCharacters) {
    const Handle<Character> kept = Add(CharacterGroup::Player);
    const Handle<Character> removed = Add(CharacterGroup::Enemy);
    EXPECT_TRUE(manager->Remove(removed, true, false));
    // No frame has run yet, so the refusal comes from the registry having dropped the character at
    // once, not from its destruction.
    EXPECT_FALSE(manager->Remove(removed, true, false)) << "only once";
    RunFrames(1);
    EXPECT_FALSE(removed);
    EXPECT_EQ(manager->GetCharacterList(), (std::vector<Handle<Character>>{kept}));
    for (int i = 0; i < 5; ++i)
        Add(CharacterGroup::Enemy);
    manager->Clear();
    RunFrames(1);
    EXPECT_TRUE(manager->GetCharacterList().empty());
    // Inactive objects are included in the search, so a character that was merely hidden instead
    // of destroyed would be found.
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include)) << "a map change leaves no actor behind";
}

TEST_F(CharacterManagerTest, PausingStopsEveryCharacterUntilResumed) {
    const Handle<Character> first = Add(CharacterGroup::Player);
    const Handle<Character> second = Add(CharacterGroup::Enemy);
    manager->PauseAllCharacter();
    // Negating the "or" requires both characters to be disabled; one still enabled fails the
    // check.
    EXPECT_FALSE(first->IsEnabled() || second->IsEnabled());
    manager->ResumeAllCharacter();
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
}

// A companion put in place of another on a side of a unit: the old one is announced as removed, then destroyed and
// reset, before the new one is announced; a unit outside the party changes nothing and is not answered.
TEST_F(CharacterManagerTest, AChangedCompanionTakesTheOldOnesPlaceOnItsSide) {
    const auto record = Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "unit", "No": 1})");
    const Handle<Character> player = Add(CharacterGroup::Player);
    const Handle<Character> old = Add(CharacterGroup::Player);
    // The old companion is passed in the left place and the right one starts empty, matching the
    // sides used below.
    const Ptr<PlayerUnit> unit = manager->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, record, player, old, nullptr));
    std::vector<std::string> heard;
    old->onReset.Add(old, [&heard] { heard.emplace_back("old reset"); });
    manager->onRemoveOptionMonster.Add(manager, [&](const Handle<Character>& removed) {
        // Testing the scene object inside the callback proves that listeners hear of the removal
        // while the old companion still exists.
        heard.emplace_back(removed == old && old->GetSceneObject() ? "old removed" : "someone else removed");
    });
    const Handle<Character> fresh = Add(CharacterGroup::Player);
    manager->onCreateOptionMonster.Add(manager, [&](const Handle<Character>& created) {
        heard.emplace_back(created == fresh ? "new created" : "someone else created");
    });
    Handle<Character> answered;
    manager->ChangeOptionMonster(record, fresh, OptionMonsterStandType::Left,
                                 [&answered](Handle<Character> monster) { answered = monster; });
    // All three events and the answer are checked without running a frame, so the whole exchange
    // completes within the call.
    EXPECT_EQ(heard, (std::vector<std::string>{"old removed", "old reset", "new created"}));
    EXPECT_EQ(answered, fresh);
    EXPECT_EQ(unit->OptionMonsterLeft, fresh);
    // The old companion is already unregistered, yet its scene object can still be reached because
    // no frame has run since the change.
    EXPECT_FALSE(manager->IsExistSceneObject(*old->GetSceneObject()));

    manager->RemoveOptionMonster(record, OptionMonsterStandType::Left);
    EXPECT_FALSE(unit->OptionMonsterLeft);
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(fresh) << "removed with its side";

    bool called = false;
    // The record's id belongs to no unit added here, so neither the callback nor the existing
    // unit's empty right side may change.
    manager->ChangeOptionMonster(Record<UserPartyUnitModel>(R"({"UserPartyUnitId": "elsewhere", "No": 2})"),
                                 Add(CharacterGroup::Player), OptionMonsterStandType::Right,
                                 [&called](Handle<Character>) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(unit->OptionMonsterRight);
}

} // namespace
} // namespace Velk
