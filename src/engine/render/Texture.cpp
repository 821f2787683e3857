#include "engine/render/Texture.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <SDL.h>

#include "engine/render/Window.hpp"

namespace velorun {
namespace {

/// A race asks for a hundred pictures at once. Making more of them at a time than there are cores only costs memory.
class Turn {
public:
    Turn() {
        std::unique_lock lock(_mutex);
        _freed.wait(lock, [] { return _free > 0; });
        --_free;
    }
    ~Turn() {
        const std::lock_guard lock(_mutex);
        ++_free;
        _freed.notify_one();
    }

private:
    static inline std::mutex _mutex;
    static inline std::condition_variable _freed;
    static inline unsigned _free = std::max(std::thread::hardware_concurrency(), 2U);
};

}  // namespace

Texture::Texture(int width, int height) : _width(width), _height(height), _handle(nullptr, SDL_DestroyTexture) {
    Write(0, 0, Image(width, height));
}

Texture::Texture(int width, int height, std::function<Image()> make)
    : _width(width), _height(height), _handle(nullptr, SDL_DestroyTexture) {
    _pending = std::async(std::launch::async, [make = std::move(make)] {
        const Turn turn;
        Image image = make();
        Coverage coverage = Coverage::Of(image);
        return std::pair(std::move(image), std::move(coverage));
    });
}

bool Texture::IsReady() const {
    return !_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Write(int x, int y, Image image) {
    _patches.push_back({x, y, std::move(image)});
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (_pending.valid()) {
        auto [image, coverage] = _pending.get();
        Write(0, 0, std::move(image));
        _coverage = std::move(coverage);
    }
    if (!_handle) {
        _handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, _width, _height));
        if (!_handle) throw DisplayError(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(_handle.get(), SDL_ScaleModeLinear);
    }
    for (const Patch& patch : _patches) {
        const SDL_Rect area{patch.X, patch.Y, patch.Pixels.Width(), patch.Pixels.Height()};
        SDL_UpdateTexture(_handle.get(), &area, patch.Pixels.Row(0), area.w * int(sizeof(Pixel)));
    }
    _patches.clear();
    return _handle.get();
}

}  // namespace velorun
