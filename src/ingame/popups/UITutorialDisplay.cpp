/*
 * Presents one step of an in-quest tutorial through two independent components: a panel with
 * description, counter and key icons, and a hand that loops an animation. The panel finds its
 * texts by tutorial type in a static table, where desktop texts take precedence on the desktop
 * build. It remembers the last type and pointer device, so a change of device can redraw the icons
 * without another Setup. The hand remembers the object it activated, so that Close can switch off
 * that one.
 */
#include "ingame/popups/UITutorialDisplay.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/input/InputManager.h"
#include "app/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(UITutorialDisplay) {
    VELK_FIELDS(m_Description, m_DescriptionText, m_DescriptionPC, m_PlusIconObj, m_KeyIcon2Obj, m_KeyIcon1, m_KeyIcon2,
                m_ActionLabel, m_LBSprite, m_RBSprite, m_YSprite, m_2Sprite, m_SpaceSprite, m_Counter,
                m_CounterTitleText, m_CountText, m_MaxCountText, m_AnimationController);
}

VELK_REGISTER(UITutorialHand) {
    VELK_FIELDS(m_TapSkill, m_ExtremeSkill, m_CharacterChange, m_FlickSkill, m_PlayerStep, m_PlayerMove);
}

namespace {

using Type = InGameTutorialType;

/// What the panel says for a type; a type absent from the table hides the panel.
struct TutorialTexts {
    Type type;
    // Empty when the type has no text outside the desktop build; Setup then hides the panel there.
    std::optional<TextIdSystem> description;
    // Set only for types that count; without it Setup hides the counter and maxCount goes unused.
    std::optional<TextIdHeading> counterTitle;
    /// The desktop build's own description and action label.
    std::optional<TextIdSystem> desktopDescription;
    // A function rather than a string, so that the text is looked up at each Setup and not once
    // when the static table is built.
    std::function<std::string()> desktopActionLabel;
};

const std::vector<TutorialTexts>& Table() {
    static const std::vector<TutorialTexts> table{
        {Type::PlayerMove, TextIdSystem::IngameTutorialText1, {}, {}, {}},
        {Type::PlayerStep, TextIdSystem::IngameTutorialText2, TextIdHeading::NumberOfSuccesses, {}, {}},
        {Type::TapSkill, TextIdSystem::IngameTutorialText3, TextIdHeading::NumberOfSubjugation, {}, {}},
        {Type::FlickSkill, TextIdSystem::IngameTutorialText4, TextIdHeading::NumberOfSuccesses, {}, {}},
        {Type::Break,
         TextIdSystem::IngameTutorialText5,
         {},
         TextIdSystem::IngameTutorialText5_2,
         [] { return TextHolder::Get(TextIdPage::SkillUp); }},
        {Type::ExtreamSkill,
         TextIdSystem::IngameTutorialText6,
         {},
         {},
         [] { return TextHolder::StatusTxt(TextIdStatus::OmegaDrive); }},
        // The weak point has a panel on the desktop build only.
        {Type::WeakPoint,
         {},
         {},
         TextIdSystem::IngameTutorialText4_2,
         [] { return TextHolder::Get(TextIdPage::SkillUp); }},
        {Type::CharacterChange, TextIdSystem::IngameTutorialText7, {}, {}, {}},
        {Type::PlayerStep2, TextIdSystem::IngameTutorialText8, {}, {}, {}},
    };
    return table;
}

// The pointer stays valid because the table is static and constant; null means that the type has
// no entry.
const TutorialTexts* TextsOf(Type type) {
    for (const TutorialTexts& texts : Table())
        if (texts.type == type)
            return &texts;
    return nullptr;
}

bool IsDesktopBuild() {
    return GameManager::IsStandaloneWin();
}

// Skips an unset handle, so callers need not check each part of the panel themselves.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text)
        text->SetText(value);
}

} // namespace

void UITutorialDisplay::WhenCreated() {
    if (!InputManager::IsValid() || !InputManager::I()->DeviceDetector())
        return;
    const Ptr<IInputDeviceDetector>& detector = InputManager::I()->DeviceDetector();
    detector->OnChangePointerDevice.Add(this, &UITutorialDisplay::OnChangeDevice);
    // Read once here so that the icons suit the device even before the first change event.
    m_CurrentDeviceType = detector->CurrentPointerDevice();
}

void UITutorialDisplay::WhenDestroyed() {
    if (InputManager::IsValid() && InputManager::I()->DeviceDetector())
        InputManager::I()->DeviceDetector()->OnChangePointerDevice.Remove(this, &UITutorialDisplay::OnChangeDevice);
}

void UITutorialDisplay::OnChangeDevice(PointerDeviceType device) {
    m_CurrentDeviceType = device;
    SetPCDescriptionIcon(m_CurrentTutorialType, device);
}

