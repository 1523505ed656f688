#include "ingame/map/TownPerformances.h"

#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/map/town/TownPerformanceSettings.h"
#include "support/engine/Frames.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(TownPerformanceTest, ClipsAreNamedByGenderMountTypeAndBodyShape) {
    struct Case {
        Gender gender;
        MountType mountType;
        CharacterBodyShape bodyShape;
        const char* rider;
        const char* mount;
        const char* camera;
    };
    const std::vector<Case> cases = {
        {Gender::Male, MountType::Strike, CharacterBodyShape::Middle, "pm_01_00", "mm_01", "cam_01_middle"},
        {Gender::Female, MountType::Power, CharacterBodyShape::Big, "pf_02_01", "mm_02", "cam_02_big"},
        {Gender::Other, MountType::RapidMagic, CharacterBodyShape::Small, "pf_05_02", "mm_05", "cam_05_small"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TownPerformanceClips::RiderClipName(c.gender, c.mountType, c.bodyShape), c.rider);
        EXPECT_EQ(TownPerformanceClips::MountClipName(c.mountType), c.mount);
        EXPECT_EQ(TownPerformanceClips::CameraClipName(c.mountType, c.bodyShape), c.camera);
    }
}

TEST(TownPerformanceTest, OnlyTheFirstFourMountTypesHaveTheirOwnSounds) {
    struct Case {
        MountType mountType;
        std::optional<int32_t> dismount;
        std::optional<int32_t> mounting;
    };
    const std::vector<Case> cases = {
        {MountType::None, std::nullopt, std::nullopt}, {MountType::Strike, 9040003, 9040004},
        {MountType::Power, 9040005, 9040006},          {MountType::Wide, 9040007, 9040008},
        {MountType::HeavyMagic, 9040009, 9040010},     {MountType::RapidMagic, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TownPerformanceClips::ArrivalSeId(c.mountType), c.dismount);
        EXPECT_EQ(TownPerformanceClips::DepartureSeId(c.mountType), c.mounting);
    }
    SoundStage stage;
    stage.AddEffect(9040004, 1);
    EXPECT_TRUE(TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(MountType::Strike)));
    EXPECT_FALSE(TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(MountType::RapidMagic)));
}

TEST(TownPerformanceTest, TheSettingsComeFromTheResources) {
    ASSERT_TRUE(Resources::Load<TownDepartureSettingData>(TownDepartureSettingData::PATH));
    ASSERT_TRUE(Resources::Load<TownArrivalSettingData>(TownArrivalSettingData::PATH));
    const Ptr<TownDepartureSettingData> departure = TownDepartureSettingData::Load();
    EXPECT_FLOAT_EQ(departure->EnableSkipTime(), 1);
    EXPECT_FLOAT_EQ(departure->FadeStartTime(), -0.5f);
    const Ptr<TownArrivalSettingData> arrival = TownArrivalSettingData::Load();
    EXPECT_FLOAT_EQ(arrival->CameraBlendTime(), 0.5f);
    EXPECT_FLOAT_EQ(arrival->Home().m_SkipFadeTime, 0.5f);
    EXPECT_FLOAT_EQ(arrival->Home().m_RideOffFadeOutAt, -1);
}

TEST(TownPerformanceTest, TheDepartureFadesOutBeforeTheShorterCharacterClipEnds) {
    Clock::UseVirtualTime(1.0 / 60);
    bool requested = false;
    const double start = Clock::Time();
    double at = 0;
    const float shorter = std::min(3.0f, 2.5f);
    const RoutineHandle waiting = SceneObject::Create("Host")->GetTransform()->StartRoutine(
        TownDeparturePerformance::PlayAnimationRoutine(TownDepartureSettingData::Load(), nullptr, shorter, [&] {
            requested = true;
            at = Clock::Time();
        }));
    ASSERT_TRUE(RunUntil([&] { return requested; }, 5));
    EXPECT_NEAR(at - start, 2.0, 1.0 / 60 + 1e-6) << "half a second before the 2.5 s clip ends";
}

} // namespace
} // namespace Velk
