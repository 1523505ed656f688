#include "actors/assembly/CharacterBuilder.h"
#include "actors/assembly/CharacterCreate.h"
#include "actors/assembly/CharacterResource.h"
#include "actors/character/Character.h"
#include "actors/character/DummyDead.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

/// An asset that completes once it is let through, at once when it is ready from the start.
class GateAsset : public Object, public ICharacterAssetBase {
public:
    explicit GateAsset(bool ready = false) : m_Ready(ready) {}

    void Open() { m_Ready = true; }
    bool Completed() const override { return m_Completed; }
    Routine Execute() override {
        while (!m_Ready)
            co_await NextFrame();
        m_Completed = true;
    }
    void Dispose() override { ++disposals; }

    int disposals = 0;

private:
    bool m_Ready;
    bool m_Completed = false;
};

/// Another kind of asset, to be found by kind among gates.
class OtherAsset final : public GateAsset {
public:
    OtherAsset() : GateAsset(true) {}
};

/// Makes a bare, inactive character and counts how often it was asked to.
class CountingCreate final : public CharacterCreate {
public:
    Handle<Character> Create() override {
        ++creations;
        const Handle<SceneObject> object = SceneObject::Create("Built");
        object->SetActive(false);
        const Handle<Character> character = object->AddComponent<Character>();
        character->InitFields();
        AttachPlaceholderDead(*character);
        return character;
    }

    int creations = 0;
};

/// Notes its name, and whether the character already keeps its assets when it runs.
class NotingSetup final : public Object, public ICharacterSetup {
public:
    NotingSetup(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : m_Name(std::move(name)), m_Journal(std::move(journal)) {}
    void Process(const Handle<Character>& character) override {
        m_Journal->push_back(m_Name + (character->Resource() ? "+resource" : ""));
    }

private:
    std::string m_Name;
    std::shared_ptr<std::vector<std::string>> m_Journal;
};

/// Attaches the death module first, as the module set-up of a kind does, noting whether one was there before.
class DeathSetup final : public Object, public ICharacterSetup {
public:
    void Process(const Handle<Character>& character) override {
        hadDead = static_cast<bool>(character->GetDead());
        character->AttachDead(dead);
    }
    bool AttachesDeadModuleFirst() const override { return true; }

    Ptr<DummyDead> dead = Make<DummyDead>();
    bool hadDead = true;
};

/// The component whose routines run the builds.
class BuildHost final : public Component {};

VELK_REGISTER(BuildHost) {}

struct CharacterBuilderTest : testing::Test {
    CharacterBuilderTest() { builder->SetCreate(create); }

    std::size_t Characters() const { return World::FindComponents<Character>(Inactive::Include).size(); }

