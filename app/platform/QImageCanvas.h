#pragma once

#include "Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <map>

// Draws the board into an image, the main window's back buffer, and keeps
// track of what it has changed so that the window can show exactly that.
class QImageCanvas final : public Canvas {
  public:
    explicit QImageCanvas(QImage& target);

    void SetFillColour(Rgb colour) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void DrawImage(int number, int x, int y) override;
    void SetFont(std::string_view face, int pixelHeight, Rgb colour) override;
    int TextWidth(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;

    // The part of the image drawn since the last call, then forgets it.
    QRect TakeDirtyRect();

  private:
    const QImage& image(int number);
    void touch(const QRect& area);

    QImage& target;
    QColor fillColour;
    QFont font;
    QColor textColour;
    QRect dirty;
    std::map<int, QImage> images;
};
