#pragma once

namespace Velk {

class ThumbnailViewModel;

/// What the item detail dialog shows of an item: its thumbnail, name and description. Each kind of item detail
/// derives its own.
class ItemDetailParameter : public Object {
public:
    virtual Ptr<ThumbnailViewModel> CreateThumbnailViewModel() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
};

} // namespace Velk
