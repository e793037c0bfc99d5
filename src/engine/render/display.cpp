/*
 * Opens SDL's video system, a window and an OpenGL ES 2 context, then has the painter draw each
 * frame into them. A shared base holds these and centres the screen in the surface, while its two
 * kinds differ in where the pixels go: a window's back buffer, or a texture. Drawing comes before
 * presenting, and a capture draws its own frame and reads it back at once. The open display is
 * also kept in one variable for the rest of the program to find.
 */
#include "engine/render/display.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/device/device.h"
#include "engine/render/frame_painter.h"

namespace Engine {
namespace {

Display* currentDisplay = nullptr;

// SDL keeps only its latest error, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

// Holds SDL's video system open. Without a screen SDL falls back on drivers that show nothing, which is no use to a
// player unless it was asked for by name.
struct VideoSystem {
    explicit VideoSystem(const char* driver) {
        // A software renderer spends more on handing a frame out to a thread for every core than the threads gain:
        // four keep the frame well inside its time. Set before the renderer starts, unless the user chose.
        setenv("LP_NUM_THREADS", "4", 0);
        // Read before the override below, so that it tells only whether a driver was named, by the
        // caller or through SDL's own hint.
        const char* chosen = driver ? driver : SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool isUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint holds for the whole process, so it is put back even on failure, or a window
        // opened later would get this driver too.
        if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!isUp) Fail("there is no display to open a window on");

        const std::string_view used = SDL_GetCurrentVideoDriver();
        if (chosen || (used != "offscreen" && used != "dummy")) return;
        // The destructor does not run when the constructor throws, so the subsystem is closed by
        // hand here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }

    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* MakeWindow(const std::string& title, Vec2 size, Uint32 flags) {
    // SDL reads these attributes as it creates the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("no window with OpenGL ES 2 could be opened");
    return window;
}

SDL_GLContext MakeContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 2 is not available");
    return context;
}

// Reads from the framebuffer that is bound, with `corner` counted from the bottom left as GL does.
// Rows are then swapped in pairs from the outside in, and the middle one of an odd height stays
// where it is. Four bytes a pixel keep every row in step with GL's default packing.
Bitmap ReadBack(Vec2 corner, Vec2 size) {
    Bitmap frame(static_cast<int>(size.x), static_cast<int>(size.y));
    glReadPixels(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), frame.Width, frame.Height, GL_RGBA,
                 GL_UNSIGNED_BYTE, frame.Pixels.data());

    // GL's rows run upward.
    for (int y = 0; y < frame.Height / 2; ++y)
        std::swap_ranges(frame.At(0, y), frame.At(frame.Width, y), frame.At(0, frame.Height - 1 - y));
    return frame;
}

class GlDisplay : public Display {
public:
    GlDisplay(const char* driver, const std::string& title, Vec2 size, Uint32 flags)
        : _video(driver),
          _window(MakeWindow(title, size, flags), SDL_DestroyWindow),
          _context(MakeContext(_window.get()), SDL_GL_DeleteContext) {
        // Reached only once every member is built, so a display that failed to open is never the
        // current one.
        currentDisplay = this;
    }

    ~GlDisplay() override { currentDisplay = nullptr; }

    void DrawFrame() override {
        // Rounded down to keep the screen on whole pixels: a surface 1285 wide around a screen of
        // 1280 leaves 2.5, so it starts at 2.
        const Vec2 corner = glm::floor((SurfaceSize() - Device::ScreenSize()) * 0.5f);
        _screen = {corner, corner + Device::ScreenSize()};
        _painter.DrawFrame(_screen);
    }

    Bitmap Capture() override {
        // Read before Present, because a window's back buffer is undefined once it has been
        // swapped.
        DrawFrame();
        return ReadBack(_screen.Min, _screen.Size());
    }

    int DrawCalls() const override { return _painter.Statistics().DrawCalls; }
    FrameStatistics Statistics() const override { return _painter.Statistics(); }
    SDL_Window* Window() const override { return _window.get(); }

private:
    // The order of these members matters: each needs those above it while it is built, and they
    // are destroyed in reverse, so the painter goes while its context still exists.
    VideoSystem _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context;
    FramePainter _painter;
    Bounds _screen;
};

class WindowDisplay final : public GlDisplay {
public:
    WindowDisplay(const std::string& title, Vec2 size)
        : GlDisplay(nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        // Asks for swaps that wait for the screen's refresh; it needs a current context, which the
        // base has made by now.
        SDL_GL_SetSwapInterval(1);
    }

    void Present() override { SDL_GL_SwapWindow(Window()); }

    Vec2 SurfaceSize() const override {
        int width = 0, height = 0;
        // Asked for in pixels, which on a high-density screen are more than the window's own
        // units.
        SDL_GL_GetDrawableSize(Window(), &width, &height);
        return Vec2(width, height);
    }
};

// Draws into a texture that follows the size of the screen; its window only carries the GL context.
class OffscreenDisplay final : public GlDisplay {
public:
    explicit OffscreenDisplay(Vec2 size) : GlDisplay("offscreen", "", {1, 1}, SDL_WINDOW_HIDDEN) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        // Stays bound from here on, so that both the painting and the reading back use the texture
        // instead of the hidden window.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenTextures(1, &_target);
        Resize(size);
    }

    void DrawFrame() override {
        // The surface is matched to the screen before the base centres one in the other, so the
        // corner comes out at zero.
        if (_size != Device::ScreenSize()) Resize(Device::ScreenSize());
        GlDisplay::DrawFrame();
    }

    // There is nothing to swap, so this just waits until GL has carried out its commands.
    void Present() override { glFinish(); }
    Vec2 SurfaceSize() const override { return _size; }

private:
    void Resize(Vec2 size) {
        _size = size;
        glBindTexture(GL_TEXTURE_2D, _target);
        // The null pointer reserves room without filling it, so the contents are undefined until a
        // frame is drawn.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _target, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the graphics driver cannot draw a picture of that size");
    }

    GLuint _target = 0;
    Vec2 _size;
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, Vec2 size) {
    return std::make_unique<WindowDisplay>(title, size);
}

std::unique_ptr<Display> Display::OpenOffscreen(Vec2 size) {
    return std::make_unique<OffscreenDisplay>(size);
}

// Null before a display has opened and after it is destroyed; the caller does not own it.
Display* Display::Current() {
    return currentDisplay;
}

}  // namespace Engine
