/*
 * Builds the row of button hints for the scene on top and decides which pad functions are enabled
 * with it. Scenes register callbacks; UpdateButtonGuide finds the one for the top scene, then
 * builds keyboard hints for the mouse or pad hints for a gamepad. Both builders go through
 * UseGuideEntries, which sizes the shared list of buttons before they fill it by index. The result
 * is left in the m_IsEnable flags, and UpdateGuide must run afterwards to show or hide the guide
 * object. SetTutorialState then narrows the buttons already built.
 */
#include "app/input/pad/UIGamePadButton.h"
#include "app/input/pad/UIPadInput.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/layout/Layout.h"
#include "framework/scene/GameScene.h"
#include "framework/scene/GameSceneManager.h"
#include "text/TextHolder.h"
#include <ranges>

namespace Velk {
namespace {

using Icon = GamePadIconType;

// Added ahead of the screen's own entries, each only while its function is still enabled.
const UIGamePadButtonInfo DefaultDecideButton(Icon::A, TextIdSystem::GPDecide);
const UIGamePadButtonInfo DefaultCancelButton(Icon::B, TextIdSystem::GPBack);
const UIGamePadButtonInfo DefaultDetailButton(Icon::Y, TextIdSystem::GPDetail);

// Serves both pad and keyboard entries; an entry's own text takes the place of the system text for
// its id.
template <class Entry>
std::string TextOf(const Entry& entry) {
    return entry.overwriteText ? *entry.overwriteText : TextHolder::SystemTxt(entry.textId);
}

template <class Registration>
void RemoveLatest(std::vector<Registration>& list, const Handle<UIPadInput::Scene>& scene) {
    // base() of a reverse iterator points one past the element it found, so std::prev steps back
    // to it. One entry goes per call; a scene that is not listed changes nothing.
    const auto found = std::ranges::find(list.rbegin(), list.rend(), scene, &Registration::scene);
    if (found != list.rend())
        list.erase(std::prev(found.base()));
}

void PutLeftBeforeRight(std::vector<UIGamePadButtonInfo>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (entries[i - 1].iconType1 == Icon::DPadRight && entries[i].iconType1 == Icon::DPadLeft) {
            std::swap(entries[i - 1], entries[i]);
            // Skips the pair just swapped, so a Right moves back by one place at most: Right,
            // Left, Left becomes Left, Right, Left and not Left, Left, Right.
            ++i;
        }
    }
}

/// Opposite directions share one icon.
std::pair<Icon, Icon> IconsOf(const UIGamePadButtonInfo& entry) {
    if (entry.Has(Icon::DPadLeft) && entry.Has(Icon::DPadRight))
        return {Icon::DPadLeftRight, Icon::None};
    if (entry.Has(Icon::DPadUp) && entry.Has(Icon::DPadDown))
        return {Icon::DPadUpDown, Icon::None};
    return {entry.iconType1, entry.iconType2};
}

} // namespace

void UIPadInput::AddGamePadEditGuide(const Handle<Scene>& scene, EditGuide onGamePadEditGuide) {
    m_SceneGamePadEditGuideList.push_back({scene, std::move(onGamePadEditGuide)});
}

void UIPadInput::SetEmptyGamePadGuide(const Handle<Scene>& scene) {
    AddGamePadEditGuide(scene, [](const Ptr<GamePadControllInfo>& info) {
        // With no entries and no defaults left, the pad builder asks for zero buttons and the
        // guide is hidden.
        info->buttonInfoList.clear();
        info->isDisableEscape = true;
        info->isEnableDetail = false;
        info->isDisableCursor = true;
    });
}

void UIPadInput::RemoveGamePadEditGuide(const Handle<Scene>& scene) {
    RemoveLatest(m_SceneGamePadEditGuideList, scene);
}

void UIPadInput::AddKeyBoardGuide(const Handle<Scene>& scene, KeyboardGuide onGetKeyboardGuide) {
    m_SceneKeyBoardGuideList.push_back({scene, std::move(onGetKeyboardGuide)});
}

void UIPadInput::RemoveKeyBoardGuide(const Handle<Scene>& scene) {
    RemoveLatest(m_SceneKeyBoardGuideList, scene);
}

void UIPadInput::UpdateButtonGuide(bool isEnableEscape, Ptr<GamePadControllInfo> info, bool isGamePadActivated) {
    const auto scenes = SceneManagement::GameSceneManagerBase::I();
    const Handle<Scene> topScene = scenes ? scenes->PeekScene() : nullptr;
    const auto edit = std::ranges::find(m_SceneGamePadEditGuideList, topScene, &SceneGamePadEditGuide::scene);
    if (info && edit != m_SceneGamePadEditGuideList.end()) {
        // The callback changes the info it is given, so it works on a clone rather than on the
        // caller's object.
        info = info->Clone();
        edit->onGamePadEditGuide(info);
    }

    m_IsEnableMouseCursor = !info || !info->isDisableMouseCursor;
    // Cleared first because a builder may not run: on a touch screen, or with a pad that has no
    // info or is not activated, all four stay false.
    m_IsEnableGuide = m_IsEnableCursor = m_IsEnableEscape = m_IsEnableDetail = false;
    if (m_CurrentDevice == PointerDeviceType::Mouse)
        BuildKeyboardGuide(topScene);
    else if (m_CurrentDevice == PointerDeviceType::Gamepad && info && isGamePadActivated)
        BuildGamePadGuide(isEnableEscape, *info);
}

