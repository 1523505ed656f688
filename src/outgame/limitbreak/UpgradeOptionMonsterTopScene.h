#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "engine/math/Vector3.h"
#include "framework/core/Locker.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/limitbreak/LimitBreakDialogScenes.h"
#include "outgame/limitbreak/UpgradeOptionMonsterViewModels.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class SimpleAnimationController;
class UIInstance;

struct MenuUpgradeInfoResponse;
struct OptionMonsterLimitBreakResponse;

/// What the screen is opened with: nothing.
class UpgradeOptionMonsterTopSceneSceneParam final : public Object {};

/// The companions' limit break, opened from the party top: a thumbnail for each companion that can be limit broken
/// now, and beside it the selection's step, skill changes and price. A limit break asks first, listing the companion
/// and the duplicates that it consumes, and shows the step reached. A favourite mark changed here is sent when the
/// selection, or the screen, is left.
class UpgradeOptionMonsterTopScene : public UIScene<UpgradeOptionMonsterTopSceneSceneParam>,
                                     public IRequireSharedSceneUI,
                                     public IHasOutGameHeader,
                                     public IHasSortFilterApplyCollection,
                                     public IHasCommonSortFilterConfig<SortFilterConfig::OptionMonster> {
public:
    using SceneParam = UpgradeOptionMonsterTopSceneSceneParam;
    static constexpr const char* LAYOUT = "New/Upgrade/UpgradeOptionMonster/UIUpgradeOptionMonsterTop_New";
    /// The dimming of the screen while a limit break plays.
    static constexpr const char* FADE_LAYOUT = "New/Upgrade/UILevelUpFade";
    static constexpr const char* HELP_TUTORIAL = "upgrade_minimon";

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo"}; }
    std::string DefaultSort() const override { return "Obtaining"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return "UpgradeOptionMonster"; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    /// Holds one layout back while locked: it goes 200 units along z, and returns where it was when unlocked.
    class LayeredScenePauseLockHandler final : public Object, public ILockerHandler {
    public:
        static constexpr float DEPTH = 200;

        explicit LayeredScenePauseLockHandler(Ptr<UIInstance> instance) : m_Instance(std::move(instance)) {}
        void OnLocked(Locker& locker) override;
        void OnUnlocked(Locker& locker) override;

    private:
        Ptr<UIInstance> m_Instance;
        Vector3 m_Position;
    };

    /// Without a lock the UI always hides under another screen; with one, only while it is locked.
    bool HideUIOnPause() const override;

    const Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel>& SelectViewModel() const { return m_SelectViewModel; }
    const Ptr<UpgradeOptionMonsterStatusFrameViewModel>& StatusFrame() const { return m_StatusFrameViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnPauseScene() override;
    Routine OnDestroyScene() override;
    void OnCompleteShowUI() override;
    /// The party in the field takes the companions' new numbers.
    void FinishImpl() override;

private:
    VELK_REFLECT(UpgradeOptionMonsterTopScene);

    bool ClickBack();
    bool ClickTitleInfo();
    bool OnRefresh();
    bool DetailPopOptionMonster(const Value& param);
    /// Selects the companion that the detail pop-up showed last; one no longer listed empties the status frame.
    bool OnLastSelectedMonster(const Value& value);
    void OnUpdate();
    void OnUpdateSelection(const Ptr<ThumbnailViewModel>& thumbnail);
    void OnChangeFavorite(bool isFavorite);
    void OnClickDetail(const Ptr<UpgradeOptionMonsterInfo>& entry);
    /// The skill changes of each step, from the step that the next limit break reaches.
    void OnClickLimitBreakDetail(const Ptr<UpgradeOptionMonsterInfo>& entry);
    void OnClickLimitBreak();
    void OnClickHelp();
    void SetController(Ptr<UpgradeOptionMonsterController> controller);
    void CaptureFavorite();
    std::vector<Ptr<UserOptionMonsterModel>> Targets();
    Routine LimitBreak(LimitBreakSet set, std::optional<OptionMonsterSkillItems> lines);
    void PlayLimitBreakDirection(const Ptr<LimitBreakUpgradedeStatusDialogScene::OptionMonsterParam>& result);
    /// Sends a changed favourite mark of the selection, once; a refused one puts the mark back.
    Routine ApplyCurrentSelectionFavorite();

    Ptr<MenuUpgradeInfoResponse> m_UpgradeInfo;
    Ptr<UpgradeOptionMonsterDataContainer> m_UpgradeData;
    std::vector<LimitBreakSet> m_UpgradeDataList;
    Ptr<UpgradeOptionMonsterController> m_Controller;
    Ptr<UserOptionMonsterModel> m_CachedCurrentSelection;
    std::optional<bool> m_CurrentSelectionFavorite;
    int32_t m_PossessionMoney = 0;
    Ptr<UpgradeOptionMonsterStatusFrameViewModel> m_StatusFrameViewModel;
    Ptr<UpgradeOptionMonsterLimitBreakSelectViewModel> m_SelectViewModel;
    Ptr<SortFilterApplyHandler<OptionMonsterSelectable>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
    RoutineHandle m_LimitBreak;
    Ptr<UIInstance> m_Header;
    Ptr<UIInstance> m_Layout;
    int m_OriginHeaderPriority = 0;
    Handle<SimpleAnimationController> m_CachedFadeAnimationController;
    int m_FadePriority = 0;
    RoutineHandle m_FavoriteFlush;
    /// None here: nothing gives this screen a lock, so its UI always hides under another screen.
    Ptr<Locker> m_HideOnPauseLocker;
    Ptr<LockHandle> m_HideOnPauseLockHandle;
};

} // namespace Velk
