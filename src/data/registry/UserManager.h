#pragma once

#include "data/registry/MyUser.h"
#include "framework/core/Singleton.h"

namespace Velk {

/// Holds the one `MyUser`.
class UserManager : public Singleton<UserManager> {
public:
    const Ptr<MyUser>& My() const { return m_My; }

    /// Whether someone is logged in and their attribute record has arrived.
    static bool HasMy();
    /// The empty text unless `HasMy`.
    static std::string GetMyUserId();

private:
    Ptr<MyUser> m_My = Make<MyUser>();
};

} // namespace Velk
