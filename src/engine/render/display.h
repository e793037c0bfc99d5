// The surface the game is drawn on: a window, or one off screen. Only a program that draws makes one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;

namespace Engine {

// Rows of RGBA bytes, top row first.
struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;

    std::string EncodePng() const;
};

class Display {
public:
    // Both throw std::runtime_error, with one line for the player, when there is no display or no GL.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, Vec2 size);
    static std::unique_ptr<Display> OpenOffscreen(Vec2 size);

    // The display that is open, if any.
    static Display* Current();

    virtual ~Display() = default;

    // Draws the main camera's view, then the canvases, at Device::ScreenSize, centred in the surface.
    virtual void DrawFrame() = 0;
    virtual void Present() = 0;

    // Draws a frame and reads it back.
    virtual Bitmap Capture() = 0;

    // Of the last frame drawn.
    virtual int DrawCalls() const = 0;
    virtual Vec2 SurfaceSize() const = 0;
    virtual SDL_Window* Window() const = 0;
};

}  // namespace Engine
