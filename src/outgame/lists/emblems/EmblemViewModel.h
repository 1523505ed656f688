#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

struct EmblemModel;
struct UserEmblemModel;

/// One title: its picture and text wherever a title is shown, and, as an entry of the title list, its new mark, the
/// look of one not obtained yet, the selection highlight and the mark of the one that is set.
///
/// An entry keeps its new mark while it is shown unselected; its first selection keeps the mark while it stays
/// selected and counts it as looked at, so that the accessor `IsNew` is false from then on, and the next change of
/// its selection takes the mark away. The set title never shows the mark.
class EmblemViewModel final : public VelkViewModel {
public:
    /// Shows a title; none keeps the picture and the text, and shows that there is no title.
    void Setup(const Ptr<EmblemModel>& emblem);
    /// An entry of the title list; the item's record is none for the entry that sets no title.
    void Setup(const Ptr<SelectableItem<UserEmblemModel>>& item);
    void OnSelectChange(bool select);
    void UpdateOrganizedEmblem(bool organized);

    const Ptr<UserEmblemModel>& Model() const { return m_Model; }
    /// The new mark while the entry has not been looked at: false from its first selection on, even while the mark
    /// still shows, so that a list reports a title it selected as seen.
    bool IsNew() const { return m_IsNew.Get() && !m_Checked; }
    /// The new mark as shown.
    bool ShowsNewMark() const { return m_IsNew.Get(); }
    bool HighLight() const { return m_HighLight.Get(); }
    bool NotGet() const { return m_NotGet.Get(); }
    bool Organized() const { return m_Organized.Get(); }
    bool IsSet() const { return m_IsSet.Get(); }
    std::string EmblemText() const { return m_EmblemText.Get(); }

private:
    Property<AssetPath::AssetPathData> m_BaseImageAssetPath{this, "BaseImageAssetPath"};
    Property<std::string> m_EmblemText{this, "EmblemText"};
    Property<bool> m_IsNew{this, "IsNew"};
    Property<bool> m_HighLight{this, "HighLight"};
    Property<bool> m_NotGet{this, "NotGet"};
    Property<bool> m_Organized{this, "Organized"};
    Property<bool> m_IsSet{this, "IsSet"};

    Ptr<UserEmblemModel> m_Model;
    bool m_Checked = false;
    Ptr<SelectableItem<UserEmblemModel>> m_Item;
    Subscription m_ItemBind;
};

} // namespace Velk
