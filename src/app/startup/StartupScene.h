#pragma once

#include "app/root/RootScene.h"

namespace Velk {

class AssetBatchDownloadList;
class MapTransitionInfo;

/// What the start-up scene pushes the title with, for a player who has no account yet.
struct StartupSceneTitleSceneParam final : Object {
    explicit StartupSceneTitleSceneParam(Action<> finish = {}) : onFinish(std::move(finish)) {}

    /// After the title has registered the player and gone.
    Action<> onFinish;
};

/// Between boot and play: downloads and preloads what every later screen needs, has a new player register on the
/// title, then picks the map where play resumes and hands over to the in-game scene.
class StartupScene : public RootScene {
public:
    using TitleSceneParam = StartupSceneTitleSceneParam;
    VELK_MEMBER_ENUM(Event, RequestNextScene = 0);

    /// Its download display stays while the title lies over it.
    bool HideUIOnPause() const override { return false; }

    bool RequestNextScene();
    /// Whether the player still has to give a name.
    static bool IsNeedUserNameInput();
    /// The first floor of the dungeon where the player's attributes say that play stopped; none elsewhere.
    static Ptr<MapTransitionInfo> DungeonInAttributes();
    /// The prologue's second part and the first chapter, for downloading in the background.
    Routine CreatePrologueBackGroundDownloadList(Action<Ptr<AssetBatchDownloadList>> callback);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;

private:
    /// Calls `comp` when a player with an account may go on; a new player goes to the title instead.
    Routine StartDownload(Action<bool> comp);
    void NextScene(bool isNormalStart);
    Routine NextSceneRoutine(bool isNormalStart);
    void OnTitleFinished();
    Routine ContinueAfterTitleInPrologue();
    struct Choice;
    /// Offers to retire from the quest in progress, which failed to load last time; `retired` says whether it was.
    Routine OfferToRetire(int32_t questId, Ptr<Choice> retired);
};

} // namespace Velk
