/*
 * Adapts one general item to the item detail dialog, building the thumbnail, name and description
 * on request; a null model is allowed and gives empty strings.
 */
#include "ingame/popups/GeneralItemModelDetailParameter.h"

#include "data/items/GeneralItemModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(GeneralItemModelDetailParameter) {}

Ptr<ThumbnailViewModel> GeneralItemModelDetailParameter::CreateThumbnailViewModel() const {
    const auto thumbnail = Make<ThumbnailViewModel>();
    // Without a model the view model is still returned, just not set up.
    if (m_Model)
        thumbnail->Setup(m_Model);
    return thumbnail;
}

std::string GeneralItemModelDetailParameter::Name() const {
    return m_Model ? GeneralItemModelExtensions::GetName(*m_Model) : std::string();
}

std::string GeneralItemModelDetailParameter::Description() const {
    return m_Model ? GeneralItemModelExtensions::GetDescription(*m_Model) : std::string();
}

} // namespace Velk
