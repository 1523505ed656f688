/*
 * Holds what the past-schedules screen and the result popup show, as properties that their layouts
 * bind to. Data enters through each model's Setup, and taps leave through Actions that the scenes
 * subscribe to, so the models know nothing of scene changes. A banner carries its source record
 * along, which lets the scene find the schedule behind a tap.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/quests/QuestEnums.h"
#include "outgame/lists/emblems/EmblemViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

// Declarations are enough here because the records are only held or passed through Ptr; code that
// reads their fields needs RankingQuestRecords.h.
struct RankingQuestHistoryModel;
struct RankingQuestResultModel;

/// A past schedule's numbered banner.
class RankingQuestGroupListFrameViewModel final : public ViewModel {
public:
    // A null history is kept as a null Model and changes no property.
    void Setup(const Ptr<RankingQuestHistoryModel>& history);

    AssetPath::AssetPathData Image() const { return m_Image.Get(); }
    std::string Name() const { return m_Name.Get(); }
    bool IsLocked() const { return m_IsLocked.Get(); }

    // The scene takes the schedule id from here when the banner is tapped, and must check for null
    // first.
    Ptr<RankingQuestHistoryModel> Model;

private:
    Property<AssetPath::AssetPathData> m_Image{this, "Image"};
    Property<std::string> m_Name{this, "Name"};
    Property<bool> m_IsLocked{this, "IsLocked"};
};

/// The past schedules, a banner each in the server's order, paged by the layout.
class RankingQuestGroupListViewModel final : public ViewModel {
public:
    /// Banners on a page.
    static constexpr int ItemPerPageNum = 5;

    // Passes the tapped banner on unchecked; the subscriber deals with a null banner or model.
    VELK_EVENT(ClickBanner, const Ptr<RankingQuestGroupListFrameViewModel>& banner) { OnClickBanner.Invoke(banner); }

    // Replaces the whole list, so it can be called again. A null history still gets a banner,
    // which keeps positions in step with the server's list.
    void Setup(std::span<const Ptr<RankingQuestHistoryModel>> histories);

    const Collection<RankingQuestGroupListFrameViewModel>& List() const { return m_List; }
    bool HasPage() const { return m_HasPage.Get(); }

    Action<Ptr<RankingQuestGroupListFrameViewModel>> OnClickBanner;

private:
    DisposableCollection<RankingQuestGroupListFrameViewModel> m_List{this, "List"};
    Property<int32_t> m_Index{this, "Index", 0};
    // True only with more than ItemPerPageNum banners.
    Property<bool> m_HasPage{this, "HasPage"};
};

/// The player's final rank in a finished schedule, with the title and the other rewards it earned.
class RankingQuestRankResultViewModel final : public ViewModel {
public:
    VELK_EVENT(TapScreen) { OnTapScreen.Invoke(); }

    // A null result returns before anything is set, so the properties keep their values.
    void Setup(const Ptr<RankingQuestResultModel>& result, int32_t iconId, RankingQuestIconType iconType);

    int32_t Rank() const { return m_Rank.Get(); }
    std::string RankText() const { return m_RankText.Get(); }
    AssetPath::AssetPathData MonsterIcon() const { return m_MonsterIcon.Get(); }
    bool HasEmblemReward() const { return m_HasEmblemReward.Get(); }
    // Null when the result has no title reward or the registry lacks the title, so check it before
    // use.
    Ptr<EmblemViewModel> Emblem() const { return m_Emblem.Get(); }
    const Collection<ThumbnailViewModel>& Rewards() const { return m_Rewards; }

    Action<> OnTapScreen;

private:
    /// For the layout; it stays unset.
    Property<std::string> m_Title{this, "Title"};
    Property<AssetPath::AssetPathData> m_MonsterIcon{this, "MonsterIcon"};
    Property<int32_t> m_Rank{this, "Rank"};
    Property<std::string> m_RankText{this, "RankText"};
    DisposableCollection<ThumbnailViewModel> m_Rewards{this, "Rewards"};
    DisposableProperty<Ptr<EmblemViewModel>> m_Emblem{this, "Emblem"};
    Property<bool> m_HasEmblemReward{this, "HasEmblemReward"};
};

} // namespace Velk
