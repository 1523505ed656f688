/*
 * Gives the stage's data binding one model for each parent, following the creator that the view
 * controller holds for that side; the getters cast the base-typed properties back to the creator's
 * model.
 */
#include "outgame/breeding/top/BreedingBgViewModel.h"

#include "outgame/breeding/top/BreedingViewController.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"

namespace Velk {

VELK_REGISTER(BreedingBgViewModel) {}

namespace {

// Without a creator the model is still made, only not set up, so that after Setup neither property
// is null even when the view controller is missing.
Ptr<SimpleCharacterCreatorViewModel> Following(const Ptr<SimpleCharacterCreate>& create) {
    const auto model = Make<SimpleCharacterCreatorViewModel>();
    if (create)
        model->Setup(create);
    return model;
}

} // namespace

void BreedingBgViewModel::Setup(const Ptr<BreedingViewController>& viewController) {
    m_LeftMonster.Set(Following(viewController ? viewController->LeftMonster() : nullptr));
    m_RightMonster.Set(Following(viewController ? viewController->RightMonster() : nullptr));
}

Ptr<SimpleCharacterCreatorViewModel> BreedingBgViewModel::LeftMonster() const {
    return m_LeftMonster.Get().As<SimpleCharacterCreatorViewModel>();
}

Ptr<SimpleCharacterCreatorViewModel> BreedingBgViewModel::RightMonster() const {
    return m_RightMonster.Get().As<SimpleCharacterCreatorViewModel>();
}

} // namespace Velk
