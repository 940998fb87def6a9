// SDL display: a resizable window showing the 800x600 frame through an RGB565
// streaming texture, scaled with the aspect kept.
#include "os/os_video_backend.h"

#include <SDL.h>

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int frame_w = 0, frame_h = 0;

void sdl_close()
{
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool sdl_open(const char* title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        sdl_close();
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        sdl_close();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
        sdl_close();
        return false;
    }
    frame_w = width;
    frame_h = height;
    SDL_ShowCursor(SDL_ENABLE);
    return true;
}

bool sdl_present(const uint16_t* pixels, int width, int height)
{
    if (!texture || width != frame_w || height != frame_h) return false;
    if (SDL_UpdateTexture(texture, nullptr, pixels, width * 2) != 0) return false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

bool translate(const SDL_Event& e, Os_Event* ev)
{
    switch (e.type) {
    case SDL_QUIT:
        ev->type = Os_Event_Type::Quit;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            ev->type = Os_Event_Type::Hidden;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            ev->type = Os_Event_Type::Shown;
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

bool sdl_poll(Os_Event* ev)
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (translate(e, ev)) return true;
    return false;
}

bool sdl_wait(Os_Event* ev)
{
    SDL_Event e;
    while (SDL_WaitEventTimeout(&e, 100)) {
        if (translate(e, ev)) return true;
        if (!SDL_PollEvent(nullptr)) break;
    }
    return false;
}

void sdl_mouse(int* x, int* y, int* buttons)
{
    int wx = 0, wy = 0;
    Uint32 state = SDL_GetMouseState(&wx, &wy);
    float lx = 0, ly = 0;
    if (renderer) SDL_RenderWindowToLogical(renderer, wx, wy, &lx, &ly);
    *x = static_cast<int>(lx);
    *y = static_cast<int>(ly);
    *buttons = ((state & SDL_BUTTON_LMASK) ? 1 : 0) | ((state & SDL_BUTTON_RMASK) ? 2 : 0);
}

} // namespace

const Os_Video_Backend os_video_sdl_backend = {"sdl", sdl_open, sdl_close, sdl_present,
                                               sdl_poll, sdl_wait, sdl_mouse};
