/*
 * Declares the upgrade screen as a scene that also serves the shared UI, the header and the common
 * sort and filter. Its members fill in stages: the data and view model during creation, the
 * director through SetDirector, and the apply handler on the first ApplySortFilter. Methods that
 * can run earlier check for null. The selection and the update flag carry state between the event
 * handlers and the next resume.
 */
#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class SimpleAnimationController;
class ThumbnailViewModel;
class UIInstance;
class UpgradeCharacterDataContainer;
class UpgradeCharacterInfo;
class UpgradeTopViewModel;
struct MenuUpgradeInfoResponse;

/// What the screen is opened with: nothing.
class UpgradeTopSceneParameter final : public Object {};

/// The upgrade top: the player's characters to level up, sortable, with the selected one's status beside them. It
/// opens the character upgrade for the selection, and after a level-up rebuilds the list.
class UpgradeTopScene : public UIScene<UpgradeTopSceneParameter>,
                        public IRequireSharedSceneUI,
                        public IHasOutGameHeader,
                        public IHasSortFilterApplyCollection,
                        public IHasCommonSortFilterConfig<SortFilterConfig::Character> {
public:
    using Parameter = UpgradeTopSceneParameter;
    VELK_MEMBER_ENUM(Event, OnClickBack = 0, OnClickHome = 1, OpenCharaMenu = 2, ExecuteCharaUpgrade = 3,
                     OnLevelUpSuccess = 4);
    static constexpr int32_t MAX_COUNT = 100;

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Exp;
    }

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "Id"}; }
    // The default is one of the keys that OptionSortKeys offers, and a rename has to change both.
    std::string DefaultSort() const override { return "Obtaining"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return "UpgradeCharacter"; }
    // Tells whether the given director would leave the list empty, without adopting it.
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    // Only stores the director; the list changes at the next ApplySortFilter.
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<UpgradeTopViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<UpgradeCharacterDataContainer>& UpgradeData() const { return m_UpgradeData; }
    // Null until a thumbnail is tapped or UpdateSelect names a character.
    const Ptr<UpgradeCharacterInfo>& CurrentSelection() const { return m_CurrentSelection; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void ResumeImpl() override;
    void OnStartResumeScene() override;
    void OnStartDestroyScene() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(UpgradeTopScene);

    bool ClickBack();
    bool OnLevelUpSuccess(const Value& param);
    bool UpdateSelect(const Value& param);
    bool DetailPopCharacter(const Value& param);
    bool LastSelectedCharacter(const Value& param);
    void OnClickThumbnail(const Ptr<ThumbnailViewModel>& thumbnail);
    void OnClickSelect();
    void ShowStatusOf(const Ptr<UpgradeCharacterInfo>& info);

    Ptr<UpgradeCharacterDataContainer> m_UpgradeData;
    Ptr<MenuUpgradeInfoResponse> m_UpgradeInfo;
    // May be null, so each use checks it; resuming replaces it.
    Ptr<UIInstance> m_LeftWindowInstance;
    // Compared by pointer when a thumbnail is tapped, not by character id.
    Ptr<UpgradeCharacterInfo> m_CurrentSelection;
    Handle<SimpleAnimationController> m_CachedFadeAnimationController;
    // Raised by OnLevelUpSuccess and lowered by ResumeImpl once the list is rebuilt.
    bool m_IsUpdateCharacterInfo = false;
    Ptr<UpgradeTopViewModel> m_ViewModel;
    // Being null is also how ApplySortFilter recognises its first run.
    Ptr<SortFilterApplyHandler<ThumbnailViewModel>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
