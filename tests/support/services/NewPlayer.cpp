/*
 * Registers an account through the network manager, creating the manager if none is there, and
 * signs in with the user id from the answer.
 */
#include "support/services/NewPlayer.h"

#include "data/account/UserAttributeModel.h"
#include "data/boot/DataSets.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/UserApis.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <stdexcept>

namespace Testing {

using namespace Velk;

std::string SignInNewPlayer() {
    if (!NetworkManager::IsValid()) {
        SceneObject::Create("Network")->AddComponent<NetworkManager>();
    }
    const auto answer = NetworkManager::I()->Request(Make<UserRegisterApi>());
    if (!RunUntilInRealTime([&] { return answer->Completed(); }))
        throw std::runtime_error("the registration did not come");
    // A wait that ran out and an answer that failed give different messages, and the error is read
    // only from a completed request.
    if (!answer->Succeeded())
        throw std::runtime_error("the registration failed: " + answer->GetError().ToString());
    const std::string userId = answer->GetValue()->UserDataSet->UserAttribute->UserId;
    SignIn(userId);
    return userId;
}

} // namespace Testing
