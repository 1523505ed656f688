/*
 * Turns one pass of GUI commands into batches on a draw list. Each pass goes through a single Dear
 * ImGui frame: the commands are painted onto ImGui's foreground list, which is then converted to
 * the engine's vertices and indices. The painter that holds the ImGui context, the font texture
 * and the converted geometry is made on the first pass that has commands, and lives until the
 * process reset.
 */
#include "engine/render/gui/GuiOverlay.h"

#include "engine/core/ProcessReset.h"
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"

#include <imgui.h>

namespace Engine {
namespace {

/// Lays the GUI's commands out with Dear ImGui and keeps the result as batches until the next pass.
class GuiPainter {
public:
    GuiPainter() : m_Context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name, ImGui writes no settings to disk.
        io.IniFilename = nullptr;
        // Lets ImGui split large geometry into commands that each have a vertex offset, which
        // AddBatches applies.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        m_Font = Make<Texture>(width, height, TextureFormat::Alpha8);
        // The atlas owns these pixels, one byte each, so they are copied into the texture.
        std::copy_n(pixels, width * height, m_Font->EditBytes().begin());
        // ImGui hands this pointer back as a command's TextureId, which AddBatches casts to a
        // Texture.
        io.Fonts->SetTexID(m_Font.Get());
    }
    // A copy would destroy the same context a second time.
    GuiPainter(const GuiPainter&) = delete;
    ~GuiPainter() { ImGui::DestroyContext(m_Context); }

    void Submit(std::span<const GuiCommand> commands, DrawList& list) {
        // NewFrame reads the display size, so it is set first.
        ImGui::GetIO().DisplaySize = {Screen::Size().x, Screen::Size().y};
        ImGui::NewFrame();
        ImDrawList& painted = *ImGui::GetForegroundDrawList();
        for (const GuiCommand& command : commands)
            Paint(command, painted);
        ImGui::Render();
        AddBatches(painted, list);
    }

private:
    static void Paint(const GuiCommand& command, ImDrawList& painted) {
        const Color32 tint(command.color);
        const ImU32 color = IM_COL32(tint.r, tint.g, tint.b, tint.a);
        const Rect& rect = command.rect;
        // A command without a texture is text, and the null font means ImGui's current one.
        if (!command.texture)
            return painted.AddText(nullptr, command.fontSize, {rect.x, rect.y}, color, command.text.c_str());
        const Rect& uv = command.uv;
        // The rectangle's y grows downwards and the uv's upwards, so the v ends are swapped: a uv
        // of (0, 0) to (1, 1) puts (0, 1) at the top left.
        painted.AddImage(command.texture.Get(), {rect.x, rect.y}, {rect.XMax(), rect.YMax()}, {uv.x, uv.YMax()},
                         {uv.XMax(), uv.y}, color);
    }

    void AddBatches(const ImDrawList& painted, DrawList& list) {
        // The batches are spans into both vectors, so both are filled completely before the first
        // batch is made. Growing one later could move its storage.
        m_Vertices.clear();
        for (const ImDrawVert& vertex : painted.VtxBuffer) {
            // Flips y to grow upwards: on a screen 720 high, 100 becomes 620.
            m_Vertices.push_back({{vertex.pos.x, Screen::Size().y - vertex.pos.y, 0},
                                  std::bit_cast<Color32>(vertex.col),
                                  {vertex.uv.x, vertex.uv.y}});
        }
        m_Indices.assign(painted.IdxBuffer.begin(), painted.IdxBuffer.end());
        for (const ImDrawCmd& command : painted.CmdBuffer) {
            if (command.ElemCount == 0)
                continue;
            // Indices count from the command's vertex offset, so the vertex span starts there. The
            // highest order places the batch after those with a lower one.
            list.Add(Batch{.vertices = std::span(m_Vertices).subspan(command.VtxOffset),
                           .indices = std::span(m_Indices).subspan(command.IdxOffset, command.ElemCount),
                           .texture = static_cast<const Texture*>(command.TextureId)},
                     {.order = std::numeric_limits<int>::max()});
        }
    }

    ImGuiContext* m_Context;
    Ptr<Texture> m_Font;
    std::vector<BatchVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

std::optional<GuiPainter> painter;
const ProcessReset reset([] { painter.reset(); });

} // namespace

void SubmitGuiOverlay(DrawList& list) {
    const std::span<const GuiCommand> commands = Gui::RunPass();
    if (!commands.empty())
        (painter ? *painter : painter.emplace()).Submit(commands, list);
}

} // namespace Engine
