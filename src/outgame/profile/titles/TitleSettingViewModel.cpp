/*
 * Holds the state of the title screen: the tiles of one tab, the title set now in the header and
 * the selected one in the footer. Setup rebuilds the tiles and ends by clicking the empty one, so
 * selection has a single path, ClickEmblem. OrganizedEmblem records which title is set; both then
 * recompute whether deciding would change anything. Requests are left to whoever listens to the
 * actions.
 */
#include "outgame/profile/titles/TitleSettingViewModel.h"

#include "app/utility/diagnostics/VelkLog.h"
#include "data/social/EmblemRecords.h"
#include "outgame/lists/emblems/EmblemViewModel.h"

namespace Velk {

void TitleSettingViewModel::Setup(const std::vector<Ptr<UserEmblemModel>>& answered) {
    // A title that the master data lacks has nothing to show: it is left out.
    std::vector<Ptr<UserEmblemModel>> models;
    for (const Ptr<UserEmblemModel>& model : answered) {
        if (model && model->Emblem())
            models.push_back(model);
        else
            VELK_LOG_WARNING(VelkLog::UI(), "The title {0} names a record that the master data lacks",
                             model ? model->EmblemId : 0);
    }
    // Tiles and m_Items are built in step, one item behind each tile, so they are cleared
    // together.
    m_Emblems.Clear();
    m_Items.clear();
    m_IsUnSelect.Set(models.empty());
    if (models.empty()) {
        m_UnsetEmblem.Set(false);
        m_FooterEmblemActive.Set(false);
        m_CanClickDecide.Set(false);
        return;
    }
    std::vector<Ptr<EmblemViewModel>> tiles;
    const auto addTile = [&](const Ptr<UserEmblemModel>& model) {
        const auto item = Make<SelectableItem<UserEmblemModel>>(model);
        const auto tile = Make<EmblemViewModel>();
        tile->Setup(item);
        m_Items.push_back(item);
        tiles.push_back(tile);
    };
    // A null model stands for "no title" and takes the first place: two usable titles give three
    // tiles.
    addTile(nullptr);
    for (const Ptr<UserEmblemModel>& model : models)
        addTile(model);
    m_Emblems.AddRange(tiles);
    ClickEmblem(tiles.front());
}

void TitleSettingViewModel::ClickEmblem(const Ptr<EmblemViewModel>& tile) {
    if (!tile)
        return;
    const Ptr<UserEmblemModel>& model = tile->Model();
    // A locked title skips this block, so selection and footer stay as they were, yet the action
    // below is still raised and the listener can explain the lock.
    if (!model || model->IsOpen) {
        m_FooterEmblemActive.Set(model != nullptr);
        // True just when deciding would take a title off: one is set and the empty tile is
        // selected.
        m_UnsetEmblem.Set(m_HeaderEmblemActive.Get() && !model);
        if (model) {
            const Ptr<EmblemModel> emblem = model->Emblem();
            m_FooterDescription.Set(emblem ? std::string(emblem->Description) : std::string());
            m_FooterEmblemIsNew.Set(tile->IsNew());
            if (!m_FooterEmblem.Get())
                m_FooterEmblem.Set(Make<EmblemViewModel>());
            m_FooterEmblem.Get()->Setup(emblem);
        }
        m_CurrentSelection = model;
        UpdateCanClickDecide();
        // Compares the records themselves. For the empty tile both sides are null, so that tile is
        // selected and the others are cleared.
        for (const Ptr<SelectableItem<UserEmblemModel>>& item : m_Items)
            item->SetSelected(item->Model == model);
    }
    OnClickEmblem(tile);
}

void TitleSettingViewModel::OrganizedEmblem(const Ptr<EmblemModel>& emblemModel) {
    for (const Ptr<EmblemViewModel>& tile : Tiles()) {
        if (tile->Model())
            tile->UpdateOrganizedEmblem(emblemModel && tile->Model()->EmblemId == emblemModel->EmblemId);
    }
    // Reset first, so that a null title leaves no id behind for UpdateCanClickDecide.
    m_OrganizedEmblemId.reset();
    m_HeaderEmblemActive.Set(emblemModel != nullptr);
    m_UnsetEmblem.Set(m_HeaderEmblemActive.Get() && !m_CurrentSelection);
    if (emblemModel) {
        m_HeaderDescription.Set(emblemModel->Description);
        if (!m_HeaderEmblem.Get())
            m_HeaderEmblem.Set(Make<EmblemViewModel>());
        m_HeaderEmblem.Get()->Setup(emblemModel);
        m_OrganizedEmblemId = emblemModel->EmblemId;
    }
    UpdateCanClickDecide();
}

std::vector<int32_t> TitleSettingViewModel::GetCheckedEmblemIds() const {
    std::vector<int32_t> ids;
    for (const Ptr<EmblemViewModel>& tile : Tiles()) {
        // The empty tile has no record and is passed over.
        if (tile->Model() && tile->IsNew() != tile->Model()->IsNew)
            ids.push_back(tile->Model()->EmblemId);
    }
    return ids;
}

std::vector<Ptr<EmblemViewModel>> TitleSettingViewModel::Tiles() const {
    std::vector<Ptr<EmblemViewModel>> tiles;
    for (int i = 0; i < m_Emblems.Count(); ++i)
        tiles.push_back(m_Emblems[i]);
    return tiles;
}

void TitleSettingViewModel::ChangeTab(EmblemCategory category) {
    if (category == m_CurrentTabCategory)
        return;
    // Raised before the category changes, because the listener still needs CurrentTabCategory to
    // name the tab being left. Swapping these lines would make it look up the wrong cached list.
    OnChangeTab(category);
    m_CurrentTabCategory = category;
    m_CurrentTab.Set(static_cast<int32_t>(category));
}

// Deciding is possible when selection and set title differ, compared by id. With title 5 set,
// selecting 5 gives false, while selecting 8 or the empty tile gives true; with none set, the
// empty tile gives false.
void TitleSettingViewModel::UpdateCanClickDecide() {
    if (m_CurrentSelection)
        m_CanClickDecide.Set(!m_OrganizedEmblemId || *m_OrganizedEmblemId != m_CurrentSelection->EmblemId);
    else
        m_CanClickDecide.Set(m_OrganizedEmblemId.has_value());
}

} // namespace Velk
