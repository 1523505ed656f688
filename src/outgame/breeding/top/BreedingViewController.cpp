/*
 * Keeps a character, a mount type and an idle clip for the left and the right parent, and looks up
 * their idle and walk clips. The Change overloads all end in `Change`, which updates one side at a
 * time, and the clip getters read the mount type stored there. Clips come from the asset data, so
 * it has to be set before a monster is changed: setting it later does not revisit the sides.
 */
#include "outgame/breeding/top/BreedingViewController.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"

namespace Velk {

VELK_REGISTER(BreedingViewController) {}

BreedingViewController::BreedingViewController()
    : m_LeftMonster(Make<SimpleCharacterCreate>("Left")), m_RightMonster(Make<SimpleCharacterCreate>("Right")) {}

void BreedingViewController::ChangeLeftMonster(const Ptr<UserMountMonsterModel>& monster) {
    // The kind is read from the owned monster; with no monster both arguments are null and the
    // side is emptied.
    Change(true, monster, monster ? monster->MountMonster() : nullptr);
}

void BreedingViewController::ChangeLeftMonster(const Ptr<MountMonsterModel>& monster) {
    Change(true, monster, monster);
}

void BreedingViewController::ChangeRightMonster(const Ptr<UserMountMonsterModel>& monster) {
    Change(false, monster, monster ? monster->MountMonster() : nullptr);
}

void BreedingViewController::ChangeRightMonster(const Ptr<MountMonsterModel>& monster) {
    Change(false, monster, monster);
}

void BreedingViewController::Change(bool left, Ptr<Object> record, const Ptr<MountMonsterModel>& master) {
    const Ptr<SimpleCharacterCreate>& side = left ? m_LeftMonster : m_RightMonster;
    MountType& mountType = left ? m_LeftMountType : m_RightMountType;
    side->SetCurrentCharacter(std::move(record));
    // The mount type is stored before the clip is looked up, because the lookup reads it through
    // this reference. With no kind it becomes None.
    mountType = master ? master->MountType : MountType::None;
    side->SetClip(m_AssetData ? m_AssetData->IdleClip(left, mountType) : nullptr);
}

Ptr<AnimationClip> BreedingViewController::GetLeftMonsterIdleMotionClip() const {
    return m_AssetData ? m_AssetData->IdleClip(true, m_LeftMountType) : nullptr;
}

Ptr<AnimationClip> BreedingViewController::GetRightMonsterIdleMotionClip() const {
    return m_AssetData ? m_AssetData->IdleClip(false, m_RightMountType) : nullptr;
}

Ptr<AnimationClip> BreedingViewController::GetLeftMonsterWalkMotionClip() const {
    return m_AssetData ? m_AssetData->WalkClip(true, m_LeftMountType) : nullptr;
}

Ptr<AnimationClip> BreedingViewController::GetRightMonsterWalkMotionClip() const {
    return m_AssetData ? m_AssetData->WalkClip(false, m_RightMountType) : nullptr;
}

void BreedingViewController::PlayDirection() {
    m_IsDirectionPlaying = true;
    OnChangeDirectionStatus(Ptr<BreedingViewController>(this));
}

void BreedingViewController::OnCompleteTimelineAnimation() {
    // The flag drops before either event, so listeners already read false from
    // `IsDirectionPlaying`.
    m_IsDirectionPlaying = false;
    OnCompleteTimeLine();
    OnChangeDirectionStatus(Ptr<BreedingViewController>(this));
}

} // namespace Velk
