/*
 * Finds shaders by name and holds the property values and keywords that are global to rendering. A
 * lookup goes through the shaders already found, then the built-in sources, then the resources.
 * All of it lives in one state object, which a process reset replaces as a whole.
 */
#include "engine/render/Shader.h"

#include "engine/content/Resources.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/shaders/ShaderLibrary.h"

namespace Engine {
namespace {

PropertyBlock DefaultGlobals() {
    PropertyBlock globals;
    globals.SetFloat("_OutlineWidth", 0.0025f);
    globals.SetColor("_OutlineColor", {0.3f, 0.22f, 0.28f});
    return globals;
}

struct State {
    PropertyBlock globals = DefaultGlobals();
    KeywordSet keywords;
    std::map<std::string, Ptr<Shader>, std::less<>> found;
} state;
// Assigning a fresh state runs DefaultGlobals again, so the outline values return while found
// shaders and keywords are dropped.
const ProcessReset reset([] { state = {}; });

Ptr<Shader> LoadShader(std::string_view name) {
    for (const auto sources : {ShaderLibrary::SurfaceShaders(), ShaderLibrary::ScreenShaders()}) {
        if (const auto source = std::ranges::find(sources, name, &ShaderLibrary::Source::name); source != sources.end())
            return Shader::Parse(source->text, name);
    }
    return Resources::Load<Shader>("Shaders/" + std::string(name));
}

} // namespace

Ptr<Shader> Shader::Find(std::string_view name) {
    if (const auto found = state.found.find(name); found != state.found.end())
        return found->second;
    Ptr<Shader> shader = LoadShader(name);
    if (shader) {
        shader->SetName(std::string(name));
        // Only a success is remembered; a name that found nothing is searched for again on the
        // next call.
        state.found.emplace(name, shader);
    }
    return shader;
}

PropertyBlock& Shader::Globals() {
    return state.globals;
}

KeywordSet& Shader::GlobalKeywords() {
    return state.keywords;
}

} // namespace Engine
