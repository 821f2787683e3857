#include "engine/render/Texture.hpp"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/base/Allocator.hpp"
#include "engine/render/Window.hpp"

namespace velorun {
namespace {

/// A race asks for a hundred pictures at once. Each that is being made holds its drawing and its pixels twice, and
/// the window's own drawing threads need the cores too, so two are made at a time: a large one is drawn in bands
/// side by side anyway. They are made in the order they were asked for, which is the order they are drawn in, so each
/// is handed over and let go of soon after it is made.
class Turn {
public:
    static uint64_t Take() {
        const std::lock_guard lock(_mutex);
        return _issued++;
    }

    explicit Turn(uint64_t ticket) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [ticket] { return ticket == _served && _free > 0; });
        ++_served;
        --_free;
        _changed.notify_all();
    }
    ~Turn() {
        const std::lock_guard lock(_mutex);
        ++_free;
        _changed.notify_all();
    }

private:
    static constexpr unsigned MaxTurns = 2;

    static inline std::mutex _mutex;
    static inline std::condition_variable _changed;
    static inline uint64_t _issued = 0;
    static inline uint64_t _served = 0;
    static inline unsigned _free = MaxTurns;
};

std::atomic<uint64_t> serials = 0;

/// Gives a texture that SDL made for OpenGL storage in the order that its pixels are written in. SDL asks for a sized
/// format, which software OpenGL stores in its own order: each upload is then reordered, and its drawing threads
/// cannot use their quick way of copying rows, which takes pixels only in the window's own order. Gives OpenGL's name
/// for the texture where it did so, or else 0.
unsigned KeepPixelOrder(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    constexpr unsigned Texture2D = 0x0DE1, Rgba = 0x1908, Bgra = 0x80E1, ReversedBytes = 0x8367, Binding = 0x8069;
    using TexImage = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
    using GetIntegers = void (*)(unsigned, int*);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return 0;
    // Asked each time: a window made after the last one closed may have OpenGL loaded elsewhere.
    const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
    float widthShare = 0, heightShare = 0;
    if (!texImage || !getIntegers || SDL_GL_BindTexture(texture, &widthShare, &heightShare) != 0) return 0;
    // Where the texture is larger than asked, or counted in pixels, it is left as SDL made it.
    int name = 0;
    if (widthShare == 1 && heightShare == 1) {
        texImage(Texture2D, 0, int(Rgba), width, height, 0, Bgra, ReversedBytes, nullptr);
        getIntegers(Binding, &name);
    }
    SDL_GL_UnbindTexture(texture);
    return unsigned(name);
}

}  // namespace

Texture::Texture(int width, int height)
    : _serial(++serials), _width(width), _height(height), _handle(nullptr, SDL_DestroyTexture) {
    _patches.push_back({0, 0, Image(width, height)});
}

Texture::Texture(int width, int height, std::function<Image()> make, Sampling sampling)
    : _serial(++serials),
      _width(width),
      _height(height),
      _sampling(sampling),
      _make(std::move(make)),
      _handle(nullptr, SDL_DestroyTexture) {}

Texture::Texture(SDL_Renderer* renderer, int width, int height)
    : _serial(++serials),
      _width(width),
      _height(height),
      _handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height),
              SDL_DestroyTexture) {
    if (!_handle) throw DisplayError(std::string("cannot draw into a texture: ") + SDL_GetError());
    // It is shown pixel for pixel.
    SDL_SetTextureScaleMode(_handle.get(), SDL_ScaleModeNearest);
    _glName = KeepPixelOrder(renderer, _handle.get(), width, height);
}

void Texture::Start() {
    if (!_make) return;
    const uint64_t ticket = Turn::Take();
    try {
        _pending = std::async(std::launch::async, [make = std::exchange(_make, {}), ticket] {
            const Turn turn(ticket);
            Image image = make();
            Coverage coverage = Coverage::Of(image);
            return std::pair(std::move(image), std::move(coverage));
        });
    } catch (...) {
        // Without a thread the turn is passed at once, or every picture after this one would wait for it forever.
        const Turn passed(ticket);
        throw;
    }
}

Texture::~Texture() {
    _handle.reset();
    Allocator::Freed(Bytes());
}

bool Texture::IsReady() const {
    if (_make) return false;
    return !_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Add(int x, int y, Image image) {
    _patches.push_back({x, y, std::move(image)});
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    Start();
    if (_pending.valid()) {
        auto [image, coverage] = _pending.get();
        _patches.push_back({0, 0, std::move(image)});
        _coverage = std::move(coverage);
    }
    if (!_handle) {
        _handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, _width, _height));
        if (!_handle) throw DisplayError(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(_handle.get(),
                                _sampling == Sampling::Filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        _glName = KeepPixelOrder(renderer, _handle.get(), _width, _height);
    }
    for (const Patch& patch : _patches) {
        const SDL_Rect area{patch.X, patch.Y, patch.Pixels.Width(), patch.Pixels.Height()};
        SDL_UpdateTexture(_handle.get(), &area, patch.Pixels.Row(0), area.w * int(sizeof(Pixel)));
    }
    _patches.clear();
    return _handle.get();
}

}  // namespace velorun
