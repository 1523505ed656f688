#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/startup/consent/StartupDialogData.h"
#include "app/startup/consent/StartupSequence.h"

namespace Velk {

/// A consent dialog: its pictures in the language of the player's country, and a built-in layout. Without its
/// pictures it closes at once. TParam holds the run's `Data`.
template <class TParam>
class StartupDialogScene : public PopupScene<TParam> {
protected:
    virtual std::string DataName() const = 0;
    virtual std::string LayoutName() const = 0;
    /// Gives the layout its view model.
    virtual void Bind(const Ptr<UIInstance>& layout, const StartupDialogData& data) = 0;

    const Ptr<StartupSequenceData>& Data() const { return this->Param()->Data; }

    /// The handler of the dialog's privacy policy link: the policy, while the dialog is on top.
    void OpenPrivacyPolicy() {
        if (this->IsActive())
            StartupSequence::ConfirmPrivacyPolicy(Data());
    }

    Routine OnCreateSceneImpl() override {
        const auto data = StartupDialogData::TryLoad(DataName(), Data()->LanguageKey());
        const Ptr<UIInstance> layout = this->OpenUI(LayoutName(), false);
        co_await WaitUntil([layout, data] { return layout->IsLoaded() && data->Completed(); });
        if (data->Succeeded()) {
            Bind(layout, *data->GetValue());
        } else {
            this->Complete();
        }
    }
};

} // namespace Velk
