#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "app/sceneui/UISceneSortOrderController.h"
#include "data/quests/QuestEnums.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class CharacterQuestGroupFrameViewModel;
class CharacterQuestGroupInfo;
class CharacterQuestGroupSelectViewModel;
class UIInstance;
struct CharacterQuestGroupModel;
struct CharacterQuestListResponse;
struct CharacterQuestTopResponse;

/// The character quests' groups under four tabs (packages and three rarities), four to a page and three on the
/// package tab, sorted and filtered by their characters. A group opens its quests, kept for the screen's life; a
/// locked one tells what opens it, and its scout button opens the shop with the characters it still needs.
class CharacterQuestGroupListScene : public UIScene<>,
                                     public IRequireSharedSceneUI,
                                     public IHasOutGameHeader,
                                     public IHasSortFilterDialogConfig,
                                     public IHasSortFilterApplyCollection,
                                     public IHasOverrideSortingElementScene {
public:
    VELK_MEMBER_ENUM(Event, RequestUpdate = 0, RequestBadgeUpdate = 1);
    static constexpr const char* LAYOUT = "New/Quest/UICharacterQuest";
    static constexpr const char* TUTORIAL_DIALOG = "character_quest";
    static constexpr const char* REQUEST_CACHE_CLEAR = "request_cache_clear";
    static inline const std::vector<std::string> OPTION_SORT_KEYS = {};

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    std::string KeyName() const override { return "CharacterQuest"; }
    std::string DefaultSort() const override { return "RawCollection"; }
    std::vector<std::string> OptionSortKeys() const override { return OPTION_SORT_KEYS; }
    std::vector<std::string> ActiveSorts() const override { return {}; }
    std::vector<TypeRef> ActiveFilterStrategies() const override;
    std::string EmptyWarningMessage() const override;
    bool CheckEmpty(const Ptr<SortFilterDirector>&) override { return false; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    int MaxOrder() const override { return 2; }
    void OnBehind() override;
    void OnFront() override;

    void UpdateViewModel(CharacterQuestGroupLabel label, int32_t pageIndex);
    /// Asks for the groups again and shows them on the same tab and page.
    void RequestUpdate(Action<> onComplete);

    /// None before the groups have come.
    const Ptr<CharacterQuestGroupSelectViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsCached(int32_t questGroupId) const { return m_CachedListResponse.contains(questGroupId); }
    /// The characters that the shop is opened with for a group: those it needs that are not owned, or the first of
    /// them alone (0 when there is none) when some are owned.
    static std::vector<int32_t> ScoutCharacterIds(const CharacterQuestGroupModel& group);

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(CharacterQuestGroupListScene);

    void OnClickItem(const Ptr<CharacterQuestGroupFrameViewModel>& frame);
    void OnClickCondition(const Ptr<CharacterQuestGroupFrameViewModel>& frame);
    void OpenTutorialDialogs();

    bool Back();
    bool OnShopPurchase();
    bool OnRequestUpdate();
    bool OnRequestBadgeUpdate(const Value& param);
    bool RequestCacheClear(const Value& param);
    bool OnClickScout(const Value& param);

    Ptr<CharacterQuestTopResponse> m_Response;
    Ptr<UIInstance> m_Instance;
    Ptr<CharacterQuestGroupSelectViewModel> m_ViewModel;
    bool m_RequestUpdateList = false;
    bool m_IsTopRequestFailed = false;
    std::map<int32_t, Ptr<CharacterQuestListResponse>> m_CachedListResponse;
    Ptr<SortFilterApplyHandler<CharacterQuestGroupInfo>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
