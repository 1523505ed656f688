/*
 * Holds the user and party unit of the profile on show and passes changes and clicks on as actions
 * or scene events.
 */
#include "outgame/profile/Profile.h"

#include "data/account/UserAttributeModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "framework/scene/GameSceneManager.h"
#include "net/endpoints/UserApis.h"

namespace Velk {

void Profile::Setup(const Ptr<UserAttributeModel>& userAttribute, const Ptr<Velk::UserPartyUnitModel>& userPartyUnit) {
    m_UserAttribute = userAttribute;
    m_UserPartyUnit = userPartyUnit;
    // Comes after the party unit is stored, so listeners to the attribute already find the new
    // unit.
    Update(userAttribute);
}

void Profile::Update(const Ptr<UserAttributeModel>& userAttribute) {
    m_UserAttribute = userAttribute;
    onUpdateAttribute(userAttribute);
}

void Profile::OnEvent(ProfileScene::Event event) {
    // Without a scene manager the event is dropped.
    if (const auto manager = SceneManagement::GameSceneManagerBase::I())
        manager->Dispatch(event);
}

void Profile::OnCopyIdButton(const std::string& id) {
    onCopyIdButton(id);
}

Ptr<UserDetailApi> Profile::CreateUserDetailApi() const {
    return Make<UserDetailApi>();
}

} // namespace Velk
