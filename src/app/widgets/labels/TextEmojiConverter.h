#pragma once

#include "app/binding/BindingNames.h"
#include "app/widgets/labels/GlyphMesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// The pictures that sprite tags name.
class EmojiSpriteContainer final : public Asset {
public:
    struct SpriteInfo {
        std::string Key;
        Ptr<Engine::Sprite> Sprite;
    };

    /// Both give none when there is no such entry.
    Ptr<Sprite> Get(std::string_view key) const;
    Ptr<Sprite> Get(int index) const;

private:
    VELK_REFLECT(EmojiSpriteContainer);

    std::vector<SpriteInfo> m_Sprites;
};

/// Makes the image on its object draw one given quad, or nothing.
class TextEmojiImageRenderer final : public MeshEffect {
public:
    using Quad = std::array<UIVertex, Glyph::CORNER_COUNT>;

    void Set(const std::optional<Quad>& mesh);
    void SetSprite(const Ptr<Sprite>& sprite);
    void ModifyMesh(UIMesh& mesh) override;

private:
    std::optional<Quad> m_SetMesh;
};

/// Shows pictures inside the label on its object, for the tags <sprite=0> and <sprite name="star">. Each becomes an
/// invisible placeholder glyph, over which a pooled child draws the picture.
class TextEmojiConverter final : public MeshEffect {
public:
    static constexpr int EMOJI_FONTSIZE_OFFSET = 10;

    enum class SpriteTagType {
        SPRITE_NAME = 0,
        SPRITE_INDEX = 1
    };

    struct SpriteTag {
        std::string value;
        SpriteTagType type = SpriteTagType::SPRITE_NAME;
    };

    /// A text with placeholders for its sprite tags.
    struct SpriteTagText {
        SpriteTagText(std::string_view text, int emojiSize);
        int EmojiCount() const { return static_cast<int>(m_Value.size()); }

        /// By the index of the placeholder's character in OutPutText, which its glyph carries.
        std::map<int, SpriteTag> m_Value;
        std::string OutPutText;
    };

    void Set(const std::string& text);
    /// The renderer of the tag with that ordinal.
    Handle<TextEmojiImageRenderer> Get(int index);
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(TextEmojiConverter);
    void WhenCreated() override;
    void WhenRectResized() override { GetComponent<Text>()->SetAllDirty(); }

    void AssignRenderers();
    Handle<TextEmojiImageRenderer> CreateRenderer();
    Ptr<Sprite> SpriteOf(const SpriteTag& tag) const;
    /// Returns how much wider the picture is than its placeholder.
    float PlacePicture(int ordinal, const Sprite& sprite, const Glyph& placeholder, float lift);

    Ptr<EmojiSpriteContainer> m_SpriteContainer;
    std::optional<SpriteTagText> m_CachedTagText;
    std::vector<Handle<TextEmojiImageRenderer>> m_RendererPool;
};

/// Sets the text of the converter on its object. None leaves the text as it is.
class EmojiTextBinder final : public Binder<std::string> {
private:
    void OnValueChanged(const Value& value) override;
    void OnValueChanged(const std::string& value) override { GetComponent<TextEmojiConverter>()->Set(value); }
};

} // namespace Velk
