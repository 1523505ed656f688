/*
 * Makes engine materials from those of a glTF document and adds them, with their textures, to the
 * file as parts. The shader is chosen first, since the material is created from it, and the
 * standard properties follow. One importer serves the whole document, so materials that name the
 * same texture index share one texture. The resulting list keeps the document's order, which lets
 * meshes use their material index directly, and has one more entry at the end for primitives
 * without a material.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/model/private/GltfDocument.h"

namespace Engine {
namespace {

// Repeat is glTF's default and also takes any unknown mode.
TextureWrap WrapOf(int mode) {
    if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
        return TextureWrap::Clamp;
    return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror : TextureWrap::Repeat;
}

class MaterialImporter {
public:
    MaterialImporter(const GltfDocument& document, ContentFile& file) : m_Document(document), m_File(file) {}

    /// `place` is the material's, for errors.
    Ptr<Material> Import(const tinygltf::Material& source, const std::string& place) {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        const Ptr<Material> material = Material::Create(ShaderNameOf(source));
        material->SetName(source.name);
        // glTF gives colour factors in linear space, so they are converted to gamma here.
        material->SetMainColor(Color(FromGltf::Vector(surface.baseColorFactor, Vector4::One())).Gamma());
        if (surface.baseColorTexture.index >= 0)
            material->SetMainTexture(
                TextureOf(surface.baseColorTexture.index, place + ".pbrMetallicRoughness.baseColorTexture.index"));
        // With a map the factor is usually white, and would light the whole surface.
        if (source.emissiveTexture.index < 0)
            material->SetColor("_EmissionColor", Color(FromGltf::Vector(source.emissiveFactor, {0, 0, 0, 1})).Gamma());
        if (source.doubleSided)
            material->cull = CullMode::Off;
        SetAlphaMode(source, *material);
        // Comes last, so an extra such as `_Cutoff` replaces the value set from the standard
        // properties.
        SetExtraValues(source, *material, place);
        return material;
    }

private:
    // A shader named in the extras wins over the unlit extension. Otherwise the choice depends on
    // the whole document: a single skin gives every remaining material "Toon", even on meshes
    // without bones.
    std::string ShaderNameOf(const tinygltf::Material& source) const {
        if (source.extras.Has("shader"))
            return source.extras.Get("shader").Get<std::string>();
        if (source.extensions.contains("KHR_materials_unlit"))
            return "Unlit";
        return m_Document.model.skins.empty() ? "Lit" : "Toon";
    }

    /// Beside the shader, the extras may give values of the material as a material file does: a number for each name
    /// that starts with an underscore, such as a floor's `_GroundType`.
    static void SetExtraValues(const tinygltf::Material& source, Material& material, const std::string& place) {
        if (!source.extras.IsObject())
            return;
        for (const std::string& key : source.extras.Keys()) {
            if (!key.starts_with('_'))
                continue;
            const tinygltf::Value& value = source.extras.Get(key);
            if (!value.IsNumber())
                throw FormatException(key + " is not a number (" + place + ".extras)");
            material.SetFloat(key, static_cast<float>(value.GetNumberAsDouble()));
        }
    }

    // Any other mode, such as the default "OPAQUE", leaves the material as it was created.
    static void SetAlphaMode(const tinygltf::Material& source, Material& material) {
        if (source.alphaMode == "MASK") {
            material.EnableKeyword("ALPHA_TEST");
            material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        } else if (source.alphaMode == "BLEND") {
            material.blend = BlendMode::Alpha;
            material.queue = RenderQueue::TRANSPARENT;
            material.SetPassEnabled("Outline", false);
        }
    }

    Ptr<Texture> TextureOf(int index, const std::string& reference) {
        // A reference to the cache's slot, which a map keeps in place. It is empty on the first
        // request and filled below.
        Ptr<Texture>& texture = m_Textures[index];
        if (texture)
            return texture;
        const tinygltf::Texture& source = GltfDocument::At(m_Document.model.textures, index, reference);
        const std::string place = GltfDocument::Place("textures", static_cast<std::size_t>(index));
        // A texture whose picture only an extension gives, such as a compressed one, has no source of its own.
        if (source.source < 0 && !source.extensions.empty())
            throw FormatException(source.extensions.begin()->first + " is not supported (" + place + ")");
        // Without a sampler the defaults apply, which come out as trilinear filtering and repeat.
        const tinygltf::Sampler sampler =
            source.sampler < 0 ? tinygltf::Sampler()
                               : GltfDocument::At(m_Document.model.samplers, source.sampler, place + ".sampler");
        // ImageBytes looks the image up through At, so a bad index is caught before the plain
        // subscript below.
        texture = Make<Texture>(Bitmap::Decode(m_Document.ImageBytes(source.source, place + ".source"),
                                               "image " + std::to_string(source.source)));
        texture->SetName(m_Document.model.images[source.source].name);
        // Only the magnification filter decides; the minification filter is not consulted.
        texture->SetFilter(sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST ? TextureFilter::Point
                                                                                : TextureFilter::Trilinear);
        texture->SetWrap(WrapOf(sampler.wrapS), WrapOf(sampler.wrapT));
        m_File.AddPart(texture);
        return texture;
    }

    const GltfDocument& m_Document;
    ContentFile& m_File;
    std::map<int, Ptr<Texture>> m_Textures;
};

} // namespace

std::vector<Ptr<Material>> ImportMaterials(const GltfDocument& document, ContentFile& file) {
    MaterialImporter importer(document, file);
    std::vector<Ptr<Material>> materials;
    for (std::size_t index = 0; index < document.model.materials.size(); ++index)
        file.AddPart(materials.emplace_back(
            importer.Import(document.model.materials[index], GltfDocument::Place("materials", index))));
    // Built from an empty glTF material, so it has glTF's default values. It is returned at the
    // end of the list but not added to the file as a part.
    materials.push_back(importer.Import({}, "the default material"));
    return materials;
}

} // namespace Engine
