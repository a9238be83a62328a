#pragma once

namespace tk {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Classic mouse and key codes carried by the events.
namespace mouse {
inline constexpr int kLeft = 1;
inline constexpr int kRight = 2;
inline constexpr int kMiddle = 4;
}  // namespace mouse
namespace shiftmask {
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace shiftmask
namespace mousekeys {  // wheel event MouseKeys bits
inline constexpr int kLeftButton = 0x1;
inline constexpr int kRightButton = 0x2;
inline constexpr int kShift = 0x4;
inline constexpr int kControl = 0x8;
inline constexpr int kMiddleButton = 0x10;
}  // namespace mousekeys
namespace keycode {
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kRight = 39;
inline constexpr int kApps = 93;  // the Menu key
inline constexpr int kF5 = 116;
inline constexpr int kF10 = 121;
}  // namespace keycode

}  // namespace tk
