/*
 * Builds and caches the GL program for each variant of a shader pass. GlProgram::Of packs a draw's
 * features and the material's keywords into a key; on a miss the key becomes define lines, both
 * stages are compiled and linked with them, and the active uniforms are listed. A failed build is
 * logged and stays cached with the name 0, so it is not tried again and draws with it are skipped.
 */
#include "engine/render/gl/private/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/shaders/ShaderLibrary.h"

namespace Engine {
namespace {

const PropertyId ObjectToWorldId = "_ObjectToWorld";
const PropertyId MainTexelSizeId = "_MainTexelSize";

// The position is the bit: a macro is defined when the feature bit of the same index is set, so
// this order must match the DrawFeature bits.
constexpr std::array FEATURE_MACROS{"SKINNED",   "INSTANCED",  "RECEIVE_SHADOWS",
                                    "CLIP_RECT", "MASK_SHAPE", "MULTI_TEXTURE"};

/// A variant's key has a bit for each feature, then one for each of the shader's keywords.
struct Variants : GlResource {
    // The device's bindings keep pointers to these programs, which holds because a map does not
    // move its elements when others are added.
    std::map<std::uint64_t, GlProgram> programs;
};

std::uint64_t VariantKey(const Material& material, unsigned features) {
    std::uint64_t key = features;
    // Keywords start at bit 6. SKINNED with the second keyword in use gives 1 + (1 << 7) = 129.
    std::size_t bit = FEATURE_MACROS.size();
    for (const PropertyId keyword : material.GetShader()->keywords)
        key |= std::uint64_t(material.UsesKeyword(keyword)) << bit++;
    return key;
}

std::string Defines(const Shader& shader, std::uint64_t key) {
    std::string defines;
    const auto defineIfSet = [&](const std::string& macro) {
        // Reads the lowest bit and shifts it out, so the calls must follow the order in which
        // VariantKey packed the bits.
        if (key & 1)
            defines += "#define " + macro + " 1\n";
        key >>= 1;
    };
    for (const char* macro : FEATURE_MACROS)
        defineIfSet(macro);
    for (const PropertyId keyword : shader.keywords)
        defineIfSet(keyword.Name());
    return defines;
}

std::string InfoLog(GLuint object) {
    std::array<char, 2048> text{};
    (glIsShader(object) ? glGetShaderInfoLog : glGetProgramInfoLog)(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& body) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    // GLSL ES wants the version on the first line. The defines come before the preludes, so that
    // these can test them too.
    std::string source = "#version 300 es\n" + defines + (vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n");
    source += ShaderLibrary::CommonPrelude();
    source += vertex ? ShaderLibrary::VertexPrelude() : ShaderLibrary::FragmentPrelude();
    source += body;

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string messages = InfoLog(shader);
    // An attached shader is only flagged here; GL frees it along with the program.
    glDeleteShader(shader);
    return messages;
}

} // namespace

GlProgram& GlProgram::Of(const Material& material, const ShaderPass& pass, unsigned features) {
    auto& programs = In<Variants>(pass.gpu).programs;
    const std::uint64_t key = VariantKey(material, features);
    if (const auto found = programs.find(key); found != programs.end())
        return found->second;
    const Shader& shader = *material.GetShader();
    return programs.try_emplace(key, shader, pass, Defines(shader, key)).first->second;
}

GlProgram::GlProgram(const Shader& shader, const ShaderPass& pass, const std::string& defines)
    : name(glCreateProgram()) {
    // ListUniforms puts this program in use, so the device must forget which one it last bound.
    DisturbBindings();
    std::string messages = AttachStage(name, GL_VERTEX_SHADER, defines, pass.vertexSource);
    messages += AttachStage(name, GL_FRAGMENT_SHADER, defines, pass.fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
        return;
    }
    EngineLog::Error("Shader " + shader.Name() + ", pass " + pass.name + ": " + messages + InfoLog(name));
    glDeleteProgram(std::exchange(name, 0));
}

GlProgram::~GlProgram() {
    if (IsAlive())
        glDeleteProgram(name);
}

void GlProgram::ListUniforms() {
    // glUniform1i below writes to the program in use.
    glUseProgram(name);
    GLint total = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &total);
    int nextUnit = 0;
    for (GLint i = 0; i < total; ++i) {
        std::array<char, 128> text{};
        Uniform uniform;
        glGetActiveUniform(name, i, text.size(), nullptr, &uniform.count, &uniform.type, text.data());
        uniform.location = glGetUniformLocation(name, text.data());
        if (uniform.location < 0)
            continue;
        const std::string_view declared = text.data();
        // GL reports an array as "name[0]"; cutting at the bracket leaves the property's name.
        // Without a bracket the whole name stays.
        uniform.id = declared.substr(0, declared.find('['));
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
            // Samplers get units from 0 upwards, once. Draws then bind textures to those units and
            // need not set the sampler uniforms again.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        readsObjectToWorld |= uniform.id == ObjectToWorldId;
        readsMainTexelSize |= uniform.id == MainTexelSizeId;
        uniforms.push_back(uniform);
    }
}

} // namespace Engine
