#include "actors/character/CharacterManager.h"
#include "actors/character/Character.h"
#include "actors/character/DummyDead.h"
#include "actors/hate/HateModule.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

struct CharacterManagerTest : testing::Test {
    CharacterManagerTest() { manager = SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>(); }

    Handle<Character> Add(CharacterGroup group) {
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, Testing::GroupParameter(group), nullptr);
        character->AttachDead(Make<DummyDead>());
        character->AttachHate(Make<HateModule>(nullptr));
        manager->Add(character);
        return character;
    }

    /// The opponents in the character's hate rows, in the rows' order.
    static std::vector<Handle<Character>> Rows(const Handle<Character>& character) {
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
    first->GetDead()->SetActive(true);
    EXPECT_EQ(manager->Find(CharacterGroup::Enemy), second) << "the dead are skipped";
    EXPECT_EQ(manager->FindAll(CharacterGroup::Enemy, false, false), (std::vector<Handle<Character>>{second}));
    EXPECT_EQ(manager->FindOpponentAll(CharacterGroup::Enemy, false, false), (std::vector<Handle<Character>>{player}));
    EXPECT_TRUE(manager->FindOpponentAll(CharacterGroup::Npc, false, false).empty()) << "no one is an Npc's opponent";
    second->GetSceneObject()->SetActive(false);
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
    EXPECT_EQ(Rows(enemy), (Characters{player, object, ally})) << "groups interleaved as they came";
    EXPECT_EQ(Rows(object), (Characters{player, ally, enemy}));
    EXPECT_EQ(Rows(player), (Characters{object, enemy}));
    EXPECT_TRUE(Rows(townsperson).empty());

    ASSERT_TRUE(manager->Remove(ally, false, false));
    const Handle<Character> second = Add(CharacterGroup::Enemy);
    EXPECT_EQ(Rows(second), (Characters{player, object})) << "a removed character is no one's opponent any more";

    townsperson->SetParameter(nullptr, Testing::GroupParameter(CharacterGroup::Enemy), nullptr);
    const Handle<Character> late = Add(CharacterGroup::Player);
    EXPECT_EQ(Rows(late), (Characters{object, townsperson, enemy, second}))
        << "a character whose group changed is found under its new group, in its first place";

    manager->Clear();
    const Handle<Character> alone = Add(CharacterGroup::Enemy);
    EXPECT_TRUE(Rows(alone).empty()) << "a cleared registry files no one";
}

TEST_F(CharacterManagerTest, RemovingAndClearingDestroyTheCharacters) {
    const Handle<Character> kept = Add(CharacterGroup::Player);
    const Handle<Character> removed = Add(CharacterGroup::Enemy);
    EXPECT_TRUE(manager->Remove(removed, true, false));
    EXPECT_FALSE(manager->Remove(removed, true, false)) << "only once";
    RunFrames(1);
    EXPECT_FALSE(removed);
    EXPECT_EQ(manager->GetCharacterList(), (std::vector<Handle<Character>>{kept}));
    for (int i = 0; i < 5; ++i)
        Add(CharacterGroup::Enemy);
    manager->Clear();
    RunFrames(1);
    EXPECT_TRUE(manager->GetCharacterList().empty());
    EXPECT_FALSE(World::FindComponent<Character>(Inactive::Include)) << "a map change leaves no actor behind";
}

TEST_F(CharacterManagerTest, PausingStopsEveryCharacterUntilResumed) {
    const Handle<Character> first = Add(CharacterGroup::Player);
    const Handle<Character> second = Add(CharacterGroup::Enemy);
    manager->PauseAllCharacter();
    EXPECT_FALSE(first->IsEnabled() || second->IsEnabled());
    manager->ResumeAllCharacter();
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
}

} // namespace
} // namespace Velk
