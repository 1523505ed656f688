/*
 * Small parts for item and character cells: some turn a bound value into an object name or an icon
 * path, others show a name plate, a star row, a compare arrow or a unit colour. They share no
 * state and work on their own handles. The star row has the longest path: Create goes through
 * PreLoad, whose callback reaches CreateRow once the template is there or could not be had. The
 * name plate runs its fades as routines and returns to the alpha that WhenCreated read.
 */
#include "outgame/lists/cells/ItemViewParts.h"

#include "app/animation/SimpleAnimationController.h"
#include "assets/resources/ResourceManager.h"
#include "assets/ui/ColorSets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "outgame/breeding/hatching/UIUnidentifiedRarityStarAnimation.h"

namespace Velk {

VELK_REGISTER(NameBinder) {}
VELK_REGISTER(CharacterIdToIconAssetPathConverter) {}
VELK_REGISTER(StartRarityStarAnimationCommand) {
    VELK_FIELDS(Target);
}
VELK_REGISTER(UICharacterName) {
    VELK_FIELDS(m_NameBase, m_CharacterName);
}
VELK_REGISTER(UIStarCreater) {
    VELK_FIELDS(m_Size, m_Spacing, m_StarsItem, m_PrefabStarsDefault);
}
VELK_REGISTER(UICompareIcon) {
    VELK_FIELDS(m_AnimationController);
}
VELK_REGISTER(UnitColorGraphic) {
    VELK_FIELDS(m_Target, m_UnitColor);
}

void NameBinder::OnValueChanged(const std::string& value) {
    GetSceneObject()->SetName(value);
}

AssetPath::AssetPathData CharacterIdToIconAssetPathConverter::ConvertFromValue(const Ptr<IContext>& /*context*/,
                                                                               const int32_t& value) {
    return AssetPath::CharacterIcon::NameData(value);
}

void StartRarityStarAnimationCommand::WhenCreated() {
    Command::WhenCreated();
    // A Target that is already set wins; otherwise the animation is looked up on the command's own
    // object.
    if (!Target)
        Target = GetComponent<UIUnidentifiedRarityStarAnimation>();
}

void StartRarityStarAnimationCommand::WhenEnabled() {
    // Listens only while enabled. WhenDisabled removes the same pair of object and method, so
    // switching the command off and on does not report one start twice.
    if (Target)
        Target->OnStartAnimation.Add(this, &StartRarityStarAnimationCommand::OnStartAnimation);
}

void StartRarityStarAnimationCommand::WhenDisabled() {
    if (Target)
        Target->OnStartAnimation.Remove(this, &StartRarityStarAnimationCommand::OnStartAnimation);
}

void StartRarityStarAnimationCommand::OnStartAnimation(int rarity) {
    // The event carries a plain int, but GetArgumentTypes promises a Rarity, hence the cast before
    // the value goes out.
    ExecuteWith(Value(static_cast<Rarity>(rarity)));
}

void UICharacterName::WhenCreated() {
    // Has to be read before Initialize or a fade changes it. Read later it could be 0, and
    // ShowNameFrameByAlpha would fade to nothing.
    if (m_NameBase)
        m_DefaultAlpha = m_NameBase->GetColor().a;
}

void UICharacterName::SetName(const std::string& name, bool /*isDisplaying*/) {
    if (m_CharacterName)
        m_CharacterName->SetText(name);
}

void UICharacterName::SetActiveNametext(bool active) {
    if (m_CharacterName)
        m_CharacterName->GetSceneObject()->SetActive(active);
}

void UICharacterName::ResetName() {
    if (m_CharacterName)
        m_CharacterName->SetText("");
}

void UICharacterName::ShowNameFrameByAlpha(float time, Action<> onComplete) {
    StartRoutine(Fade(m_DefaultAlpha, time, std::move(onComplete)));
}

void UICharacterName::HideNameFrameByAlpha(float time, Action<> onComplete) {
    StartRoutine(Fade(0, time, std::move(onComplete)));
}

void UICharacterName::Initialize() {
    // With a time of 0, Fade skips its loop and sets the alpha without waiting for a frame.
    HideNameFrameByAlpha(0);
}

// Moves the plate's alpha evenly from its present value to the given one. Without a plate the
// routine ends early and does not call onComplete.
Routine UICharacterName::Fade(float alpha, float time, Action<> onComplete) {
    if (!m_NameBase)
        co_return;
    // Each frame moves by the time of the frame before, so the first frame moves nothing.
    const float rate = time > 0 ? (alpha - m_NameBase->GetColor().a) / time : 0;
    float elapsed = 0;
    float step = 0;
    // From alpha 1 to 0 in 0.5 seconds the rate is -2 per second, so frames of 0.1 seconds give 1,
    // 0.8, 0.6 and so on.
    while (elapsed < time) {
        // The plate can go away while the routine waits for the next frame, so each turn checks it
        // again.
        if (!m_NameBase)
            co_return;
        m_NameBase->SetAlpha(m_NameBase->GetColor().a + rate * step);
        step = Clock::DeltaTime();
        elapsed += step;
        co_await NextFrame();
    }
    // The last step read in the loop is never applied, so the target is set outright to end
    // exactly on it.
    if (m_NameBase)
        m_NameBase->SetAlpha(alpha);
    onComplete();
}

Handle<SceneObject> UIStarCreater::PrefabStarsDefault() const {
    if (!m_PrefabStarsDefault)
        EngineLog::Error("m_PrefabStarsDefault == null", this);
    return m_PrefabStarsDefault;
}

void UIStarCreater::PreLoad(Action<> onLoaded) {
    // Calls back at once when the template is already there, and also when there is no resource
    // manager to load it; the caller finds out by asking for the prefab.
    if (m_PrefabStarsDefault || !ResourceManager::IsValid()) {
        onLoaded();
        return;
    }
    const auto loading = ResourceManager::I()->LoadHolder<SceneObject>(AssetPath::UI_Prefabs::NameData(PREFAB_NAME));
    loading->AddCompleted(
        {this, [this, onLoaded, loading](const Ptr<ResourceHolder<SceneObject>>& holder, const Error&) {
             if (holder && holder->GetAsset()) {
                 // The holder is kept for as long as this component, next to the handle to its
                 // asset.
                 m_PrefabHolder = holder;
                 m_PrefabStarsDefault = Handle<SceneObject>(holder->GetAsset());
             }
             onLoaded();
         }});
}

void UIStarCreater::Create(ITEM_STAR_TYPE type, Rarity rarity) {
    if (IsLoaded)
        return;
    PreLoad({this, [this, type, rarity] { CreateRow(type, rarity); }});
}

void UIStarCreater::CreateRow(ITEM_STAR_TYPE type, Rarity rarity) {
    // Checked again because several Create calls can wait on the same load before a row exists;
    // the first callback makes the row and the others stop here.
    if (IsLoaded)
        return;
    const Handle<SceneObject> prefab = GetStarItemPrefab(type);
    if (!prefab) {
        EngineLog::Error("StarPrefab not found.", this);
        return;
    }
    const Handle<SceneObject> row = Instantiate(prefab, GetTransform());
    row->SetActive(true);
    const auto children = row->GetTransform()->Children();
    const auto count = static_cast<int32_t>(children.size());
    const auto stars = static_cast<int32_t>(rarity);
    const auto size = static_cast<float>(ToNumber(m_Size));
    for (int32_t place = 0; place < count; ++place) {
        const Handle<SceneObject> child = children[static_cast<std::size_t>(place)]->GetSceneObject();
        if (const Handle<RectTransform> rect = RectTransform::Of(*child))
            rect->SetSizeDelta({size, size});
        // Stars fill from the end of the row: with 5 children and a rarity of 3, places 2, 3 and 4
        // show. An image switched off in the template stays off.
        if (const Handle<Image> image = child->GetComponent<Image>())
            image->SetEnabled(image->IsEnabled() && place >= count - stars);
    }
    if (const auto layout = row->GetComponent<HorizontalLayoutGroup>())
        layout->SetSpacing(static_cast<float>(ToNumber(m_Spacing)));
    IsLoaded = true;
}

// Redraws an existing row for another rarity. Unlike CreateRow it ignores whether an image was
// enabled before, so stars hidden for a lower rarity come back. A rarity above the number of
// children gives a negative `hidden` and shows them all.
void UIStarCreater::UpdateRarity(const Handle<SceneObject>& starsObject, Rarity rarity) {
    if (!starsObject)
        return;
    const auto children = starsObject->GetTransform()->Children();
    const auto hidden = static_cast<int32_t>(children.size()) - static_cast<int32_t>(rarity);
    for (std::size_t place = 0; place < children.size(); ++place)
        if (const Handle<Image> image = children[place]->GetSceneObject()->GetComponent<Image>())
            image->SetEnabled(static_cast<int32_t>(place) >= hidden);
}

void UICompareIcon::SetGoodUpBadDown(int32_t diff) {
    // A diff of 5 plays "good_up" and -3 plays "bad_down". For 0 the choice does not matter, since
    // Play hides the icon instead.
    Play(diff, diff > 0 ? "good_up" : "bad_down");
}

void UICompareIcon::SetGoodDownBadUp(int32_t diff) {
    Play(diff, diff < 0 ? "good_down" : "bad_up");
}

void UICompareIcon::Play(int32_t diff, const std::string& clip) {
    if (!m_AnimationController)
        return;
    // Equal values show no arrow. The object is switched on before the clip is started on it.
    m_AnimationController->GetSceneObject()->SetActive(diff != 0);
    if (diff != 0)
        m_AnimationController->Play(clip);
}

void UnitColorGraphic::SetColor(UnitColorType unitColor) {
    // Without a target or a colour set the graphic keeps its present colour.
    if (m_Target && m_UnitColor)
        m_Target->SetColor(m_UnitColor->ElementAt(static_cast<int>(unitColor)));
}

} // namespace Velk
