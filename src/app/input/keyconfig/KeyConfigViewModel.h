#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/input/rebind/VelkInputBindingConfigurator.h"

namespace Velk {

/// One binding of a key-config screen.
class KeyConfigElementViewModel final : public VelkViewModel {
public:
    /// Empty when it is unassigned.
    Property<std::string> Path{this, "Path"};
    /// It waits for a key.
    Property<bool> IsEditing{this, "IsEditing"};
    /// It collides with another.
    Property<bool> IsError{this, "IsError"};
};

/// What the two key-config screens share. They change the live bindings; storing them is up to the host screen.
class KeyConfigViewModel : public VelkViewModel {
public:
    using Configurator = InputRebind::VelkInputBindingConfigurator;

    void SetupGamepad(Ptr<Configurator> config) { m_Config = std::move(config); }

    // A view model that is not one of the rows does nothing.
    VELK_EVENT(ClickEdit, Ptr<KeyConfigElementViewModel> row);
    VELK_EVENT(ClickUnset, Ptr<KeyConfigElementViewModel> row);
    VELK_EVENT(ClickDefault);

    Action<> OnClickDefault;

protected:
    struct Row : Property<Ptr<KeyConfigElementViewModel>> {
        Row(ViewModel* owner, std::string_view path) : Property(owner, path, Make<KeyConfigElementViewModel>()) {}
    };
    struct Relation {
        Relation(const Row& row, InputRebind::Rebinder rebinder) : row(row.Get()), rebinder(std::move(rebinder)) {}

        Ptr<KeyConfigElementViewModel> row;
        InputRebind::Rebinder rebinder;
    };

    /// Shows the rows' bindings, now and whenever the configurator changes them.
    void Follow(std::vector<Relation> relations);
    /// How many bindings use the key of this one, itself included.
    virtual int CountUses(const InputRebind::Rebinder& rebinder) const = 0;

    Ptr<Configurator> m_Config;
    Row m_Attack{this, "Attack"};
    Row m_LongTapSkill{this, "LongTapSkill"};
    Row m_Minimon1{this, "Minimon1"};
    Row m_Minimon2{this, "Minimon2"};
    Row m_CharacterChange1{this, "CharacterChange1"};
    Row m_CharacterChange2{this, "CharacterChange2"};
    Row m_FlickSkillUp{this, "FlickSkillUp"};
    Row m_FlickSkillDown{this, "FlickSkillDown"};
    Row m_FlickSkillLeft{this, "FlickSkillLeft"};
    Row m_FlickSkillRight{this, "FlickSkillRight"};
    Row m_OmegaDrive{this, "OmegaDrive"};

private:
    void Refresh();
    void StopEditing();
    void OnRebindEnded(const InputRebind::Rebinder& rebinder);

    std::vector<Relation> m_Relations;
};

/// A combination has two rows, the second of which ends in 2.
class KeyConfigGamepadViewModel final : public KeyConfigViewModel {
public:
    KeyConfigGamepadViewModel();
    void Setup(Ptr<Configurator> config, float cursorSpeed);

    Action<float> OnChangeCursorSpeed;

private:
    int CountUses(const InputRebind::Rebinder& rebinder) const override;

    Row m_Step{this, "Step"};
    Row m_FlickSkillUp2{this, "FlickSkillUp2"};
    Row m_FlickSkillDown2{this, "FlickSkillDown2"};
    Row m_FlickSkillLeft2{this, "FlickSkillLeft2"};
    Row m_FlickSkillRight2{this, "FlickSkillRight2"};
    Row m_OmegaDrive2{this, "OmegaDrive2"};
    Property<float> m_CursorSpeed{this, "CursorSpeed"};
};

class KeyConfigKeyboardViewModel final : public KeyConfigViewModel {
public:
    void Setup(Ptr<Configurator> config);

private:
    int CountUses(const InputRebind::Rebinder& rebinder) const override;

    Row m_MoveForward{this, "MoveForward"};
    Row m_MoveBack{this, "MoveBack"};
    Row m_MoveLeft{this, "MoveLeft"};
    Row m_MoveRight{this, "MoveRight"};
};

} // namespace Velk
