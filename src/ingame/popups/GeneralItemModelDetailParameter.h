#pragma once

#include "outgame/thumbnails/ItemDetailParameter.h"

namespace Velk {

struct GeneralItemModel;

/// Feeds the item detail dialog from any general item: its own thumbnail, name and description.
class GeneralItemModelDetailParameter final : public ItemDetailParameter {
public:
    explicit GeneralItemModelDetailParameter(Ptr<GeneralItemModel> model) : m_Model(std::move(model)) {}

    Ptr<ThumbnailViewModel> CreateThumbnailViewModel() const override;
    std::string Name() const override;
    std::string Description() const override;

private:
    Ptr<GeneralItemModel> m_Model;
};

} // namespace Velk
