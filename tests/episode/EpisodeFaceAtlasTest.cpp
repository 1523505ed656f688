#include "actors/appearance/RendererSetting.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "app/shell/GameManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterEnums.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "episode/Episode.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastEntryCommands.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "presentation/facial/FacialData.h"
#include "presentation/graphics/GraphicsManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/EpisodeStage.h"
#include "support/services/Assets.h"

namespace Velk {
namespace {

using ExecuteParameter = EpisodeCommandBase::ExecuteParameter;

constexpr int32_t RIDER = 1;
constexpr int32_t FERRYMAN = 2;
constexpr int32_t UNIQUE = 1;

/// Two humans of the sample content entered on an episode at graphics quality High: the rider, of model 1, whose
/// entry asks for the extra face atlas that the sample has for that model in high resolution, and the ferryman, whose
/// entry does not.
struct EpisodeFaceAtlasTest : testing::Test {
    EpisodeFaceAtlasTest() {
        Clock::UseVirtualTime(1.0 / 30);
        graphics = Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"));
        resource = EpisodeStage::Resources();
        episode = EpisodeStage::HeaderOnly("4_900_001_001", resource);
        execute = Make<ExecuteParameter>(episode, nullptr, nullptr, false);
        rider = Entry(RIDER, 1, true);
        ferryman = Entry(FERRYMAN, 901, false);
        for (const Ptr<EnterAvaterPresetEpisodeCommand>& entry : {rider, ferryman})
            Finish(resource->LayoutHelper()->StartRoutine(entry->Load(resource)));
        Finish(resource->LayoutHelper()->StartRoutine(resource->InstantiateReservedCharacters()));
    }

    static Ptr<EnterAvaterPresetEpisodeCommand> Entry(int32_t id, int32_t model, bool preloadAtlas) {
        const auto entry = Make<EnterAvaterPresetEpisodeCommand>();
        entry->CharaId = id;
        entry->UniqueCharacterId = UNIQUE;
        entry->HModelId = model;
        entry->HBodyShape = CharacterBodyShape::Middle;
        entry->HPersonal = 3;
        entry->PreloadExtraFaceAtlas = preloadAtlas;
        return entry;
    }

    static void Finish(const RoutineHandle& routine) {
        EXPECT_TRUE(Testing::RunUntil([&] { return !routine.IsRunning(); }));
    }

    Ptr<RendererSetting> FaceOf(int32_t id) const {
        const Handle<Character> member = resource->GetCharacter(id, false, UNIQUE);
        return member && member->GetCharacterRenderer() ? member->GetCharacterRenderer()->MainSetting() : nullptr;
    }

    Handle<ResourceManager> assets = Testing::StartAssets();
    EpisodeStage stage;
    Handle<SceneObject> graphics;
    Ptr<EpisodeResource> resource;
    Ptr<Episode> episode;
    Ptr<ExecuteParameter> execute;
    Ptr<EnterAvaterPresetEpisodeCommand> rider;
    Ptr<EnterAvaterPresetEpisodeCommand> ferryman;
};

// The entry's load step waits for the atlas beside the talk set, and its execute step, or its completion when the
// episode is skipped, puts the atlas on the member's face; an entry that does not ask for it loads and puts none.
TEST_F(EpisodeFaceAtlasTest, AnEntryThatAsksForTheExtraAtlasLoadsItAndPutsItOnTheFace) {
    ASSERT_TRUE(GraphicsManager::IsValid() && GraphicsManager::I()->CurrentQuality() == VelkQuality::High);
    ASSERT_TRUE(EpisodeResource::ShouldLoadHighResolutionFaceAtlas());
    const Ptr<CharacterFaceAtlas> atlas = resource->GetFaceAtlas(RIDER);
    ASSERT_TRUE(atlas) << "loaded in the load step, under the character id";
    EXPECT_EQ(atlas->Albedos.size(), 3u) << "the sample's high-resolution atlas of model 1";
    EXPECT_FALSE(resource->GetFaceAtlas(FERRYMAN));
    EXPECT_FALSE(resource->GetFaceAtlas(1001)) << "the key is the character id, not the model id";

    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "completed" : "executed");
        ASSERT_TRUE(FaceOf(RIDER) && FaceOf(FERRYMAN));
        FaceOf(RIDER)->SetFaceAtlas(nullptr, false);
        for (const Ptr<EnterAvaterPresetEpisodeCommand>& entry : {rider, ferryman}) {
            if (skipped)
                entry->Complete(execute);
            else
                Finish(resource->LayoutHelper()->StartRoutine(entry->Execute(execute)));
        }
        EXPECT_EQ(FaceOf(RIDER)->FaceAtlas(), atlas);
        EXPECT_TRUE(FaceOf(RIDER)->IsHighResFace());
        EXPECT_FALSE(FaceOf(FERRYMAN)->FaceAtlas());
    }

    resource->ReleaseAllAsset();
    EXPECT_FALSE(resource->GetFaceAtlas(RIDER)) << "released with the episode";
}

// This edition is the phone's: only the highest graphics quality takes the high-resolution atlas.
TEST_F(EpisodeFaceAtlasTest, OnlyTheHighestQualityTakesTheHighResolutionAtlas) {
    ASSERT_FALSE(GameManager::IsStandaloneWin());
    const std::pair<VelkQuality, bool> cases[] = {
        {VelkQuality::Low, false}, {VelkQuality::Middle, false}, {VelkQuality::High, true}};
    for (const auto& [quality, high] : cases) {
        GraphicsManager::I()->UpdateSetting(quality);
        EXPECT_EQ(EpisodeResource::ShouldLoadHighResolutionFaceAtlas(), high) << static_cast<int>(quality);
    }
}

// A model whose atlas the content lacks: the load ends all the same, and the lookup gives none.
TEST_F(EpisodeFaceAtlasTest, AnAtlasThatIsNotThereEndsTheLoadWithoutOne) {
    bool completed = false;
    Testing::AllowErrors();
    Finish(resource->LoadOutgameHumanHighResFaceAtlas(4, 7, [&] { completed = true; }));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(resource->GetFaceAtlas(7));
}

} // namespace
} // namespace Velk
