// SDL itself, loaded when a window or the sound is opened, not linked: it brings some
// fifty libraries (the X and Wayland clients, the sound servers and their codecs) that a
// game without a display never needs. A SDL that cannot be loaded means no window (the
// game runs without display) and no sound.
#pragma once
#include "os/os_lib.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Every SDL function the game calls.
#define OS_SDL_FUNKTIONEN(X)                                                                                          \
    X(SDL_InitSubSystem)                                                                                              \
    X(SDL_QuitSubSystem)                                                                                              \
    X(SDL_WasInit)                                                                                                    \
    X(SDL_GetVersion)                                                                                                 \
    X(SDL_GetError)                                                                                                   \
    X(SDL_SetError)                                                                                                   \
    X(SDL_SetHint)                                                                                                    \
    X(SDL_CreateWindow)                                                                                               \
    X(SDL_DestroyWindow)                                                                                              \
    X(SDL_GetWindowFlags)                                                                                             \
    X(SDL_GetWindowWMInfo)                                                                                            \
    X(SDL_GetWindowSize)                                                                                              \
    X(SDL_GetWindowDisplayMode)                                                                                       \
    X(SDL_GetWindowSurface)                                                                                           \
    X(SDL_UpdateWindowSurfaceRects)                                                                                   \
    X(SDL_SetWindowFullscreen)                                                                                        \
    X(SDL_MinimizeWindow)                                                                                             \
    X(SDL_ShowCursor)                                                                                                 \
    X(SDL_StartTextInput)                                                                                             \
    X(SDL_StopTextInput)                                                                                              \
    X(SDL_PollEvent)                                                                                                  \
    X(SDL_WaitEventTimeout)                                                                                           \
    X(SDL_FlushEvent)                                                                                                 \
    X(SDL_PumpEvents)                                                                                                 \
    X(SDL_HasEvents)                                                                                                  \
    X(SDL_CreateRenderer)                                                                                             \
    X(SDL_DestroyRenderer)                                                                                            \
    X(SDL_SetRenderDrawColor)                                                                                         \
    X(SDL_RenderClear)                                                                                                \
    X(SDL_RenderCopy)                                                                                                 \
    X(SDL_RenderPresent)                                                                                              \
    X(SDL_RenderSetLogicalSize)                                                                                       \
    X(SDL_CreateTexture)                                                                                              \
    X(SDL_DestroyTexture)                                                                                             \
    X(SDL_QueryTexture)                                                                                               \
    X(SDL_LockTexture)                                                                                                \
    X(SDL_UnlockTexture)                                                                                              \
    X(SDL_UpdateTexture)                                                                                              \
    X(SDL_GetRendererInfo)                                                                                            \
    X(SDL_CreateRGBSurfaceWithFormat)                                                                                 \
    X(SDL_FreeSurface)                                                                                                \
    X(SDL_ConvertPixels)                                                                                              \
    X(SDL_FillRect)                                                                                                   \
    X(SDL_SoftStretchLinear)                                                                                          \
    X(SDL_UpperBlitScaled)                                                                                            \
    X(SDL_GetPixelFormatName)                                                                                         \
    X(SDL_RWFromConstMem)                                                                                             \
    X(SDL_ShowSimpleMessageBox)                                                                                      \
    X(SDL_ShowMessageBox)

// The list is passed by its bare name, without parentheses, so the preprocessor does not expand it
// here and the receiving macro can apply an X of its own to the names. Os_Sdl is the type
// Os_Sdl_Laden hands out, and a caller has to test that pointer for nullptr before using it. The
// names in the list must be real functions of SDL, not the macros its headers lay over some of
// them: SDL_UpperBlitScaled stands there because SDL_BlitScaled is only a #define for it. Each
// line of the list but the last needs its closing backslash, or the list ends early.
OS_LIB_TABELLE(Os_Sdl, OS_SDL_FUNKTIONEN)

// SDL's functions, or nullptr when SDL cannot be loaded. Loads once.
const Os_Sdl* Os_Sdl_Laden();