void UIPadInput::BuildKeyboardGuide(const Handle<Scene>& topScene) {
    const auto guide = std::ranges::find(m_SceneKeyBoardGuideList, topScene, &SceneKeyBoardGuide::scene);
    const std::vector<UIKeyboardGuideInfo> entries =
        guide != m_SceneKeyBoardGuideList.end() ? guide->onGetKeyboardGuide() : std::vector<UIKeyboardGuideInfo>();
    // Must come before the loop, which indexes the button list up to entries.size().
    UseGuideEntries(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        m_UIPadButtonList[i]->SetButton(
            Format("[{0}] {1}", KeyboardKey::GetName(entries[i].keyboardId), TextOf(entries[i])));
}

void UIPadInput::BuildGamePadGuide(bool isEnableEscape, const GamePadControllInfo& info) {
    m_IsEnableCursor = !info.isDisableCursor;
    m_IsEnableEscape = isEnableEscape && !info.isDisableEscape;
    m_IsEnableDetail = info.isEnableDetail;
    // A button that the screen maps itself loses its usual meaning.
    for (const UIGamePadButtonInfo& entry : info.buttonInfoList) {
        if (entry.Has(Icon::A))
            m_IsEnableCursor = false;
        else if (entry.Has(Icon::B))
            m_IsEnableEscape = false;
        else if (entry.Has(Icon::Y))
            m_IsEnableDetail = false;
    }

    // Built after the loop above, so the hint for a default disappears together with its function:
    // a screen entry on B alone removes Back.
    std::vector<UIGamePadButtonInfo> entries;
    if (m_IsEnableCursor)
        entries.push_back(DefaultDecideButton);
    if (m_IsEnableEscape)
        entries.push_back(DefaultCancelButton);
    if (m_IsEnableDetail)
        entries.push_back(DefaultDetailButton);
    std::ranges::copy(info.buttonInfoList, std::back_inserter(entries));
    PutLeftBeforeRight(entries);

    UseGuideEntries(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        ShowEntry(*m_UIPadButtonList[i], entries[i]);
    // Set only after the entries are built: with isEnableEscape false and isEnableEscapeCancel
    // true, escape is enabled but no default Back hint appears.
    m_IsEnableEscape = m_IsEnableEscape || info.isEnableEscapeCancel;
}

void UIPadInput::ShowEntry(UIGamePadButton& button, const UIGamePadButtonInfo& entry) const {
    const auto [first, second] = IconsOf(entry);
    // Left and Right in one entry reach the button as DPadLeftRight and None, for the sprites and
    // the types alike.
    button.SetButton(m_GamePadIconSpriteSet->Get(first), m_GamePadIconSpriteSet->Get(second), TextOf(entry), first,
                     second, entry.isSlash);
}

void UIPadInput::UseGuideEntries(std::size_t count) {
    // The list grows and is not shrunk here, so buttons are reused. Growing it first also gives
    // subspan the size it needs: with 5 buttons and a count of 3, the last 2 are hidden.
    while (m_UIPadButtonList.size() < count)
        m_UIPadButtonList.push_back(Instantiate(m_PadButtonPrefab, m_PadButtonRoot));
    for (const Handle<UIGamePadButton>& unused : std::span(m_UIPadButtonList).subspan(count))
        unused->SetVisible(false);
    m_IsEnableGuide = count > 0;
}

void UIPadInput::UpdateGuide() {
    m_GamePadGuide->SetActive(m_IsEnableGuide && m_IsVisible && !m_IsUILock);
}

Handle<Transform> UIPadInput::SetTutorialState(const std::optional<EnumPopupMask<Icon>>& mask, Icon target) {
    m_CurrentState = State::InTutorial;
    // A mask keeps the buttons it lists, and target is then ignored; without a mask the one target
    // is highlighted.
    const bool isHighlighting = !mask;
    if (isHighlighting && target == Icon::None)
        return nullptr;
    const std::vector<Icon> enabled = mask ? mask->GetEnableList() : std::vector{target};

    Handle<UIGamePadButton> found;
    for (const Handle<UIGamePadButton>& entry : m_UIPadButtonList) {
        if (!entry->EnableButton())
            break;
        // With several matches the last one is returned, and the others are left as they are.
        if (std::ranges::any_of(enabled, [&](Icon icon) { return entry->IsMatchIconType(icon); }))
            found = entry;
        else
            entry->SetVisible(false);
    }
    if (isHighlighting && !found) {
        // The first button stands in for a missing target only if it matches None; the loop may
        // have hidden it, so it is shown again.
        if (!m_UIPadButtonList.front()->IsMatchIconType(Icon::None))
            return nullptr;
        found = m_UIPadButtonList.front();
        found->SetVisible(true);
    }

    m_IsEnableGuide = static_cast<bool>(found);
    UpdateGuide();
    // The buttons hidden above change the row, so it is laid out at once, before the caller gets
    // the transform.
    if (isHighlighting)
        Layout::RebuildNow(*RectTransform::Of(*m_PadButtonRoot->GetSceneObject()));
    return found ? found->GetTransform() : nullptr;
}

} // namespace Velk
