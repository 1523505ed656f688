#pragma once

#include "app/binding/VelkViewModel.h"
#include "net/endpoints/progress/EmblemApis.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

class EmblemViewModel;
struct EmblemModel;
struct UserEmblemModel;

/// The titles of one category: the tile that sets none, then the user's titles in the server's order; the title set
/// now above, the one selected below, and whether deciding would change anything.
class TitleSettingViewModel final : public VelkViewModel {
public:
    /// The tiles anew, the empty one selected; an empty list disables deciding and keeps the selection.
    void Setup(const std::vector<Ptr<UserEmblemModel>>& models);
    /// Marks the tile of the title that is set, and shows it above; none when no title is set.
    void OrganizedEmblem(const Ptr<EmblemModel>& emblemModel);
    /// The titles of the tiles whose new mark as shown differs from the record's, in tile order.
    std::vector<int32_t> GetCheckedEmblemIds() const;

    EmblemCategory CurrentTabCategory() const { return m_CurrentTabCategory; }
    const Ptr<UserEmblemModel>& CurrentSelection() const { return m_CurrentSelection; }
    bool CanClickDecide() const { return m_CanClickDecide.Get(); }
    bool UnsetEmblem() const { return m_UnsetEmblem.Get(); }
    bool IsUnSelect() const { return m_IsUnSelect.Get(); }
    bool HeaderEmblemActive() const { return m_HeaderEmblemActive.Get(); }
    bool FooterEmblemActive() const { return m_FooterEmblemActive.Get(); }
    std::string FooterDescription() const { return m_FooterDescription.Get(); }
    std::vector<Ptr<EmblemViewModel>> Tiles() const;

    Action<Ptr<EmblemViewModel>> OnClickEmblem;
    Action<> OnClickDecide;
    Action<EmblemCategory> OnChangeTab;

    VELK_EVENT(ClickEmblem, const Ptr<EmblemViewModel>& tile);
    VELK_EVENT(ChallengeTab) { ChangeTab(EmblemCategory::Challenge); }
    VELK_EVENT(EventTab) { ChangeTab(EmblemCategory::Event); }
    VELK_EVENT(ClickDecide) { OnClickDecide(); }

private:
    void ChangeTab(EmblemCategory category);
    void UpdateCanClickDecide();

    Collection<EmblemViewModel> m_Emblems{this, "Emblems"};
    Property<bool> m_HeaderEmblemActive{this, "HeaderEmblemActive"};
    Property<Ptr<EmblemViewModel>> m_HeaderEmblem{this, "HeaderEmblem"};
    Property<std::string> m_HeaderDescription{this, "HeaderDescription"};
    Property<bool> m_FooterEmblemActive{this, "FooterEmblemActive"};
    Property<Ptr<EmblemViewModel>> m_FooterEmblem{this, "FooterEmblem"};
    Property<std::string> m_FooterDescription{this, "FooterDescription"};
    Property<bool> m_FooterEmblemIsNew{this, "FooterEmblemIsNew"};
    Property<bool> m_UnsetEmblem{this, "UnsetEmblem"};
    Property<bool> m_IsUnSelect{this, "IsUnSelect", false};
    Property<bool> m_CanClickDecide{this, "CanClickDecide", true};
    Property<int32_t> m_CurrentTab{this, "CurrentTab", static_cast<int32_t>(EmblemCategory::Challenge)};

    EmblemCategory m_CurrentTabCategory = EmblemCategory::Challenge;
    Ptr<UserEmblemModel> m_CurrentSelection;
    std::optional<int32_t> m_OrganizedEmblemId;
    std::vector<Ptr<SelectableItem<UserEmblemModel>>> m_Items;
};

} // namespace Velk
