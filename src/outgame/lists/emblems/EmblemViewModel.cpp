/*
 * Fills one title entry's bound properties from its record, then lets the list item's selection
 * drive the new mark. Setting up an item goes through the emblem set-up first, so an item without
 * a record also shows that no title is there.
 */
#include "outgame/lists/emblems/EmblemViewModel.h"

#include "assets/AssetPath.h"
#include "data/social/EmblemRecords.h"

namespace Velk {

VELK_REGISTER(EmblemViewModel) {}

void EmblemViewModel::Setup(const Ptr<EmblemModel>& emblem) {
    m_IsSet.Set(emblem != nullptr);
    if (!emblem)
        return;
    m_BaseImageAssetPath.Set(AssetPath::Title::NameData(emblem->ImageId));
    m_EmblemText.Set(emblem->Text);
}

void EmblemViewModel::Setup(const Ptr<SelectableItem<UserEmblemModel>>& item) {
    m_Model = item ? item->Model : nullptr;
    Setup(m_Model ? m_Model->Emblem() : nullptr);
    if (m_Model) {
        m_IsNew.Set(!m_Organized.Get() && m_Model->IsNew && m_Model->IsOpen);
        m_NotGet.Set(!m_Model->IsOpen);
    }
    m_Item = item;
    m_ItemBind = {};
    if (!item)
        return;
    m_ItemBind = item->OnSelectChanged.Subscribe(this, &EmblemViewModel::OnSelectChange);
    OnSelectChange(item->Selected());
}

void EmblemViewModel::OnSelectChange(bool select) {
    if (select || m_Checked) {
        // The mark is worked out from m_Checked before the flag is raised, so a first selection
        // can still show it, and the next change, even a deselection, clears it.
        m_IsNew.Set(m_Model && m_Model->IsNew && !m_Organized.Get() && !m_Checked);
        m_Checked = true;
    }
    m_HighLight.Set(select);
}

void EmblemViewModel::UpdateOrganizedEmblem(bool organized) {
    m_Organized.Set(organized);
    if (!organized)
        return;
    m_IsNew.Set(false);
    m_Checked = true;
}

} // namespace Velk
