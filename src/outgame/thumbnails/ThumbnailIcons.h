#pragma once

#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
class Text;
} // namespace Engine

namespace Velk {

class IconLoader;
class UIGeneralItemIcon;
class UIThumbnailDetailIndicator;
class UIToggleObject;
struct EnemyThumbnailModel;
struct GeneralItemModel;
struct MonsterThumbnailModel;

/// A granted item's icon, such as a reward's: a cell made from the template of the item's kind, with the count under
/// it for the kinds that are counted, and its name under a held finger.
class UIThumbnailIcon final : public Component, public IScrollElement {
public:
    Handle<RectTransform> GetRectTransform() const override;

    /// A kind without a cell hides the icon.
    void SetupIcon(const GeneralItemModel& item);
    void SetupEmpty();
    /// Destroys the cell made before, at once.
    Handle<SceneObject> InstantiateThumbnail(const Handle<SceneObject>& original);

    const Handle<SceneObject>& Thumbnail() const { return m_Thumbnail; }

private:
    VELK_REFLECT(UIThumbnailIcon);

    /// The cell of the item's kind; none for a kind without one. Sets whether the count shows.
    Handle<SceneObject> CreateThumbnail(const GeneralItemModel& item, bool& showsCount);
    void ShowCount(const GeneralItemModel& item, bool showsCount);

    Handle<UIToggleObject> m_Toggle;
    Handle<Transform> m_ThumbnailRoot;
    Handle<SceneObject> m_WeaponListItem;
    Handle<SceneObject> m_AccessoryListItem;
    Handle<SceneObject> m_MountMonsterListItem;
    Handle<SceneObject> m_OptionMonsterListItem;
    Handle<SceneObject> m_MaterialListItem;
    Handle<SceneObject> m_CharacterListItem;
    Handle<Text> m_CountText;
    /// Filled with the count; the plain number when empty.
    std::string m_CountFormat;
    Handle<UIThumbnailDetailIndicator> m_DetailIndicator;

    Handle<SceneObject> m_Thumbnail;
    mutable Handle<RectTransform> m_RectTransform;
};

/// A detail popup placed beside a thumbnail, opening to the left on the right half: an item's name, icon and the
/// count held, or an enemy's or monster's name and icon.
class UIThumbnailIconDetailPopup final : public Component {
public:
    void Setup(const GeneralItemModel* item, const RectTransform* thumbnail);
    void Setup(const EnemyThumbnailModel* enemy, const RectTransform* thumbnail);
    void Setup(const MonsterThumbnailModel* monster, const RectTransform* thumbnail);
    /// Places the popup beside the thumbnail; false without one.
    bool SetupCommon(const RectTransform* thumbnail);

private:
    VELK_REFLECT(UIThumbnailIconDetailPopup);

    void WhenCreated() override;
    void ShowMonster(const std::string& name, int32_t iconId);

    Handle<RectTransform> m_PopupRoot;
    Handle<Text> m_NameText;
    Handle<RawImage> m_Icon;
    Handle<UIGeneralItemIcon> m_ItemIcon;
    Handle<Text> m_PossessionText;
    Handle<SceneObject> m_PossessionRoot;

    Handle<RectTransform> m_RectTransform;
    Ptr<IconLoader> m_IconLoader;
};

} // namespace Velk
