#pragma once

namespace Velk {

class Character;
class CharacterModuleBackupValue;

/// A pluggable part of a character. `Character::AttachModule` registers it by the roles it implements and sends it
/// the notices below; a module is on or off through its switch, which starts in `DefaultActiveState`.
class CharacterModule : public Object {
public:
    bool IsActive() const { return m_IsActive; }
    /// Calls `OnActive` or `OnDeactive` when the state changes, and nothing otherwise.
    void SetActive(bool active);

    /// The notices of the character, in the order that `Character` sends them.
    void NotifyAttach(Character& character);
    void NotifyDetach();
    void NotifyDied() { OnDied(); }
    void NotifyReset();
    void NotifyDestroy() { OnDestroy(); }
    virtual void OnCreateBackupValue(CharacterModuleBackupValue& /*backupValue*/) {}
    virtual void OnReturnBackupValue(const CharacterModuleBackupValue& /*backupValue*/) {}

protected:
    virtual bool DefaultActiveState() const { return true; }
    virtual void OnAttach(Character& /*character*/) {}
    virtual void OnDetach() {}
    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void OnDied() {}
    virtual void OnReset() {}
    virtual void OnDestroy() {}

private:
    bool m_IsActive = false;
};

/// A module that runs once per frame step of its character while its switch is on.
class ITickModule {
public:
    virtual ~ITickModule() = default;
    virtual void Tick() = 0;
};

} // namespace Velk
