// The surface the game is drawn on: a window, or one off screen. Only a program that draws makes one.
#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace Engine {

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
    virtual FrameStatistics Statistics() const = 0;
    virtual Vec2 SurfaceSize() const = 0;
    virtual SDL_Window* Window() const = 0;
};

}  // namespace Engine
