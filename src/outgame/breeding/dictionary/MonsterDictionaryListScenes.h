#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class MonsterDictionaryMonsterSelectViewModel;
class MonsterDictionarySceneController;
struct MountMonsterThumbnailModel;
struct OptionMonsterThumbnailModel;

/// What a dictionary list opens with: its entries in the server's order, and the stage the details show them on.
template <class T>
class MonsterDictionaryMonsterSelectParameter final : public Object {
public:
    std::vector<Ptr<T>> Thumbnails;
    Handle<MonsterDictionarySceneController> SceneController;
};

/// A dictionary list of one kind of monster: its header, its layout, its sort and filter, and the player kept still
/// in the town while it is open.
template <class T>
class MonsterDictionaryMonsterSelectSceneBase : public UIScene<MonsterDictionaryMonsterSelectParameter<T>>,
                                                public IRequireSharedSceneUI,
                                                public IHasOutGameHeader,
                                                public IHasSortFilterApplyCollection,
                                                public IHasSortFilterDialogConfig {
public:
    using Parameter = MonsterDictionaryMonsterSelectParameter<T>;
    static constexpr const char* ResourcePath = "New/Dictionary/UIDictionarySelectThumbnailList";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }

    std::vector<std::string> OptionSortKeys() const override { return {"MonsterIndexNo"}; }
    std::string DefaultSort() const override { return "MonsterIndexNo"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& /*director*/) override { return false; }
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<MonsterDictionaryMonsterSelectViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    void OnStartResumeScene() override;
    void OnCompleteDestroyScene() override;
    bool ClickBack();
    /// Pages the list to the entry that the detail shows as it closes.
    bool FocusMonster(const Value& param);

    Ptr<MonsterDictionaryMonsterSelectViewModel> m_ViewModel;
    Ptr<SortFilterApplyHandler<T>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;

private:
    Ptr<MonsterDictionaryMonsterSelectViewModel> SetupViewModel();
    /// Asks the server for the tapped entry's detail, and opens it paging through the list as it is sorted; an entry
    /// not yet identified opens nothing.
    Routine OpenDetail(Ptr<Object> tapped);
};

/// The mount monsters of the dictionary, first stored in ascending order.
class MonsterDictionaryMountMonsterListScene final
    : public MonsterDictionaryMonsterSelectSceneBase<MountMonsterThumbnailModel>,
      public ISortDefaultAcsendingOrder {
public:
    VELK_MEMBER_ENUM(Event, FocusMonster = 0);

    std::string Title() const override;
    std::string KeyName() const override { return "MountMonsterIndex"; }
    std::vector<std::string> ActiveSorts() const override;
    std::vector<TypeRef> ActiveFilterStrategies() const override;
    std::string EmptyWarningMessage() const override;

private:
    VELK_REFLECT(MonsterDictionaryMountMonsterListScene);
};

/// The option monsters of the dictionary, first stored in ascending order.
class MonsterDictionaryOptionMonsterListScene final
    : public MonsterDictionaryMonsterSelectSceneBase<OptionMonsterThumbnailModel>,
      public ISortDefaultAcsendingOrder {
public:
    VELK_MEMBER_ENUM(Event, FocusMonster = 0);

    std::string Title() const override;
    std::string KeyName() const override { return "OptionMonsterIndex"; }
    std::vector<std::string> ActiveSorts() const override;
    std::vector<TypeRef> ActiveFilterStrategies() const override;
    std::string EmptyWarningMessage() const override;

private:
    VELK_REFLECT(MonsterDictionaryOptionMonsterListScene);
};

} // namespace Velk
