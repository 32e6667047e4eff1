/*
 * Judges a renderer by SDL's flags first and, for GL drivers only, by the renderer string that GL
 * itself reports.
 */
#include "gfRendererKind.h"

#include <cstring>
#include <initializer_list>

namespace vek {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GetString = const unsigned char* (*)(unsigned);

// Comparing six characters also accepts "opengles" and "opengles2".
bool usesGl(const SDL_RendererInfo& info) { return info.name && std::strncmp(info.name, "opengl", 6) == 0; }

}  // namespace

bool gfRendererKind::namesSoftwareRasterizer(const char* glRenderer) {
    // A missing string names no software rasterizer, so drawsInHardware() then goes by SDL's flags
    // alone.
    if (!glRenderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

bool gfRendererKind::drawsInHardware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried counts as not drawing in hardware.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
    if (!usesGl(info)) return true;
    // The renderer's context is current once it is made.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? getString(kGlRenderer) : nullptr;
    return !namesSoftwareRasterizer(reinterpret_cast<const char*>(name));
}

bool gfRendererKind::askedForByName() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as no choice.
    return driver && *driver;
}

}  // namespace vek
