#pragma once

// Sends drawing still queued for the display server on its way at once. Qt
// leaves that to the event loop, which a computer turn's pause does not reach.
void FlushDisplay();
