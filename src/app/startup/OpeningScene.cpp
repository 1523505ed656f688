/*
 * Fetches the assets a start-up needs, with an opening movie during a large download for a player
 * without a name, then hands over to the in-game scene. The download routine gathers asset paths
 * in a shared PathList, measures them, and holds the download back until the movie, if one plays,
 * has been touched or has already gone. The movie pointer sits at namespace scope and the movie's
 * finish callback clears it, so code that waits must expect it to become null. Once bundles and
 * effects are ready, the completion callback starts the routine that picks a dungeon or home map.
 */
#include "app/startup/OpeningScene.h"

#include "app/shell/GameManager.h"
#include "app/startup/StartupScene.h"
#include "app/systemui/UIManager.h"
#include "assets/predownload/AssetBatchDownloadList.h"
#include "assets/predownload/PreDownloadList.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/ProcessReset.h"
#include "framework/futures/Future.h"
#include "framework/scene/GameSceneManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "presentation/effects/CommonPreDownloads.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectNameDefine.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/movie/OpeningMovie.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

// A power of two, so the product is exact: 10485760 bytes give 10.0, which is not above the limit
// of 10, and 12582912 bytes give 12.0.
constexpr double BYTES_TO_MEGABYTES = 1.0 / (1 << 20);

/// What the routines of one download gather. The movie's touch, which may come after the routine, sets the flag.
struct PathList final : Object {
    std::vector<AssetPath::AssetPathData> paths;
    bool isStartDownload = true;
};

/// Adds the list's paths and starts fetching its raw files quietly; a list that does not load is left out.
Routine AddPreDownloadList(std::string group, std::string name, Ptr<PathList> paths, bool isBackground) {
    const auto loading = ResourceManager::I()->TryLoad<PreDownloadList>(AssetPath::PreDownload::NameData(group, name));
    co_await WaitUntil([loading] { return loading->Completed(); });
    const Ptr<PreDownloadList> list = loading->Succeeded() ? loading->GetValue() : nullptr;
    if (!list) {
        co_return;
    }
    // A background list downloads itself and leaves `paths` alone, so it adds nothing to the size
    // that decides about the movie.
    if (isBackground) {
        list->BackgroundPreDownload();
    } else {
        paths->paths.insert(paths->paths.end(), list->GetPaths().begin(), list->GetPaths().end());
    }
    list->PreRawDownload(false);
}

/// Outlives the scene until the movie has finished.
Ptr<OpeningMovie> m_MoviePlayer;

const ProcessReset reset([] { m_MoviePlayer = nullptr; });

} // namespace

VELK_REGISTER(OpeningScene) {}

const Ptr<OpeningMovie>& OpeningScene::MoviePlayer() {
    return m_MoviePlayer;
}

Routine OpeningScene::OnCreateSceneImpl() {
    OpenUI("UIDownload", false)->AttachTransition(nullptr);
    co_return;
}

void OpeningScene::OnCompleteCreateScene() {
    StartRoutine(StartDownload({this, &OpeningScene::NextScene}));
}

Routine OpeningScene::StartDownload(Action<> onComplete) {
    // Read once, before the first wait, so that one answer decides the lists and the movie even if
    // the attributes change meanwhile.
    const bool needsName = StartupScene::IsNeedUserNameInput();
    const auto paths = Make<PathList>();
    if (needsName) {
        co_await AddPreDownloadList("tutorial", "startupimmediateassets", paths, false);
    }
    co_await AddPreDownloadList("gacha", "startupassets", paths, false);

    AssetBatchDownloadList common;
    AssetBatchDownloadListExtensions::Shader(common);
    AssetBatchDownloadListExtensions::CommonEffect(common);
    AssetBatchDownloadListExtensions::PreDownloadSe(common);
    paths->paths.insert(paths->paths.end(), common.AssetPaths().begin(), common.AssetPaths().end());

    // Without this, a movie left from an earlier run would be picked up below by a run that plays
    // none.
    m_MoviePlayer = nullptr;
    const double megabytes =
        static_cast<double>(ResourceManager::I()->GetDownloadSize(paths->paths)) * BYTES_TO_MEGABYTES;
    if (megabytes > MOVIE_DOWNLOAD_MEGABYTES && needsName) {
        paths->isStartDownload = false;
        m_MoviePlayer = Make<OpeningMovie>();
        m_MoviePlayer->Setup(ResourceManager::I(), {}, [] { m_MoviePlayer = nullptr; });
        m_MoviePlayer->Play();
        // The null test comes first because the finish callback may have cleared the pointer.
        // Pausing waits for a counted frame, and after that the touch releases the download.
        co_await WaitUntil(
            [] { return !m_MoviePlayer || (m_MoviePlayer->IsPlaying() && m_MoviePlayer->GetFrameCount() > 0); });
        if (m_MoviePlayer) {
            m_MoviePlayer->Pause();
            m_MoviePlayer->SetScreenEvent([paths] { paths->isStartDownload = true; });
        } else {
            paths->isStartDownload = true;
        }
    }
    co_await WaitUntil([paths] { return paths->isStartDownload; });

    // The finish callback can clear the shared pointer during the download; this copy still lets
    // the movie be resumed and its loop ended.
    const Ptr<OpeningMovie> movie = m_MoviePlayer;
    Action<> resumeMovie;
    if (movie) {
        resumeMovie = [movie] { movie->Resume(); };
    }
    co_await ResourceManager::I()->PreDownload(paths->paths, Priority::Normal, true, resumeMovie, true);
    if (movie) {
        movie->LoopEnd();
    }

    // The loads are started first and awaited afterwards, so they overlap and the order of the
    // waits below does not matter. No wait follows for the sounds.
    auto shaders = GraphicsManager::I()->LoadShaderBundle();
    auto commonGraphics = GraphicsManager::I()->LoadCommonBundle();
    const RoutineHandle effects = EffectManager::I()->LoadEffect(EffectNameDefine::UseCommonEffectNameList());
    SoundManager::I()->PreloadCommonSE();
    if (needsName) {
        co_await AddPreDownloadList("tutorial", "startupbackgroundassets", paths, true);
    }
    co_await WaitWhile([effects] { return effects.IsRunning(); });
    co_await WaitUntil([commonGraphics] { return commonGraphics->Completed(); });
    co_await WaitUntil([shaders] { return shaders->Completed(); });
    onComplete();
}

void OpeningScene::NextScene() {
    StartRoutine(NextSceneRoutine());
}

Routine OpeningScene::NextSceneRoutine() {
    if (GameManager::I()->IsInvalidAuthToken()) {
        GameManager::AccountResetWithConfirm();
        co_return;
    }
    // Holds the routine until the loading display reports back; the in-game scene is dispatched
    // only after that.
    const auto shown = Make<Future<>>();
    UIManager::I()->ShowLoading([shown] { shown->Success(); });
    co_await shown;
    if (!GameManager::I()->IsAuthenticated()) {
        co_return;
    }
    Ptr<MapTransitionInfo> transition = StartupScene::DungeonInAttributes();
    if (!transition) {
        transition = MapTransitionInfo::CreateHome(HomeSceneStartType::Normal);
    }
    Manager()->Dispatch(RootScene::EventGotoInGame, transition);
}

} // namespace Velk