void UITutorialDisplay::Setup(InGameTutorialType type, int32_t maxCount) {
    m_CurrentTutorialType = type;
    const bool desktop = IsDesktopBuild();
    const TutorialTexts* texts = TextsOf(type);
    // On the desktop Break gives IngameTutorialText5_2, elsewhere IngameTutorialText5. TapSkill
    // has no desktop text, so IngameTutorialText3 serves both. WeakPoint off the desktop yields
    // nothing, as does a type without an entry.
    const std::optional<TextIdSystem> description =
        !texts ? std::nullopt : (desktop && texts->desktopDescription ? texts->desktopDescription : texts->description);
    if (!description) {
        HidePanel();
        if (desktop)
            SetPCDescriptionIcon(type, m_CurrentDeviceType);
        return;
    }
    if (desktop && texts->desktopActionLabel)
        SetText(m_ActionLabel, texts->desktopActionLabel());
    SetActive(m_Description, true);
    SetActive(m_DescriptionPC, desktop);
    SetText(m_DescriptionText, TextHolder::SystemTxt(*description));
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_SHOW);
    if (texts->counterTitle) {
        SetActive(m_Counter, true);
        SetText(m_CounterTitleText, TextHolder::HeadingTxt(*texts->counterTitle));
        SetText(m_MaxCountText, std::to_string(maxCount));
    } else {
        SetActive(m_Counter, false);
    }
    if (desktop)
        SetPCDescriptionIcon(type, m_CurrentDeviceType);
}

void UITutorialDisplay::HidePanel() {
    SetActive(m_Description, false);
    SetActive(m_Counter, false);
}

void UITutorialDisplay::SetCount(int32_t count) {
    SetText(m_CountText, std::to_string(count));
}

void UITutorialDisplay::Close(Action<> onCloseFinish) {
    // With no active panel or no animation there is no end to wait for, so the callback runs
    // within this call; otherwise the hide animation carries it.
    if (!m_Description || !m_Description->IsActiveSelf() || !m_AnimationController) {
        onCloseFinish();
        return;
    }
    m_AnimationController->Play(ANIM_NAME_HIDE, -1, 1, onCloseFinish);
}

void UITutorialDisplay::SetPCDescriptionIcon(InGameTutorialType tutorialType, PointerDeviceType deviceType) {
    const bool gamepad = deviceType == PointerDeviceType::Gamepad;
    // Only a gamepad uses the plus and the second icon; other devices, None included, show a
    // single key.
    SetActive(m_PlusIconObj, gamepad);
    SetActive(m_KeyIcon2Obj, gamepad);
    // Break and WeakPoint share their keys, and ExtreamSkill is the only other type with key
    // sprites. For the rest, just the visibility set above changes.
    const bool breakKey = tutorialType == Type::Break || tutorialType == Type::WeakPoint;
    if (!breakKey && tutorialType != Type::ExtreamSkill)
        return;
    const auto setSprite = [](const Handle<Image>& image, const Ptr<Sprite>& sprite) {
        if (image)
            image->SetSprite(sprite);
    };
    // Break on a gamepad shows m_LBSprite and m_YSprite, ExtreamSkill m_LBSprite and m_RBSprite.
    // On other devices they show m_2Sprite and m_SpaceSprite.
    if (gamepad) {
        setSprite(m_KeyIcon1, m_LBSprite);
        setSprite(m_KeyIcon2, breakKey ? m_YSprite : m_RBSprite);
    } else {
        setSprite(m_KeyIcon1, breakKey ? m_2Sprite : m_SpaceSprite);
    }
}

Handle<SceneObject> UITutorialHand::HandOf(InGameTutorialType type) const {
    switch (type) {
    case Type::PlayerMove:
        return m_PlayerMove;
    case Type::PlayerStep:
        return m_PlayerStep;
    case Type::TapSkill:
        return m_TapSkill;
    case Type::FlickSkill:
    case Type::Break:
    case Type::WeakPoint:
        return m_FlickSkill;
    case Type::ExtreamSkill:
        return m_ExtremeSkill;
    case Type::CharacterChange:
        return m_CharacterChange;
    // PlayerStep2 ends up here, among others; the empty handle makes Setup return without touching
    // a hand that is already shown.
    default:
        return {};
    }
}

void UITutorialHand::Setup(InGameTutorialType type) {
    const Handle<SceneObject> hand = HandOf(type);
    if (!hand)
        return;
    m_ActiveHandObject = hand;
    hand->SetActive(true);
    m_AnimationController = hand->GetComponent<SimpleAnimationController>();
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME_LOOP);
}

void UITutorialHand::Close() {
    // The stored handle is emptied as it is read, so a second Close finds nothing to do.
    if (const Handle<SceneObject> hand = std::exchange(m_ActiveHandObject, {}))
        hand->SetActive(false);
    if (const Handle<SimpleAnimationController> controller = std::exchange(m_AnimationController, {}))
        controller->ImmediateEnd();
}

} // namespace Velk
