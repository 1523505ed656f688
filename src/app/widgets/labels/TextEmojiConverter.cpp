/*
 * Turns sprite tags in a label's text into pictures. Set swaps each tag for a sized placeholder
 * character, records that character's index, writes the result to the label and readies one pooled
 * child per tag. When the label's mesh is built, ModifyMesh finds the placeholder glyphs by those
 * indices, hides them and hands the picture's quad to the child of the same ordinal, which redraws
 * itself. Tags and children are paired by order alone, so AssignRenderers has to run for the
 * current text before the mesh is modified.
 */
#include "app/widgets/labels/TextEmojiConverter.h"

#include "app/widgets/icons/SpriteSets.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"

namespace Velk {

VELK_REGISTER(EmojiSpriteContainer::SpriteInfo) {
    VELK_FIELDS(Key, Sprite);
}
VELK_REGISTER(EmojiSpriteContainer) {
    VELK_FIELDS(m_Sprites);
}
VELK_REGISTER(TextEmojiImageRenderer) {}
VELK_REGISTER(TextEmojiConverter) {
    VELK_FIELDS(m_SpriteContainer);
    VELK_METHODS(Set);
}
VELK_REGISTER(EmojiTextBinder) {}

namespace {

// The larger placeholder pushes its line down; these bring letters and pictures level again.
constexpr float PICTURE_LIFT = 5;
constexpr float LAST_PICTURE_LINE_LIFT = 10;
constexpr float SINGLE_LINE_DROP = 5;

// Zero alpha and a width of nothing make the glyph vanish, while its four vertices stay in the
// mesh, so the glyphs after it keep their numbers.
void Hide(const Glyph& glyph) {
    for (UIVertex& corner : glyph.corners) {
        corner.color = Color32(0, 0, 0, 0);
        corner.position.x = 0;
    }
}

} // namespace

Ptr<Sprite> EmojiSpriteContainer::Get(std::string_view key) const {
    // The first entry wins when a key occurs twice.
    const auto found = std::ranges::find(m_Sprites, key, &SpriteInfo::Key);
    return found == m_Sprites.end() ? nullptr : found->Sprite;
}

Ptr<Sprite> EmojiSpriteContainer::Get(int index) const {
    return index >= 0 && index < std::ssize(m_Sprites) ? m_Sprites[index].Sprite : nullptr;
}

void TextEmojiImageRenderer::Set(const std::optional<Quad>& mesh) {
    m_SetMesh = mesh;
    RebuildGraphic();
}

void TextEmojiImageRenderer::SetSprite(const Ptr<Sprite>& sprite) {
    ImageExtensions::SetSpriteAndEnabled(*GetComponent<Image>(), sprite);
}

void TextEmojiImageRenderer::ModifyMesh(UIMesh& mesh) {
    // The image's own quad is dropped first, so the mesh ends up with the given quad or with
    // nothing.
    mesh.Clear();
    if (!m_SetMesh)
        return;
    // PlacePicture leaves the colour unset; it comes from the image at each rebuild.
    for (UIVertex& corner : *m_SetMesh)
        corner.color = Color32(GetGraphic()->GetColor());
    mesh.AddQuad(*m_SetMesh);
}

TextEmojiConverter::SpriteTagText::SpriteTagText(std::string_view text, int emojiSize) {
    static const Regex spriteTag("<(sprite|sprite name)=([^<>]*)>");
    const std::string placeholder = Format("<size={0}>○</size>", emojiSize);
    // find() counts bytes, but all that precedes the circle is ASCII, so this is a character
    // offset too: 9 for "<size=40>".
    const int glyphOffset = static_cast<int>(placeholder.find("○"));

    std::size_t copied = 0;
    for (const RegexMatch& match : spriteTag.Matches(text)) {
        OutPutText += text.substr(copied, match.start - copied);
        const std::string& value = match.groups.at(2);
        // Counted before the placeholder is appended, so the key is the circle's own index. For
        // "Hi <sprite=0>" at size 40 that is 3 + 9 = 12. Counting bytes instead would go wrong
        // after any non-ASCII letter.
        m_Value[Unicode::CharacterCount(OutPutText) + glyphOffset] =
            match.groups.at(1) == "sprite" ? SpriteTag{value, SpriteTagType::SPRITE_INDEX}
                                           : SpriteTag{Strings::Replace(value, "\"", ""), SpriteTagType::SPRITE_NAME};
        OutPutText += placeholder;
        copied = match.end;
    }
    OutPutText += text.substr(copied);
}

void TextEmojiConverter::WhenCreated() {
    Set(GetComponent<Text>()->GetText());
}

void TextEmojiConverter::Set(const std::string& text) {
    const Handle<Text> label = GetComponent<Text>();
    // Passing the label's current, already converted text keeps the cached tags; converting it
    // again would find no tags and lose the pictures.
    if (!m_CachedTagText || text != label->GetText()) {
        m_CachedTagText.emplace(text, label->FontSize() + EMOJI_FONTSIZE_OFFSET);
        label->SetText(m_CachedTagText->OutPutText);
    }
    AssignRenderers();
    // AssignRenderers has just emptied the quads, so the label must rebuild its mesh even when its
    // text is unchanged, or the pictures would stay blank.
    label->SetAllDirty();
}

Handle<TextEmojiImageRenderer> TextEmojiConverter::Get(int index) {
    std::erase_if(m_RendererPool, [](const auto& renderer) { return !renderer; });
    // An ordinal without a renderer throws std::out_of_range.
    return m_RendererPool.at(index);
}

void TextEmojiConverter::AssignRenderers() {
    // The pool grows to the highest count needed and never shrinks for a shorter text; the surplus
    // children are only deactivated below.
    std::erase_if(m_RendererPool, [](const auto& renderer) { return !renderer; });
    while (std::ssize(m_RendererPool) < m_CachedTagText->EmojiCount())
        m_RendererPool.push_back(CreateRenderer());

    // The map is sorted by character index, so the renderers take the tags in reading order, the
    // same order that ModifyMesh counts in.
    auto tag = m_CachedTagText->m_Value.begin();
    for (const Handle<TextEmojiImageRenderer>& renderer : m_RendererPool) {
        const bool isUsed = tag != m_CachedTagText->m_Value.end();
        renderer->GetSceneObject()->SetActive(isUsed);
        if (!isUsed)
            continue;
        renderer->SetSprite(SpriteOf((tag++)->second));
        // Drops the quad of the previous text until ModifyMesh places a new one.
        renderer->Set(std::nullopt);
        // Anchored at the label's pivot, it shares the label's local space at every size.
        const Handle<RectTransform> rect = renderer->GetRectTransform();
        rect->SetAnchors(GetRectTransform()->Pivot(), GetRectTransform()->Pivot());
        rect->SetLocalScale(Vector3::One());
        rect->SetLocalPosition(Vector3::Zero());
    }
}

Handle<TextEmojiImageRenderer> TextEmojiConverter::CreateRenderer() {
    const Handle<SceneObject> object = SceneObject::Create("EmojiPoolingRenderer", GetTransform());
    object->AddComponent<Image>()->SetRaycastTarget(GetGraphic()->IsRaycastTarget());
    return object->AddComponent<TextEmojiImageRenderer>();
}

Ptr<Sprite> TextEmojiConverter::SpriteOf(const SpriteTag& tag) const {
    if (!m_SpriteContainer)
        return nullptr;
    if (tag.type == SpriteTagType::SPRITE_NAME)
        return m_SpriteContainer->Get(tag.value);
    // A value that is not a number gives no picture, just as an index out of range does.
    const std::optional<int> index = Strings::ParseInt(tag.value);
    return index ? m_SpriteContainer->Get(*index) : nullptr;
}

void TextEmojiConverter::ModifyMesh(UIMesh& mesh) {
    const Handle<Text> label = GetComponent<Text>();
    // If the label's text was changed by other means than Set, the recorded indices no longer fit
    // it, and the mesh is left alone.
    if (!m_CachedTagText || m_CachedTagText->EmojiCount() == 0 || label->GetText() != m_CachedTagText->OutPutText)
        return;
    const std::map<int, SpriteTag>& tags = m_CachedTagText->m_Value;
    const Typesetter& layout = label->CurrentLayout();
    const std::vector<TextCharacter>& characters = layout.Characters();
    const bool isSingleLine = layout.Lines().size() == 1;
    // Truncated text has fewer laid-out characters than the string, so tags from this one on have
    // no glyph. The tag before it is the last one laid out; if there is none, the line limit is
    // set so high that no line gets the extra lift.
    const auto firstTruncated = tags.lower_bound(static_cast<int>(characters.size()));
    const int lastPictureLine = firstTruncated == tags.begin() ? std::numeric_limits<int>::max()
                                                               : characters[std::prev(firstTruncated)->first].line;

    int line = 0;
    float offset = 0;
    for (int index = 0; index < Glyph::CountIn(mesh); ++index) {
        const Glyph glyph(mesh, index);
        // The shift gathers the extra widths of the pictures so far on this line, and starts from
        // zero on the next.
        if (Change(line, characters.at(glyph.SourceIndex()).line))
            offset = 0;
        // Moved before the picture is placed, so that the picture takes in the shift from earlier
        // ones; its own extra width moves only the glyphs after it.
        glyph.Move(offset, 0);
        if (const auto tag = tags.find(glyph.SourceIndex()); tag != tags.end()) {
            const auto ordinal = static_cast<int>(std::distance(tags.begin(), tag));
            if (const Ptr<Sprite> sprite = SpriteOf(tag->second))
                offset += PlacePicture(ordinal, *sprite, glyph, isSingleLine ? 0 : PICTURE_LIFT);
            // Must follow PlacePicture, which measures the placeholder's width that this destroys.
            // A tag whose sprite is not found is hidden as well.
            Hide(glyph);
        }
        // Also after PlacePicture, so pictures get only their own lift. With several lines, glyphs
        // from the last picture's line on rise by 10 and pictures by 5; on a single line with a
        // picture, glyphs rise by 10 - 5 = 5 and pictures by 0.
        glyph.Move(0, (line >= lastPictureLine ? LAST_PICTURE_LINE_LIFT : 0) - (isSingleLine ? SINGLE_LINE_DROP : 0));
    }
}

float TextEmojiConverter::PlacePicture(int ordinal, const Sprite& sprite, const Glyph& placeholder, float lift) {
    const Vector3 size = placeholder.BottomRight() - placeholder.TopLeft();
    // The picture keeps the placeholder's height and its own proportions. A 120 by 60 sprite over
    // a 40 by 40 placeholder becomes 80 wide, so 40 is extra; a 30 by 60 one gives -20 and draws
    // the following text in. The height runs downwards and is negative, hence abs.
    const float extra = std::abs(sprite.rect.width / sprite.rect.height * size.y) - std::abs(size.x);
    const Rect uv = sprite.UvRect();
    const auto corner = [lift](Vector3 position, float widening, float u, float v) {
        return UIVertex{.position = position + Vector3(widening, lift, 0), .uv0 = {u, v}};
    };
    Get(ordinal)->Set(
        TextEmojiImageRenderer::Quad{corner(placeholder.TopLeft(), 0, uv.x, uv.y + uv.height),
                                     corner(placeholder.TopRight(), extra, uv.x + uv.width, uv.y + uv.height),
                                     corner(placeholder.BottomRight(), extra, uv.x + uv.width, uv.y),
                                     corner(placeholder.BottomLeft(), 0, uv.x, uv.y)});
    return extra;
}

void EmojiTextBinder::OnValueChanged(const Value& value) {
    if (!value.IsNone())
        Binder::OnValueChanged(value);
}

} // namespace Velk
