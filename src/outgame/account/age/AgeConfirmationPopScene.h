#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/dialogs/PopupScene.h"

namespace Velk {

class AgeConfirm;

class AgeConfirmViewModel : public VelkViewModel {
public:
    void Setup(const AgeConfirm& age);

    void Submit() { OnSubmit(); }
    void Cancel() { OnCancel(); }

    Action<> OnSubmit;
    Action<> OnCancel;

private:
    Property<int> m_BirthYear{this, "BirthYear"};
    Property<int> m_BirthMonth{this, "BirthMonth"};
    EventMethod m_Submit{this, "OnSubmit", &AgeConfirmViewModel::Submit};
    EventMethod m_Cancel{this, "OnCancel", &AgeConfirmViewModel::Cancel};
};

/// Shows the chosen birth month once more, and registers it with the server.
class AgeConfirmationPopScene : public PopupScene<AgeConfirm> {
public:
    VELK_MEMBER_ENUM(Event, Registered = 0);

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    void StartImpl() override;

private:
    void Submit();
    void Cancel();

    bool m_IsSending = false;
};

} // namespace Velk
