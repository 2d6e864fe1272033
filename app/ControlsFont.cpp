#include "ControlsFont.h"

namespace {
constexpr int ControlsFontPixels = 11;
}

QFont ControlsFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(ControlsFontPixels);
    return font;
}
