#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/screen_memory.h"

namespace redoubt {

class Input;

/// A desktop window whose OpenGL ES context is current for as long as it lives.
class Window {
public:
    enum class Mode {
        windowed,
        fullScreen,
        offScreen, ///< Only a context, which needs no display: for tools and tests. It lasts as long as the process.
    };

    /// Throws when there is no display or no usable OpenGL.
    Window(const std::string& title, glm::ivec2 size, Mode mode);
    ~Window();

    /// In pixels, of which a high-density screen has several to a point.
    glm::ivec2 pixelSize() const;
    bool minimised() const;
    void change(glm::ivec2 size, bool fullScreen);

    /// Passes on what the player did. False once the window was closed or the process was asked to end.
    bool pumpEvents(Input& input);
    /// Hides the pointer and reports the mouse's travel instead of its place.
    void capturePointer(bool capture);
    void keepScreenAwake(bool keep);
    /// Shows what was drawn.
    void present();
    /// The memory that the window shows, to be filled at `size` and then shown with `presentMemory`; nothing when
    /// the window is of another size, or when its display takes pictures only through the driver. On an X display
    /// the memory is shared with it, where a software driver would send each frame down the display's connection.
    std::optional<ScreenMemory> screenMemory(glm::ivec2 size);
    /// Shows what was written into `screenMemory`.
    void presentMemory();

private:
    struct Handles;
    std::shared_ptr<Handles> handles_;
};

} // namespace redoubt
