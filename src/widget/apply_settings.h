#pragma once

namespace kelvara {

// Registers the pictures "about" and "planet" with the toolkit's image list.
void addImagesToImageList();
// Validates the settings and pushes them into the widget, its window and the menu.
void adjustMainControls();
// Applies windowLevel: 0 bottom, 1 top, 2 topmost; any other value does nothing.
void setWindowZordering();

}  // namespace kelvara
