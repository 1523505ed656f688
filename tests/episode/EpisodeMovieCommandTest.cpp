#include "app/dialogs/CommonDialogScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "assets/raw/RawAssetDownloader.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "episode/commands/MovieCommands.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeFadeController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movie/VideoPlayerObject.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/EpisodeStage.h"
#include "support/game/MainCamera.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Texts.h"

#include <filesystem>

namespace Velk {
namespace {

using namespace Testing;

constexpr const char* MOVIE = "EP_MOVIE_001";

/// What the cameras and the episode's own fade showed as the command after the movie began.
struct AfterTheMovie {
    bool uiCamera = false;
    bool mainCamera = false;
    float fadeAlpha = -1;
    Color fadeColour;
};

/// The movie between the header and a probe, on the episode player's stage over the built content, whose raw files
/// are in the cache.
struct EpisodeMovieCommandTest : testing::Test {
    EpisodeMovieCommandTest() { StartMainCamera()->ChangeFollowCamera(); }

    EpisodeCommands Script() {
        EpisodeCommands commands = EpisodeStage::Script({});
        const auto movie = Make<PlayMovieEpisodeCommand>();
        movie->FileName = MOVIE;
        movie->FileSize = 12.34f;
        commands.push_back(movie);
        const auto probe = EpisodeStage::Probe("after");
        probe->onExecute = {stage.holder, [this](const Ptr<ExecuteParameter>& parameter) {
                                AfterTheMovie seen;
                                seen.uiCamera = UIManager::I()->GetCamera()->IsEnabled();
                                seen.mainCamera = CameraManager::I()->MainCamera()->IsEnabled();
                                const Handle<UIEpisode>& screen = parameter->UI;
                                if (screen && screen->FadeController() && screen->FadeController()->Image()) {
                                    const Handle<RawImage>& fade = screen->FadeController()->Image();
                                    seen.fadeAlpha = fade->IsActiveAndEnabled() ? fade->GetColor().a : 0;
                                    seen.fadeColour = fade->GetColor();
                                }
                                after = seen;
                            }};
        commands.push_back(probe);
        return commands;
    }

    Handle<ResourceManager> assets = StartAssets();
    EpisodeStage stage;
    std::optional<AfterTheMovie> after;
};

TEST_F(EpisodeMovieCommandTest, ACachedMoviePlaysWithoutAQuestionAndLeavesBothCamerasOnOverBlack) {
    ASSERT_TRUE(RawAssetDownloader::IsExistFile(std::string(MOVIE) + PlayMovieEpisodeCommand::MOVIE_EXTENSION));
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), Script());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::FindComponent<VideoPlayerObject>()); }, 30));
    RunSeconds(1);
    EXPECT_FALSE(TopScreen().Is<CommonDialogScene>()) << "no question for a movie in the cache";
    EXPECT_FALSE(UIManager::I()->GetCamera()->IsEnabled()) << "the UI is hidden while it plays";
    EXPECT_FALSE(CameraManager::I()->MainCamera()->IsEnabled()) << "and so is the stage";
    EXPECT_FALSE(after) << "the episode waits for the movie";

    ASSERT_TRUE(RunUntil([&] { return after.has_value(); }, 20));
    EXPECT_FALSE(World::FindComponent<VideoPlayerObject>());
    EXPECT_TRUE(after->uiCamera);
    EXPECT_TRUE(after->mainCamera);
    EXPECT_FLOAT_EQ(after->fadeAlpha, 1) << "the screen is faded out";
    EXPECT_EQ(after->fadeColour.WithAlpha(1), Color(0, 0, 0, 1)) << "to black";
    EXPECT_TRUE(RunUntil([&] { return !playing.IsRunning(); }, 10)) << "the episode ends";
}

/// The question of a movie that is not in the cache, in the player's language: how it begins and a part of it.
struct DownloadQuestion {
    Multilingual::Language language;
    const char* start;
    const char* part;
};

struct EpisodeMovieQuestionTest : EpisodeMovieCommandTest, testing::WithParamInterface<DownloadQuestion> {};

TEST_P(EpisodeMovieQuestionTest, AMovieNotInTheCacheIsAskedForAndDecliningGoesOnWithoutIt) {
    LoadTexts(GetParam().language);
    const std::string raw = std::string(MOVIE) + PlayMovieEpisodeCommand::MOVIE_EXTENSION;
    const auto movie = Make<PlayMovieEpisodeCommand>();
    movie->FileName = MOVIE;
    movie->FileSize = 0.5f;
    EpisodeCommands commands = EpisodeStage::Script({});
    commands.push_back(movie);
    commands.push_back(EpisodeStage::Probe("after"));
    // Taken out of the cache once the episode has loaded it, so that the question comes when its turn comes.
    const auto header = EpisodeStage::Probe("gone");
    header->onExecute = {stage.holder, [raw](const Ptr<ExecuteParameter>&) {
                             std::filesystem::remove(RawAssetDownloader::GetFileOutputPath(raw));
                         }};
    commands.insert(commands.begin() + 1, header);
    const RoutineHandle playing = stage.Play(EpisodeStage::Request(), commands);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindUIText(GetParam().part)); }, 30));
    EXPECT_TRUE(TopScreen().Is<CommonDialogScene>());
    const Handle<Text> question = FindUIText(GetParam().part);
    EXPECT_TRUE(question->GetText().starts_with(GetParam().start)) << question->GetText();
    EXPECT_FALSE(World::FindComponent<VideoPlayerObject>());
    ASSERT_TRUE(RunUntil([] { return IsReachable(FindUI("Buttons/Cancel")); }));
    Tap(FindUI("Buttons/Cancel"));
    ASSERT_TRUE(RunUntil([] { return std::ranges::count(ProbeEpisodeCommand::Log(), "execute after") == 1; }, 10));
    EXPECT_FALSE(World::FindComponent<VideoPlayerObject>()) << "nothing played";
    EXPECT_TRUE(RunUntil([&] { return !playing.IsRunning(); }, 10)) << "the episode ends";
}

INSTANTIATE_TEST_SUITE_P(, EpisodeMovieQuestionTest,
                         testing::Values(DownloadQuestion{Multilingual::Language::English,
                                                          "Download .5MB of movie data.", "*Wi-Fi recommended"},
                                         DownloadQuestion{Multilingual::Language::Japanese, ".5MBの動画データ",
                                                          "MBの動画データをダウンロードします。"}),
                         [](const testing::TestParamInfo<DownloadQuestion>& info) {
                             return info.param.language == Multilingual::Language::English ? "English" : "Japanese";
                         });

} // namespace
} // namespace Velk
