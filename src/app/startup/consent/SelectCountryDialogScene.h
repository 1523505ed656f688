#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"
#include "net/endpoints/BootApis.h"

namespace Velk {

/// The country list. Each entry passes its country's number.
class SelectCountryDialogViewModel : public VelkViewModel {
public:
    AppCountry CountryIndex() const { return static_cast<AppCountry>(m_CountryIndex.Get()); }

    VELK_EVENT(ClickCountryButton, int index) { m_CountryIndex.Set(index); }
    VELK_EVENT(ClickOk) { OnClickOk(); }

    Action<> OnClickOk;

private:
    Property<int> m_CountryIndex{this, "Countryindex", static_cast<int>(AppCountry::Jp)};
};

struct SelectCountryDialogSceneParam final : Object {
    /// Whether OK was pressed, and the country; after the dialog has gone.
    Action<bool, AppCountry> OnResult;
};

/// Asks a new player for the country or region, before the consent form.
class SelectCountryDialogScene : public PopupScene<SelectCountryDialogSceneParam> {
public:
    using Parameter = SelectCountryDialogSceneParam;

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteDestroyScene() override;

private:
    Ptr<SelectCountryDialogViewModel> m_ViewModel;
    bool m_IsSubmit = false;
};

} // namespace Velk
