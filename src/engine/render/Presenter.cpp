#include "engine/render/Presenter.hpp"

#include <cmath>
#include <cstring>

#include <SDL.h>

namespace velorun {
namespace {

// The few calls of GLX that are needed, by their stable names and numbers, so that neither its headers nor those of
// X with their macros come into the game.
constexpr int GlxScreen = 0x800C;

using GetCurrent = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Names(const char* extensions, std::string_view name) {
    for (const char* at = extensions; at && (at = std::strstr(at, name.data())); at += name.size()) {
        if ((at == extensions || at[-1] == ' ') && (at[name.size()] == ' ' || at[name.size()] == '\0')) return true;
    }
    return false;
}

/// The current GLX context's way of copying a part of the back buffer to the screen, where it has one.
template <typename CopySubBuffer>
CopySubBuffer FindCopySubBuffer() {
    const auto context = Find<GetCurrent>("glXGetCurrentContext");
    const auto display = Find<GetCurrent>("glXGetCurrentDisplay");
    const auto drawable = Find<GetCurrentDrawable>("glXGetCurrentDrawable");
    const auto queryContext = Find<QueryContext>("glXQueryContext");
    const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
    if (!context || !display || !drawable || !queryContext || !extensions || !context()) return nullptr;
    int screen = 0;
    if (queryContext(display(), context(), GlxScreen, &screen) != 0) return nullptr;
    if (!Names(extensions(display(), screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return Find<CopySubBuffer>("glXCopySubBufferMESA");
}

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (std::string_view(info.name).starts_with("opengl")) _flush = Find<void (*)()>("glFlush");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen") {
        _part = Part::Single;
    } else if (driver == "x11" && (_copy = FindCopySubBuffer<CopySubBuffer>())) {
        _part = Part::Copied;
        _display = Find<GetCurrent>("glXGetCurrentDisplay");
        _drawable = Find<GetCurrentDrawable>("glXGetCurrentDrawable");
    }
}

void Presenter::ShowPart(const Rect& pixels) {
    if (_part == Part::Single) return ShowWhole();
    SDL_RenderFlush(_renderer);
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &height);
    // Counted from the bottom left, as OpenGL counts.
    const int left = int(std::floor(pixels.min.x)), right = int(std::ceil(pixels.max.x));
    const int top = int(std::floor(pixels.min.y)), bottom = int(std::ceil(pixels.max.y));
    _copy(_display(), _drawable(), left, height - bottom, right - left, bottom - top);
    _holdsShown = true;
}

void Presenter::ShowWhole() {
    SDL_RenderPresent(_renderer);
    _holdsShown = _part == Part::Single;
}

void Presenter::Hurry() {
    SDL_RenderFlush(_renderer);
    if (_flush) _flush();
}

}  // namespace velorun
