#pragma once

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Velk {

class Character;
class ITargetable;
class UIOpmonStatusWindow;

/// Assigns companion name windows from a list that only grows: a released window stays for the next companion. Its
/// host makes it, registers the companions of the controlled unit and follows the unit's targeting.
class OpmonStatusWindowController final : public Object {
public:
    void Initialize(Handle<UIOpmonStatusWindow> prefab, Handle<RectTransform> root);
    /// A free window, the last one freed, or a new one under the root, shows the companion.
    void RegisterTargetCharacter(const Handle<Character>& player, const Handle<Character>& companion);
    void UnregisterTargetCharacter(const Handle<Character>& companion);
    /// Destroys every window.
    void Clear();
    void SetWindowsVisible(bool visible);
    void SetPlayerTarget(const Handle<ITargetable>& target);
    void UnSetPlayerTarget();
    void Pause() {}
    void Resume();

    const std::vector<Handle<UIOpmonStatusWindow>>& Windows() const { return m_StatusWindowList; }

private:
    void SetPlayerTargetActive(bool active);

    Handle<UIOpmonStatusWindow> m_StatusWindowPrefab;
    std::vector<Handle<UIOpmonStatusWindow>> m_StatusWindowList;
    Handle<RectTransform> m_Root;
};

} // namespace Velk
