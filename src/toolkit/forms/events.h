#pragma once
#include <functional>

namespace tk {

// Mouse events carry the classic button, shift mask and position in twips.
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// Each runs a copy of the handler: it may unload the window that raised it,
// so nothing of the caller may be touched afterwards.
inline void raise(const std::function<void()>& handler) {
    if (auto copy = handler) copy();
}
inline void raise(const MouseHandler& handler, int button, int shift, float x, float y) {
    if (auto copy = handler) copy(button, shift, x, y);
}

// Key down: the classic key code and shift mask. A handler that sets the
// code to 0 has used the key: nothing else acts on it (the classic idiom).
using KeyHandler = std::function<void(int& key_code, int shift)>;

// The mouse and key events of a window's background and of its controls,
// with the driver's entry points. A window sees its keys before the control
// with the focus (the classic KeyPreview).
class MouseEvents {
  public:
    MouseHandler on_mouse_down;
    MouseHandler on_mouse_move;
    MouseHandler on_mouse_up;
    KeyHandler on_key_down;

    // True when the handler used the key.
    bool dispatchKeyDown(int key_code, int shift) {
        auto copy = on_key_down;
        if (!copy) return false;
        copy(key_code, shift);
        return key_code == 0;
    }

    void dispatchMouseDown(int button, int shift, float x, float y) {
        raise(on_mouse_down, button, shift, x, y);
    }
    void dispatchMouseMove(int button, int shift, float x, float y) {
        pointerOver();
        raise(on_mouse_move, button, shift, x, y);
    }
    void dispatchMouseUp(int button, int shift, float x, float y) {
        raise(on_mouse_up, button, shift, x, y);
    }

  protected:
    virtual ~MouseEvents() = default;
    // Before each mouse move: the window learns what the pointer is over.
    virtual void pointerOver() {}
};

// Assigns and reports whether anything changed (same value: no event).
template <class T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace tk
