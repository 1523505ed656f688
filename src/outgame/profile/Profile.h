#pragma once

#include "engine/core/Action.h"

namespace Velk {

struct UserAttributeModel;
struct UserPartyUnitModel;
class UserDetailApi;

/// The user whose profile is shown: the attribute, the party unit on show, and what the screen is told of them.
class Profile final : public Object {
public:
    /// Keeps both, and tells of the attribute.
    void Setup(const Ptr<UserAttributeModel>& userAttribute, const Ptr<UserPartyUnitModel>& userPartyUnit);
    /// Keeps the attribute and raises `onUpdateAttribute` with it.
    void Update(const Ptr<UserAttributeModel>& userAttribute);
    /// Dispatches a value of `ProfileScene::Event` as a scene event without a parameter.
    void OnEvent(int32_t event);
    void OnCopyIdButton(const std::string& id);

    const Ptr<UserAttributeModel>& UserAttribute() const { return m_UserAttribute; }
    const Ptr<UserPartyUnitModel>& UserPartyUnitModel() const { return m_UserPartyUnit; }

    Action<Ptr<UserAttributeModel>> onUpdateAttribute;
    Action<std::string> onCopyIdButton;

private:
    Ptr<UserAttributeModel> m_UserAttribute;
    Ptr<Velk::UserPartyUnitModel> m_UserPartyUnit;
};

} // namespace Velk
