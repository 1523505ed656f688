#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"

namespace Velk {

struct BadgeModel;

/// A button of the dictionary's top menu, with its "new" mark following a badge.
class MonsterDictionarySelectButtonViewModel final : public VelkViewModel {
public:
    /// The mark follows every value of the badge; none shows no mark.
    void Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& badge);

    bool HasNew() const { return m_HasNew.Get(); }

    VELK_EVENT(Click) { OnClick(); }
    Action<> OnClick;

private:
    void OnBadge(Ptr<BadgeModel> badge);

    Property<bool> m_HasNew{this, "HasNew"};
};

/// The dictionary's top menu: the mount monsters and the option monsters.
class MonsterDictionaryTopViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& mountMonsterBadge,
               const Ptr<SimpleModel<Ptr<BadgeModel>>>& optionMonsterBadge);

    Ptr<MonsterDictionarySelectButtonViewModel> MountMonster() const { return m_MountMonster.Get(); }
    Ptr<MonsterDictionarySelectButtonViewModel> OptionMonster() const { return m_OptionMonster.Get(); }
    Action<>& OnClickMountMonster() { return m_MountMonster.Get()->OnClick; }
    Action<>& OnClickOptionMonster() { return m_OptionMonster.Get()->OnClick; }

private:
    Property<Ptr<MonsterDictionarySelectButtonViewModel>> m_MountMonster{
        this, "MountMonster", Make<MonsterDictionarySelectButtonViewModel>()};
    Property<Ptr<MonsterDictionarySelectButtonViewModel>> m_OptionMonster{
        this, "OptionMonster", Make<MonsterDictionarySelectButtonViewModel>()};
};

} // namespace Velk
