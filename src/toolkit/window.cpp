#include "toolkit/window.h"

namespace tk {

void Window::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized && on_resize) on_resize();
}

}  // namespace tk
