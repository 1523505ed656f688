/*
 * Declares a popup that shows items as thumbnails under one title. The thumbnails go straight into
 * the dialog's collection, with no row type around them, since there is no text per item.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct GeneralItemModel;

struct UICommonDialogThumbnailListParam : Object {
    UICommonDialogThumbnailListParam(std::string title, std::vector<Ptr<GeneralItemModel>> itemModels,
                                     Action<> onComplete = {})
        : title(std::move(title)), itemModels(std::move(itemModels)), onComplete(std::move(onComplete)) {}

    std::string title;
    std::vector<Ptr<GeneralItemModel>> itemModels;
    /// Once the dialog is gone.
    Action<> onComplete;
};

class CommonDialogThumbnailListViewModel : public VelkViewModel {
public:
    // Thumbnails follow the order of itemModels and duplicates are kept; each call adds to what is
    // already there.
    void Setup(const UICommonDialogThumbnailListParam& param);

private:
    Property<std::string> m_Title{this, "Title"};
    DisposableCollection<ThumbnailViewModel> m_Items{this, "Items"};
};

/// Shows items as a grid of thumbnails.
class CommonDialogThumbnailListScene : public PopupScene<UICommonDialogThumbnailListParam> {
protected:
    void StartImpl() override;
    void FinishImpl() override;
};

} // namespace Velk
