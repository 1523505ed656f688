#pragma once

#include "framework/core/Locker.h"

namespace Velk {

/// What the purchase flow asks of the screens, through the shell that the client names when its library loads
/// (SetDefault); tests replace it to stand in for the player.
class BillingShell : public Object {
public:
    /// The shell that Replace gave since the process was reset, or else a new one of the default; throws if there is
    /// neither.
    static Ptr<BillingShell> Current();
    /// Lasts until the process is reset.
    static void Replace(Ptr<BillingShell> shell);
    /// Makes the shell of every process from now on, across resets.
    static void SetDefault(Ptr<BillingShell> (*make)());

    /// Asks the scenes for the birthday question (VelkBillingBase::OPEN_BIRTHDAY_CONFIRM); both of its ways out call
    /// `answered`.
    virtual void AskBirthday(const Action<>& answered) = 0;
    /// Asks the scenes for the password question (VelkBillingBase::OPEN_PASSWORD_CONFIRM).
    virtual void AskPassword(const std::string& title, const std::string& message, const Action<std::string>& onSubmit,
                             const Action<>& onCancel) = 0;
    /// Locks the UI until the handle is disposed; none without a UI.
    virtual Ptr<LockHandle> LockUI() = 0;
    /// An alert whose every way out leads to the title.
    virtual void AlertGoingToTitle(const std::string& title, const std::string& message,
                                   const std::string& buttonText) = 0;
};

} // namespace Velk