    Handle<SceneObject> host = SceneObject::Create("Host");
    Handle<Component> hostComponent = host->AddComponent<BuildHost>();
    Ptr<CharacterBuilder> builder = Make<CharacterBuilder>();
    Ptr<CountingCreate> create = Make<CountingCreate>();
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(CharacterBuilderTest, AssetsReadyAtOnceCompleteInsideBuildWithTheSetupsInOrder) {
    builder->Add(Make<GateAsset>(true));
    builder->Add(Make<GateAsset>(true));
    builder->Add(Make<NotingSetup>("first", journal));
    builder->AddSetup(Make<NotingSetup>("second", journal));

    const auto loading = builder->Build(hostComponent);
    ASSERT_TRUE(loading->Completed()) << "no asset needed a frame";
    ASSERT_TRUE(loading->Succeeded()) << loading->GetError().Message();
    Handle<Character> heard;
    loading->AddSucceeded({host, [&](const Handle<Character>& character) { heard = character; }});
    EXPECT_TRUE(heard) << "an observer added afterwards hears at once";
    EXPECT_EQ(heard, loading->GetValue());
    EXPECT_EQ(*journal, (std::vector<std::string>{"first+resource", "second+resource"}));
    EXPECT_FALSE(heard->GetSceneObject()->IsActiveSelf());
}

// The creation step attaches a placeholder death module, unless a set-up brings the real one before anything reads it.
TEST_F(CharacterBuilderTest, TheCreationStepLeavesTheDeathModuleToASetupThatBringsItFirst) {
    builder->Add(Make<NotingSetup>("plain", journal));
    const auto plain = builder->Build(hostComponent);
    ASSERT_TRUE(plain->Succeeded()) << plain->GetError().Message();
    EXPECT_TRUE(plain->GetValue()->GetDead().As<DummyDead>());

    const auto other = Make<CharacterBuilder>();
    other->SetCreate(Make<CountingCreate>());
    other->Add(Make<NotingSetup>("before", journal));
    const auto death = Make<DeathSetup>();
    other->Add(death);
    const auto brought = other->Build(hostComponent);
    ASSERT_TRUE(brought->Succeeded()) << brought->GetError().Message();
    EXPECT_FALSE(death->hadDead);
    EXPECT_EQ(brought->GetValue()->GetDead(), death->dead);
    const auto& modules = brought->GetValue()->Modules();
    EXPECT_EQ(std::count(modules.begin(), modules.end(), death->dead.As<CharacterModule>()), 1);
}

TEST_F(CharacterBuilderTest, TheFirstAssetOfAKindIsFound) {
    const auto gate = Make<GateAsset>();
    const auto first = Make<OtherAsset>();
    const auto second = Make<OtherAsset>();
    builder->Add(gate);
    builder->Add(first);
    builder->Add(second);
    EXPECT_EQ(builder->FindAsset<OtherAsset>(), first);
    EXPECT_EQ(builder->FindAsset<GateAsset>(), gate) << "a base kind finds the first that is one";
    Ptr<OtherAsset> found;
    EXPECT_TRUE(builder->TryGetAsset(found));
    EXPECT_EQ(found, first);
    EXPECT_FALSE(Make<CharacterBuilder>()->TryGetAsset(found));
    EXPECT_FALSE(found);
}

// The cancel and the last asset's completion fall in one frame: the build still creates nothing and reports nothing.
TEST_F(CharacterBuilderTest, ACancelInTheFrameTheLastAssetCompletesCreatesNothing) {
    const auto early = Make<GateAsset>(true);
    const auto late = Make<GateAsset>();
    builder->Add(early);
    builder->Add(late);
    builder->Add(Make<NotingSetup>("setup", journal));
    const auto loading = builder->Build(hostComponent);
    bool heard = false;
    loading->AddCompleted({host, [&](const Handle<Character>&, const Error&) { heard = true; }});
    RunFrames(2);
    ASSERT_FALSE(loading->Completed());

    late->Open();
    loading->Cancel();
    RunFrames(3);
    EXPECT_TRUE(loading->Canceled());
    EXPECT_FALSE(loading->Completed());
    EXPECT_FALSE(heard);
    EXPECT_EQ(create->creations, 0);
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(Characters(), 0U);
    EXPECT_EQ(early->disposals, 1);
    EXPECT_EQ(late->disposals, 1);
}

// Releasing twice, by a second cancel or by the character's own resource after a cancel, releases nothing more.
TEST_F(CharacterBuilderTest, ASecondReleaseOfTheAssetsDoesNothing) {
    const auto asset = Make<GateAsset>(true);
    builder->Add(asset);
    const auto loading = builder->Build(hostComponent);
    ASSERT_TRUE(loading->Succeeded());
    const Ptr<CharacterResource> resource = loading->GetValue()->Resource();
    ASSERT_TRUE(resource);

    resource->Dispose();
    resource->Dispose();
    EXPECT_EQ(asset->disposals, 1);
}

// Nobody can take a character whose handle was dropped: the build creates none and releases what it loaded.
TEST_F(CharacterBuilderTest, ABuildWhoseHandleWasDroppedCreatesNothingAndReleasesItsAssets) {
    const auto asset = Make<GateAsset>();
    builder->Add(asset);
    builder->Build(hostComponent);
    RunFrames(1);
    asset->Open();
    RunFrames(2);
    EXPECT_EQ(create->creations, 0);
    EXPECT_EQ(Characters(), 0U);
    EXPECT_EQ(asset->disposals, 1);
}

} // namespace
} // namespace Velk
