#pragma once

#include "app/dialogs/PopupScene.h"
#include "outgame/account/contact/ContactViewModels.h"

namespace Velk {

struct SelectContactTypeDialogParameter final : Object {
    /// For contact types and for categories: the value chosen now, the callback, and the values offered.
    SelectContactTypeDialogParameter(Velk::ContactType current, Action<int> onClickOk,
                                     const std::vector<Velk::ContactType>& values);
    SelectContactTypeDialogParameter(Velk::ContactCategory current, Action<int> onClickOk,
                                     const std::vector<Velk::ContactCategory>& values);

    ContactSelectDialogCategory Category;
    /// The values whose buttons show.
    std::vector<int> ActiveButtonType;
    /// The preselected value minus 1.
    int CurrentSelection = 0;
    Action<int> OnClickOk;
};

/// Picks a contact type or a category.
class SelectContactTypeDialogScene : public PopupScene<SelectContactTypeDialogParameter> {
public:
    using Parameter = SelectContactTypeDialogParameter;

private:
    VELK_REFLECT(SelectContactTypeDialogScene);

    Routine OnCreateSceneImpl() override;
    void Ok();

    Ptr<SelectContactTypeDialogViewModel> m_ViewModel;
};

} // namespace Velk
