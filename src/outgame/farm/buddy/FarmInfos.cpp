/*
 * Wraps a player's mount monster, character or option monster for the farm, linking it to its
 * master records and its assigned status. The constructors follow the links as far as they exist,
 * and a wrapper without a unit stops before reading any. Set and Unset go through two shared
 * templates, which change the status first and then notify listeners, and do neither when there is
 * nothing to change.
 */
#include "outgame/farm/buddy/FarmInfos.h"

#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "presentation/uimodel/UIModelRenderData.h"

namespace Velk {
namespace {

/// Places a wrapper's unit on a farm deck unless it is on one, and tells its listeners so.
template <class Info>
void SetDeck(Info& info, int32_t deckNo) {
    // A unit already on a deck stays there: on deck 1, Set(2) changes nothing and notifies nobody.
    // Moving it takes Unset and then Set.
    if (info.AssignedStatus->IsAssignedDeck())
        return;
    info.AssignedStatus->Set(deckNo);
    info.onValueChanged(Ptr<Info>(&info));
}

template <class Info>
void UnsetDeck(Info& info) {
    if (!info.AssignedStatus->IsAssignedDeck())
        return;
    info.AssignedStatus->Unset();
    info.onValueChanged(Ptr<Info>(&info));
}

} // namespace

// The argument has been moved from by the time the body runs, so the body must use the member.
FarmMountMonsterInfo::FarmMountMonsterInfo(Ptr<UserMountMonsterModel> monster) : UserMountMonster(std::move(monster)) {
    if (!UserMountMonster)
        return;
    MountMonster = UserMountMonster->MountMonster();
    if (MountMonster)
        Monster = MountMonster->Monster();
    AssignedStatus->UpdateAssignedStatus(*UserMountMonster);
}

Ptr<Object> FarmMountMonsterInfo::GetModel() const {
    return UserMountMonster;
}

void FarmMountMonsterInfo::Set(int32_t deckNo) {
    SetDeck(*this, deckNo);
}

void FarmMountMonsterInfo::Unset() {
    UnsetDeck(*this);
}

FarmCharacterInfo::FarmCharacterInfo(Ptr<UserCharacterModel> character) : UserCharacter(std::move(character)) {
    if (!UserCharacter)
        return;
    PlayableCharacter = UserCharacter->PlayableCharacter();
    // A missing playable record leaves Character unset, but the status is still read below.
    if (PlayableCharacter)
        Character = PlayableCharacter->Character();
    AssignedStatus->UpdateAssignedStatus(*UserCharacter);
}

void FarmCharacterInfo::Set(int32_t deckNo) {
    SetDeck(*this, deckNo);
}

void FarmCharacterInfo::Unset() {
    UnsetDeck(*this);
}

FarmOptionMonsterInfo::FarmOptionMonsterInfo(Ptr<UserOptionMonsterModel> monster)
    : UserOptionMonster(std::move(monster)) {
    if (!UserOptionMonster)
        return;
    OptionMonster = UserOptionMonster->OptionMonster();
    if (OptionMonster)
        Monster = OptionMonster->Monster();
    UpdateTrainingFlag();
}

// Can be called again to reread the status from the user's record; without a unit it does nothing.
void FarmOptionMonsterInfo::UpdateTrainingFlag() {
    if (UserOptionMonster)
        AssignedStatus->UpdateAssignedStatus(*UserOptionMonster);
}

// Builds new data on each call, from the master record rather than the user's own.
Ptr<UIModelRenderData> FarmOptionMonsterInfo::CreateRenderData() const {
    const auto data = Make<UIModelRenderData>();
    data->SetRenderData(OptionMonster);
    return data;
}

void FarmOptionMonsterInfo::Set(int32_t deckNo) {
    SetDeck(*this, deckNo);
}

void FarmOptionMonsterInfo::Unset() {
    UnsetDeck(*this);
}

} // namespace Velk
