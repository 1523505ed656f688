/*
 * Declares a popup that lists items, its parameter and two levels of view model: one for the
 * dialog and one for each row. The scene reads the parameter again when it finishes, so it is
 * needed until then and not just for the first display.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct GeneralItemModel;

struct UICommonDialogItemListParam : Object {
    UICommonDialogItemListParam(std::string title, std::string message, std::vector<Ptr<GeneralItemModel>> itemModels,
                                Action<> onComplete = {});

    std::string title;
    std::string message;
    std::vector<Ptr<GeneralItemModel>> itemModels;
    /// Once the dialog is gone.
    Action<> onComplete;
};

class CommonDialogItemListElementViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& item);

private:
    Property<std::string> m_Description{this, "Description"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
};

class CommonDialogItemListViewModel : public VelkViewModel {
public:
    // Call it once per view model: it adds rows without clearing, so 2 items followed by a call
    // with 3 would list 5.
    void Setup(const UICommonDialogItemListParam& param);

private:
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Sentence{this, "Sentence"};
    DisposableCollection<CommonDialogItemListElementViewModel> m_Items{this, "Items"};
};

/// Lists rewards, each with its name and count. "OPEN_REWARD_DIALOG" opens it.
class CommonDialogItemListScene : public PopupScene<UICommonDialogItemListParam> {
protected:
    void StartImpl() override;
    void FinishImpl() override;
};

} // namespace Velk
