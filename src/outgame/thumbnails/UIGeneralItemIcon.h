#pragma once

#include "engine/scene/Component.h"
#include "outgame/thumbnails/IconLoader.h"

namespace Velk {

struct GeneralItemModel;
struct MaterialModel;
class UIThumbnailOverlapItem;

/// The icon of any granted item: one picture, or a composed icon for items whose picture is a monster model or a
/// recipe.
class UIGeneralItemIcon : public Component {
public:
    /// None for an item that it cannot draw.
    IconLoader::TextureLoading Load(const GeneralItemModel& model);
    IconLoader::TextureLoading LoadOverrapItem(const GeneralItemModel& model, const Ptr<MaterialModel>& material);

private:
    VELK_REFLECT(UIGeneralItemIcon);
    void SetOverlapShown(bool shown);

    Handle<RawImage> m_Icon;
    Handle<UIThumbnailOverlapItem> m_OverlatpItem;
    Ptr<IconLoader> m_Loader;
};

} // namespace Velk
