/*
 * Turns the text form of a shader into passes with complete GLSL sources. The text is read once,
 * line by line: directives set the shader's state or choose the string that the following GLSL
 * lines are appended to. When the text ends, the shared code and any inherited vertex stage are
 * joined into each pass. A problem ends the parse with an exception. A parser gathers state as it
 * goes, so each one serves a single text.
 */
#include "engine/core/Error.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/ShaderLibrary.h"

#include <sstream>

namespace Engine {
namespace {

/// A variant's key has 64 bits, some of which the device uses.
constexpr std::size_t MAX_KEYWORDS = 48;

using Names = std::initializer_list<std::string_view>;

/// Reads lines: one that starts with '@' is a directive, and any other is GLSL of the open section.
class ShaderParser {
public:
    explicit ShaderParser(std::string_view fileName) : m_FileName(fileName) { m_Shader->SetName(m_FileName); }

    Ptr<Shader> Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            // Counted before the line is handled, so that errors and "#line" numbers start from 1.
            ++m_Line;
            if (line.starts_with('@'))
                ReadDirective(std::istringstream(line));
            else if (m_Section)
                *m_Section += line + '\n';
        }
        if (m_Shader->passes.empty())
            Fail("no pass");
        FinishPasses();
        return m_Shader;
    }

private:
    void ReadDirective(std::istringstream words) {
        const std::string directive = NextWord(words);
        // Every directive closes the open section, so GLSL after "@queue" or "@pass" is dropped
        // until a section is opened again. It also keeps the pointer from dangling: "@pass" grows
        // the vector of passes, which may move the strings that the pointer leads to.
        m_Section = nullptr;
        if (directive == "@queue")
            ReadQueue(words);
        else if (directive == "@property")
            ReadProperty(words);
        else if (directive == "@texture")
            DeclareTexture(NextWord(words));
        else if (directive == "@keywords")
            ReadKeywords(words);
        else if (directive == "@pass")
            ReadPass(words);
        else if (directive == "@shared")
            OpenSection(m_Shared);
        else if (directive == "@vertex")
            OpenSection(CurrentPass().vertexSource);
        else if (directive == "@fragment")
            OpenSection(CurrentPass().fragmentSource);
        else
            Fail("unknown directive " + directive);
    }

    void ReadQueue(std::istream& words) {
        if (!(words >> m_Shader->queue))
            Fail("the queue is not a number");
    }

    void ReadProperty(std::istream& words) {
        const std::string name = NextWord(words);
        Vector4 value;
        words >> value.x >> value.y >> value.z >> value.w;
        // Running out of words is allowed: "0.5" sets x, and the other components keep what a new
        // Vector4 holds. In "0.5 abc" the read fails before the end of the line, which is an
        // error.
        if (words.fail() && !words.eof())
            Fail("the value of " + name + " is not a number");
        m_Shader->defaults.SetVector(name, value);
    }

    // The null entry declares the name without an image, and a vector goes with it: "_MainTex"
    // also gives "_MainTex_ST" with 1, 1, 0, 0.
    void DeclareTexture(const std::string& name) {
        m_Shader->defaults.SetTexture(name, nullptr);
        m_Shader->defaults.SetVector(name + "_ST", {1, 1, 0, 0});
    }

    void ReadKeywords(std::istream& words) {
        for (std::string keyword; words >> keyword;)
            m_Shader->keywords.emplace_back(keyword);
        // The list grows over all "@keywords" lines, so the limit holds for the whole shader, and
        // a repeated keyword counts twice.
        if (m_Shader->keywords.size() > MAX_KEYWORDS)
            Fail("too many keywords");
    }

    void ReadPass(std::istream& words) {
        ShaderPass& pass = m_Shader->passes.emplace_back();
        pass.name = NextWord(words);
        for (std::string option; words >> option;) {
            // "blend=alpha" splits into "blend" and "alpha". Without a '=' both parts are the
            // whole word, since npos + 1 wraps to 0, so a lone "cull" fails as an unknown value.
            const std::string key = option.substr(0, option.find('='));
            const std::string value = option.substr(option.find('=') + 1);
            if (key == "blend")
                pass.blend = Choose<BlendMode>(value, {"opaque", "alpha", "premultiplied", "additive", "multiply"});
            else if (key == "cull")
                pass.cull = Choose<CullMode>(value, {"off", "front", "back"});
            else if (key == "depthtest")
                pass.depthTest = Choose<bool>(value, {"off", "on"});
            else if (key == "depthwrite")
                pass.depthWrite = Choose<bool>(value, {"off", "on"});
            else if (key == "keyword")
                pass.requiredKeyword = value;
            else
                Fail("unknown pass option " + key);
        }
    }

    void OpenSection(std::string& section) {
        m_Section = &section;
        section += "#line " + std::to_string(m_Line + 1) + '\n';
    }

    // Joining waits until the whole text is read, so "@shared" code reaches every pass wherever it
    // stands.
    void FinishPasses() {
        std::string vertex(ShaderLibrary::FullScreenVertex());
        for (ShaderPass& pass : m_Shader->passes) {
            if (pass.fragmentSource.empty())
                Fail("pass " + pass.name + " has no fragment stage");
            // A pass without a vertex stage takes that of the nearest earlier pass that has one,
            // or the full-screen one if none does. The stage is kept without the shared code,
            // which would otherwise be put in twice for the passes that inherit it.
            if (!pass.vertexSource.empty())
                vertex = pass.vertexSource;
            pass.vertexSource = m_Shared + vertex;
            pass.fragmentSource.insert(0, m_Shared);
        }
    }

    ShaderPass& CurrentPass() {
        if (m_Shader->passes.empty())
            Fail("a stage outside any pass");
        return m_Shader->passes.back();
    }

    // The position of the word becomes the value, so the names must stand in the order of the
    // enum's numbers: "additive" is at 3, as is BlendMode::Additive. For a bool, "off" is 0 and
    // "on" is 1.
    template <class T>
    T Choose(const std::string& word, Names names) const {
        const auto found = std::ranges::find(names, word);
        if (found == names.end())
            Fail("unknown value " + word);
        return static_cast<T>(found - names.begin());
    }

    std::string NextWord(std::istream& words) const {
        std::string word;
        if (!(words >> word))
            Fail("a name is missing");
        return word;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatException(m_FileName + ":" + std::to_string(m_Line) + ": " + problem);
    }

    std::string m_FileName;
    int m_Line = 0;
    Ptr<Shader> m_Shader = Make<Shader>();
    std::string m_Shared;
    // The string that GLSL lines go to, in m_Shared or in the last pass; null while no section is
    // open.
    std::string* m_Section = nullptr;
};

} // namespace

Ptr<Shader> Shader::Parse(std::string_view text, std::string_view fileName) {
    return ShaderParser(fileName).Parse(text);
}

} // namespace Engine
