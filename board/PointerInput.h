#pragma once

enum class MouseButton { Left, Right, Middle };

// The main window's pointer events, in client coordinates. They change only the
// aside dice and redraw them through the DrawDiceTable hook.
void PointerMoved(int x, int y);
void PointerPressed(MouseButton button, int x, int y);
// Puts the table die under the last pointer position into the first empty slot.
void PutAsideShortcut();
