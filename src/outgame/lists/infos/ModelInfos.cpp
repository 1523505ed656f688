#include "outgame/lists/infos/ModelInfos.h"

#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/UserManager.h"

namespace Velk {

VELK_REGISTER(UserCharacterInfo) {}
VELK_REGISTER(MountMonsterInfo) {}

UserCharacterInfo::UserCharacterInfo(Ptr<UserCharacterModel> userCharacter) : UserCharacter(std::move(userCharacter)) {
    if (UserCharacter)
        PlayableCharacter = UserCharacter->PlayableCharacter();
}

UserCharacterInfo::UserCharacterInfo(Ptr<PlayableCharacterModel> playableCharacter)
    : PlayableCharacter(std::move(playableCharacter)) {}

bool MountMonsterInfo::IsMyItem() const {
    const std::string myUserId = UserManager::GetMyUserId();
    return UserMountMonster && !myUserId.empty() && std::string_view(UserMountMonster->UserId) == myUserId;
}

} // namespace Velk
