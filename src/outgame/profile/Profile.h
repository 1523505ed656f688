#pragma once

#include "engine/core/Action.h"
#include "net/endpoints/UserApis.h"
#include "outgame/profile/ProfileScene.h"

namespace Velk {

struct UserAttributeModel;
struct UserPartyUnitModel;

/// The user whose profile is shown: the attribute, the party unit on show, and what the screen is told of them.
class Profile final : public Object {
public:
    /// Keeps both, and tells of the attribute.
    void Setup(const Ptr<UserAttributeModel>& userAttribute, const Ptr<Velk::UserPartyUnitModel>& userPartyUnit);
    /// Keeps the attribute and raises `onUpdateAttribute` with it.
    void Update(const Ptr<UserAttributeModel>& userAttribute);
    /// Dispatches a value of `ProfileScene::Event` as a scene event without a parameter.
    void OnEvent(ProfileScene::Event event);
    void OnCopyIdButton(const std::string& id);
    Ptr<UserDetailApi> CreateUserDetailApi() const;

    const Ptr<UserAttributeModel>& UserAttribute() const { return m_UserAttribute; }
    const Ptr<Velk::UserPartyUnitModel>& UserPartyUnitModel() const { return m_UserPartyUnit; }

    Action<Ptr<UserAttributeModel>> onUpdateAttribute;
    Action<std::string> onCopyIdButton;

private:
    Ptr<UserAttributeModel> m_UserAttribute;
    Ptr<Velk::UserPartyUnitModel> m_UserPartyUnit;
};

} // namespace Velk
