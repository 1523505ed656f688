/*
 * Draws one cell of a scrolling material list: background, frame, picture and count. The Setup
 * overloads for owned items look up the master record, pass it to the matching master overload and
 * then write the count if that one drew. The master overloads share SetupCommon, which skips a
 * cell that already shows the index and otherwise clears what the last entry left. The picture
 * comes either from the cell's own icon through Loader or from the overlap item, which composes
 * it. Taps report the index that SetupCommon stored last.
 */
#include "outgame/lists/cells/UIMaterialListItem.h"

#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/thumbnails/ThumbnailWidgets.h"
#include "outgame/thumbnails/UIThumbnailOverlapItem.h"

namespace Velk {

VELK_REGISTER(UIMaterialListItem) {
    VELK_FIELDS(m_Frame, m_BG, m_Icon, m_InfoText, m_ThumbnailItemFrameSpriteSet, m_ThumbnailBGSpriteSet,
                m_OverlatpItem, m_InvalidBGColor, m_InvalidInfoTextColor);
    VELK_METHODS(OnClick, OnLongTap);
}

namespace {

/// The frame of a material's rarity; none for a rarity without one.
std::optional<ThumbnailItemFrameType> FrameOf(Rarity rarity) {
    switch (rarity) {
    case Rarity::Star1:
        return ThumbnailItemFrameType::RarityOne;
    case Rarity::Star2:
        return ThumbnailItemFrameType::RarityTwo;
    case Rarity::Star3:
        return ThumbnailItemFrameType::RarityThree;
    case Rarity::Star4:
        return ThumbnailItemFrameType::RarityFour;
    default:
        return std::nullopt;
    }
}

} // namespace

void UIMaterialListItem::WhenCreated() {
    // The valid colours are those the cell starts with. They must be read before SetAsValidItem
    // first changes them, or there would be nothing to return to.
    if (m_BG)
        m_ValidBGColor = m_BG->GetColor();
    if (m_InfoText)
        m_ValidInfoTextColor = m_InfoText->GetColor();
}

Handle<RectTransform> UIMaterialListItem::GetRectTransform() const {
    // Looked up on first use and then kept, even though the method is const.
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
    return m_RectTransform;
}

IconLoader& UIMaterialListItem::Loader() {
    // Made on first use and bound to the icon set at that time, so later entries share one loader
    // and can cancel each other's loading.
    if (!m_Loader)
        m_Loader = Make<IconLoader>(m_Icon);
    return *m_Loader;
}

// Prepares the cell for another entry and returns whether the caller should go on drawing. If the
// cell already shows index 4, a call with 4 returns false and keeps the old callbacks as well.
// When the data behind an unchanged index is different, isForceSetup is needed to redraw it.
bool UIMaterialListItem::SetupCommon(int32_t index, OnClickAction onClick, OnClickAction onLongTap, bool isForceSetup) {
    if (!isForceSetup && index == ScrollElementIndex)
        return false;
    if (m_OverlatpItem) {
        // A composed picture still on its way would show the composed icon again over this entry.
        m_OverlatpItem->CancelLoad();
        m_OverlatpItem->GetSceneObject()->SetActive(false);
    }
    ScrollElementIndex = index;
    // A composed entry may have left the icon transparent, and white makes it opaque and untinted
    // again.
    if (m_Icon)
        m_Icon->SetColor(Color::White());
    m_onClick = std::move(onClick);
    m_OnLongTap = std::move(onLongTap);
    return true;
}

void UIMaterialListItem::SetBackground(ThumbnailBGType type) {
    if (m_BG && m_ThumbnailBGSpriteSet)
        m_BG->SetSprite(m_ThumbnailBGSpriteSet->Get(type));
}

void UIMaterialListItem::SetFrame(ThumbnailItemFrameType type) {
    if (m_Frame && m_ThumbnailItemFrameSpriteSet)
        m_Frame->SetSprite(m_ThumbnailItemFrameSpriteSet->Get(type));
}

// Shared end of the Setups whose picture is a single icon without a rarity frame. `drew` is the
// result of SetupCommon, which has already run as an argument, so the old entry is cleared before
// `load` starts the new picture.
bool UIMaterialListItem::DrawIcon(bool drew, const std::function<IconLoader::TextureLoading(IconLoader&)>& load) {
    if (!drew)
        return false;
    SetFrame(ThumbnailItemFrameType::NonRarity);
    // A composed material switches this object off, so a reused cell has to switch it on again.
    if (m_Icon)
        m_Icon->GetSceneObject()->SetActive(true);
    load(Loader());
    return true;
}

bool UIMaterialListItem::Setup(const DevilStoneModel& devilStone, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    // Stands before the index check, so the background is set even when the call then returns
    // false.
    SetBackground(ThumbnailBGType::NonRarityItemNormal);
    if (!SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup))
        return false;
    SetFrame(ThumbnailItemFrameType::NonRarity);
    // The stone is all composed: the cell's own picture stays transparent, and stops loading what it showed before.
    Loader().Cancel();
    Loader().SetAlpha(0);
    // Has to follow SetupCommon, which cancels the overlap item's loading and hides it; the other
    // way round it would stop the picture just asked for.
    if (m_OverlatpItem)
        m_OverlatpItem->SetupDevilStone(Ptr<DevilStoneModel>(const_cast<DevilStoneModel*>(&devilStone)));
    return true;
}

bool UIMaterialListItem::Setup(const UpgradeMaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    SetBackground(ThumbnailBGType::NonRarityItemNormal);
    // DrawIcon calls the lambda before it returns, so capturing the material by reference is
    // enough.
    return DrawIcon(SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup),
                    [&](IconLoader& loader) { return loader.UpgradeMaterial(material); });
}

