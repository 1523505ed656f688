#include "outgame/quests/ranking/RankingQuestMenuFlow.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "presentation/sound/library/music/MusicPlayer.h"
#include "support/engine/Frames.h"
#include "support/game/SoundStage.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

constexpr float FIELD_LEVEL = 0.125f;
constexpr float MENU_LEVEL = 0.5f;
constexpr int32_t FIELD_MUSIC = 1;

// A ranking screen opened over the home field puts the menus' music on over whatever plays; closed, it takes that
// music off again, so what played before comes back. A quest entered from it leaves the music to the quest.
struct RankingQuestMenuFlowSound : testing::Test, SoundStage {
    RankingQuestMenuFlowSound() {
        AddMusic(FIELD_MUSIC, FIELD_LEVEL);
        AddMusic(RankingQuestTopScene::MENU_MUSIC_ID, MENU_LEVEL);
        SoundManager::PlayMusic(FIELD_MUSIC);
        EXPECT_EQ(Playing(), std::vector<int32_t>{FIELD_MUSIC});
    }

    /// The music that sounds once the blends have settled.
    std::vector<int32_t> Playing() const {
        RunSecondsWithLoads(2);
        std::vector<int32_t> playing;
        for (const Handle<Sound::MusicPlayer>& player : Manager->GetComponentsInChildren<Sound::MusicPlayer>())
            if (player->IsPlaying() && !player->IsPausing)
                playing.push_back(player->BgmId);
        return playing;
    }
};

TEST_F(RankingQuestMenuFlowSound, ClosingTakesTheMenuMusicOffAndDepartingLeavesItOn) {
    for (const bool departed : {false, true}) {
        RankingQuestMenuFlow flow;
        flow.EnterSound(true);
        EXPECT_EQ(Playing(), std::vector<int32_t>{RankingQuestTopScene::MENU_MUSIC_ID}) << departed;
        flow.LeaveSound(departed, true);
        EXPECT_EQ(Playing(), std::vector<int32_t>{departed ? RankingQuestTopScene::MENU_MUSIC_ID : FIELD_MUSIC})
            << departed;
        if (departed)
            SoundManager::ExitMusic();
    }
}

TEST_F(RankingQuestMenuFlowSound, AScreenNotOpenedFromTheFieldLeavesTheMusicAlone) {
    RankingQuestMenuFlow flow;
    flow.EnterSound(false);
    EXPECT_EQ(Playing(), std::vector<int32_t>{FIELD_MUSIC});
    flow.LeaveSound(false, false);
    EXPECT_EQ(Playing(), std::vector<int32_t>{FIELD_MUSIC});
}

} // namespace
} // namespace Velk
