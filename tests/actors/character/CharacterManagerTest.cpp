#include "actors/character/CharacterManager.h"
#include "actors/character/Character.h"
#include "actors/character/DummyDead.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// A parameter of a chosen group, as the builder's set-ups would give.
class GroupParameter final : public CharacterParameter {
public:
    explicit GroupParameter(CharacterGroup group) { GroupType = group; }
    std::string Name() const override { return "Sample"; }
    CharacterType Type() const override { return CharacterType::Enemy; }
    Ptr<CharacterStatus> CreateStatus(Character&) override { return nullptr; }
};

struct CharacterManagerTest : testing::Test {
    CharacterManagerTest() { manager = SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>(); }

    Handle<Character> Add(CharacterGroup group) {
        const Handle<Character> character = SceneObject::Create("Actor")->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(nullptr, Make<GroupParameter>(group), nullptr);
        character->AttachDead(Make<DummyDead>());
        manager->Add(character);
        return character;
    }

    Handle<CharacterManager> manager;
};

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
