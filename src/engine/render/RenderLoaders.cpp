/*
 * Turns material, shader and image files into assets. Static loader objects tie file extensions to
 * functions that receive the opened file and return an asset. A material is assembled here from
 * its JSON, while shaders and images pass their text or bytes to a parser or decoder together with
 * the path.
 */
#include "engine/content/ContentFile.h"
#include "engine/content/JsonSerializer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

/// A text is a colour or a texture; numbers are a float or a vector.
void ReadProperty(ContentFile& file, PropertyId id, const Json& value, Material& material) {
    if (value.IsNumber())
        return material.SetFloat(id, value.AsFloat());
    // Only a leading '#' tells the two kinds of text apart: "#ff0000" falls through to the colour
    // below, "wood.png" is loaded as a texture.
    if (value.IsString() && !value.AsString().starts_with('#'))
        return material.SetTexture(id, file.Load<Texture>(value.AsString()));
    if (value.IsString())
        return material.SetColor(id, FromJson<Color>(value));
    material.SetVector(id, FromJson<Vector4>(value));
}

Ptr<Asset> LoadMaterial(ContentFile& file) {
    const Json json = Json::Parse(file.Text());
    // The shader is read ahead of the loop because the material must exist before any key can be
    // applied to it, whatever the order of the keys.
    const Ptr<Material> material = Material::Create(json.At("shader").AsString());
    material->SetName(file.Name());
    for (const auto& [key, value] : json.AsObject()) {
        if (key.starts_with('_')) {
            ReadProperty(file, key, value, *material);
        } else if (key == "keywords") {
            for (const Json& keyword : value.AsArray())
                material->EnableKeyword(keyword.AsString());
        } else if (key == "queue") {
            material->queue = value.AsInt();
        } else if (key == "blend") {
            material->blend = FromJson<BlendMode>(value);
        } else if (key == "cull") {
            material->cull = FromJson<CullMode>(value);
        } else if (key != "shader") {
            // An unknown key stops the load, so a misspelt "que" is reported instead of being
            // ignored.
            throw FormatException("a material has no \"" + key + "\"");
        }
    }
    return material;
}

const ContentLoader materialLoader({".material"}, &LoadMaterial);
const ContentLoader shaderLoader({".shader"}, [](ContentFile& file) -> Ptr<Asset> {
    return Shader::Parse(file.Text(), file.Path());
});
const ContentLoader imageLoader({".png", ".jpg", ".jpeg"}, [](ContentFile& file) -> Ptr<Asset> {
    return Make<Texture>(Bitmap::Decode(file.Data(), file.Path()));
});

} // namespace
} // namespace Engine