bool UIMaterialListItem::Setup(const UtilityTicketModel& ticket, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    SetBackground(ThumbnailBGType::NonRarityItemNormal);
    return DrawIcon(SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup),
                    [&](IconLoader& loader) { return loader.UtilityTicket(ticket); });
}

bool UIMaterialListItem::Setup(const LimitBreakMaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    SetBackground(ThumbnailBGType::NonRarityItemNormal);
    return DrawIcon(SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup),
                    [&](IconLoader& loader) { return loader.LimitbreakMaterial(material); });
}

bool UIMaterialListItem::SetupSymbol(GeneralItemType type, int32_t index, OnClickAction onClick,
                                     OnClickAction onLongTap, bool isForceSetup) {
    // The background follows the type before the index check; a type not named here leaves it as
    // it is.
    if (type == GeneralItemType::CharacterExp || type == GeneralItemType::Money)
        SetBackground(ThumbnailBGType::NonRarityItemNormal);
    else if (type == GeneralItemType::Gold)
        SetBackground(ThumbnailBGType::NonRarityItemSuper);
    return DrawIcon(SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup),
                    [&](IconLoader& loader) { return loader.Symbol(type); });
}

bool UIMaterialListItem::Setup(const MaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    // The result is kept so that the background is set in both cases, before an unchanged index
    // ends the call.
    const bool drew = SetupCommon(index, std::move(onClick), std::move(onLongTap), isForceSetup);
    SetBackground(ThumbnailBGType::Normal);
    if (!drew)
        return false;
    // A rarity without a frame of its own keeps the frame the cell already has.
    if (const auto frame = FrameOf(material.Rarity))
        SetFrame(*frame);
    IconLoader::TextureLoading loading;
    // A material with a monster model is composed by the overlap item. The cell's own icon stops
    // loading and is hidden, so that a late picture of the previous entry cannot appear beneath
    // it.
    if (material.MonsterModelId != 0) {
        Loader().Cancel();
        Loader().SetAlpha(0);
        if (m_Icon)
            m_Icon->GetSceneObject()->SetActive(false);
        if (m_OverlatpItem)
            loading = m_OverlatpItem->SetupMaterial(Ptr<MaterialModel>(const_cast<MaterialModel*>(&material)));
    } else {
        // The previous entry may have been a composed one, which hid this object.
        if (m_Icon)
            m_Icon->GetSceneObject()->SetActive(true);
        loading = Loader().Material(material);
        // A picture that cannot be had leaves an empty, opaque icon.
        if (loading)
            loading->AddFailed({this, [this](const Error&) {
                                    if (m_Icon) {
                                        m_Icon->SetTexture(nullptr);
                                        m_Icon->SetAlpha(1);
                                    }
                                }});
    }
    // Unlike the other Setups, this one reports whether a loading was handed back. A composed
    // material in a cell without an overlap item therefore returns false, and the owned-item
    // overload then writes no count.
    return loading != nullptr;
}

// Writes the count only for a cell that was drawn, so a skipped one keeps its earlier text.
void UIMaterialListItem::ShowCount(bool drew, int32_t count) {
    if (drew && m_InfoText)
        m_InfoText->SetText(Format(InfoTextFormat, count));
}

bool UIMaterialListItem::Setup(const UserDevilStoneModel& devilStone, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    const Ptr<DevilStoneModel> master = devilStone.DevilStone();
    // Without a master record the call stops before it touches the cell: picture, index, callbacks
    // and count all stay as they were.
    const bool drew = master && Setup(*master, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    ShowCount(drew, devilStone.Count);
    return drew;
}

bool UIMaterialListItem::Setup(const UserUpgradeMaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    const Ptr<UpgradeMaterialModel> master = material.UpgradeMaterial();
    const bool drew = master && Setup(*master, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    ShowCount(drew, material.Count);
    return drew;
}

bool UIMaterialListItem::Setup(const UserUtilityTicketModel& ticket, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    const Ptr<UtilityTicketModel> master = ticket.UtilityTicket();
    const bool drew = master && Setup(*master, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    ShowCount(drew, ticket.Count);
    return drew;
}

bool UIMaterialListItem::Setup(const UserLimitBreakMaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    const Ptr<LimitBreakMaterialModel> master = material.LimitBreakMaterial();
    const bool drew = master && Setup(*master, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    ShowCount(drew, material.Count);
    return drew;
}

bool UIMaterialListItem::Setup(const UserMaterialModel& material, int32_t index, OnClickAction onClick,
                               OnClickAction onLongTap, bool isForceSetup) {
    const Ptr<MaterialModel> master = material.Material();
    // The result here depends on the material's loading as well as on the index, and the count
    // follows it.
    const bool drew = master && Setup(*master, index, std::move(onClick), std::move(onLongTap), isForceSetup);
    ShowCount(drew, material.Count);
    return drew;
}

// The Setups change sprites and text but not these colours, so a cell reused for another entry
// keeps its mark until this is called again.
void UIMaterialListItem::SetAsValidItem(bool isValid) {
    if (m_BG)
        m_BG->SetColor(isValid ? m_ValidBGColor : m_InvalidBGColor);
    if (m_InfoText)
        m_InfoText->SetColor(isValid ? m_ValidInfoTextColor : m_InvalidInfoTextColor);
}

void UIMaterialListItem::OnClick() {
    // The index is read at the time of the tap, so a reused cell reports the entry it shows now.
    m_onClick(ScrollElementIndex);
}

void UIMaterialListItem::OnLongTap() {
    m_OnLongTap(ScrollElementIndex);
}

} // namespace Velk
