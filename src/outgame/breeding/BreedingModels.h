#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

struct BreedingPreviewResponse;
struct FriendBreedingPreviewResponse;
struct MountMonsterModel;
struct UserMountMonsterModel;

/// Whether both are there and are the same monster of the player's.
bool IsSameMonster(const Ptr<UserMountMonsterModel>& a, const Ptr<UserMountMonsterModel>& b);

/// The two parents of a breeding: the male always on the left, the female on the right.
class BreedingMonsterPair final : public Object {
public:
    const Ptr<UserMountMonsterModel>& MaleMonster() const { return m_MaleMonster; }
    const Ptr<UserMountMonsterModel>& FemaleMonster() const { return m_FemaleMonster; }
    /// These store without telling anyone.
    void SetMaleMonsterQuietly(Ptr<UserMountMonsterModel> monster) { m_MaleMonster = std::move(monster); }
    void SetFemaleMonsterQuietly(Ptr<UserMountMonsterModel> monster) { m_FemaleMonster = std::move(monster); }

    /// These tell the side's listeners, also when the monster is the one already there.
    void SetMaleMonster(Ptr<UserMountMonsterModel> monster);
    void SetFemaleMonster(Ptr<UserMountMonsterModel> monster);
    /// Empties the male side, then the female side.
    void Clear();
    /// The grade of the male's kind, else of the female's, else 0: the grade that the other side must have.
    int32_t SelectableGrade() const;

    Action<Ptr<UserMountMonsterModel>> OnChangeMaleMonster;
    Action<Ptr<UserMountMonsterModel>> OnChangeFemaleMonster;

private:
    Ptr<UserMountMonsterModel> m_MaleMonster;
    Ptr<UserMountMonsterModel> m_FemaleMonster;
};

/// What the server says that a pair would give.
class BreedingPreviewMonster final : public Object {
public:
    explicit BreedingPreviewMonster(const BreedingPreviewResponse& response);
    explicit BreedingPreviewMonster(const FriendBreedingPreviewResponse& response);

    /// None when the answer names no kind.
    const Ptr<MountMonsterModel>& MountMonster() const { return m_MountMonster; }
    /// The player has never had a monster of this kind.
    bool IsNew() const { return m_IsNew; }
    /// The elements that the child may have.
    const std::vector<ElementalType>& ElementalTypes() const { return m_ElementalTypes; }

private:
    BreedingPreviewMonster(int64_t mountMonsterId, bool isNew, std::vector<ElementalType> elementalTypes);

    Ptr<MountMonsterModel> m_MountMonster;
    bool m_IsNew = false;
    std::vector<ElementalType> m_ElementalTypes;
};

/// One parent's seat, which also shows whose monster sits in it.
class BreedingTarget final : public Object {
public:
    const Ptr<UserMountMonsterModel>& TargetModel() const { return m_TargetModel; }
    /// Another monster, or none, takes the seat and is announced; the same monster again changes nothing.
    void SetTargetModel(Ptr<UserMountMonsterModel> monster);

    bool HasModel() const { return m_TargetModel != nullptr; }
    Ptr<MountMonsterModel> MountMonsterModel() const;
    /// The empty text for an empty seat.
    std::string GetName() const;
    /// `Strike` for an empty seat.
    Velk::MountType GetMountType() const;
    Velk::ElementalType GetElementalType() const;
    /// The grade as a number, or the empty text.
    std::string FormattedGenerationCountText() const;

    void OnLongTap() {}
    /// Opens the detail popup of the seated monster.
    void OnClickDetail();

    Action<Ptr<BreedingTarget>> OnModelChange;

private:
    Ptr<UserMountMonsterModel> m_TargetModel;
};

/// A parent's seat as its card shows it. Only whether the seat is filled follows the seat; the rest shows the monster
/// seated at set-up.
class BreedingTargetViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<BreedingTarget>& target, std::string userName);
    void SetUserName(std::string userName) { m_UserName.Set(std::move(userName)); }

private:
    void OnLongTap();
    void OnClickDetail();

    Ptr<BreedingTarget> m_Target;
    Property<bool> m_HasModel{this, "HasModel"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Generation{this, "Generation"};
    Property<Velk::ElementalType> m_ElementType{this, "ElementType"};
    Property<Velk::MountType> m_MountType{this, "MountType"};
    Property<std::string> m_UserName{this, "UserName"};
    DataBinding::EventMethod m_OnLongTap{this, "OnLongTap", &BreedingTargetViewModel::OnLongTap};
    DataBinding::EventMethod m_OnClickDetail{this, "OnClickDetail", &BreedingTargetViewModel::OnClickDetail};
};

} // namespace Velk
