// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "TableGeometry.h"

#include <functional>
#include <string>
#include <vector>

// A canvas that only remembers what was asked of it, in order.
class RecordingCanvas : public Canvas {
  public:
    enum class Kind { Fill, Image, Text };
    struct Operation {
        Kind kind = Kind::Fill;
        Rgb colour;          // fill colour, or text colour of a text
        PixelRect area;      // Fill
        int number = 0;      // Image
        int x = 0, y = 0;    // Image, Text
        std::string text;    // Text
        std::string face;    // Text
        int pixelHeight = 0; // Text
        Rgb background;      // Text
    };
    std::vector<Operation> operations;
    // Width of a text in pixels; seven per character unless a test says otherwise.
    std::function<int(const std::string&)> width = [](const std::string& text) {
        return 7 * static_cast<int>(text.size());
    };

    void SetFillColour(Rgb colour) override { fillColour = colour; }
    void FillRect(int left, int top, int right, int bottom) override {
        Operation operation;
        operation.colour = fillColour;
        operation.area = {left, top, right, bottom};
        operations.push_back(operation);
    }
    void DrawImage(int number, int x, int y) override {
        Operation operation;
        operation.kind = Kind::Image;
        operation.number = number;
        operation.x = x;
        operation.y = y;
        operations.push_back(operation);
    }
    void SetFont(std::string_view face, int pixelHeight, Rgb colour) override {
        fontFace = face;
        fontPixels = pixelHeight;
        textColour = colour;
    }
    int TextWidth(std::string_view text) override { return width(std::string(text)); }
    void TextOut(int x, int y, std::string_view text) override {
        Operation operation;
        operation.kind = Kind::Text;
        operation.colour = textColour;
        operation.x = x;
        operation.y = y;
        operation.text = text;
        operation.face = fontFace;
        operation.pixelHeight = fontPixels;
        operation.background = fillColour;
        operations.push_back(operation);
    }

    std::vector<Operation> Of(Kind kind) const {
        std::vector<Operation> found;
        for (const Operation& operation : operations)
            if (operation.kind == kind) found.push_back(operation);
        return found;
    }

  private:
    Rgb fillColour{1, 2, 3}; // no colour the board uses, so a missing SetFillColour shows
    std::string fontFace;
    int fontPixels = 0;
    Rgb textColour;
};
