// A bare SDL window that shows a second of blank frames: what the game's launch time and memory are set against.

#include <cstdio>

#include <SDL.h>

int main() {
    constexpr int Width = 1280;
    constexpr int Height = 720;
    constexpr int Frames = 60;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Blank", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; frame < Frames; ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("the first picture is shown\n", stderr);
    }
    SDL_Quit();
}
