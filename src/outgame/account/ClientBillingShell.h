#pragma once

#include "platform/billing/BillingShell.h"

namespace Velk {

/// The purchase flow's shell in the client: the age and password screens of the account, the UI manager's lock and
/// the system's alert.
class ClientBillingShell final : public BillingShell {
public:
    void AskBirthday(const Action<>& answered) override;
    void AskPassword(const std::string& title, const std::string& message, const Action<std::string>& onSubmit,
                     const Action<>& onCancel) override;
    Ptr<LockHandle> LockUI() override;
    void AlertGoingToTitle(const std::string& title, const std::string& message,
                           const std::string& buttonText) override;
};

} // namespace Velk
