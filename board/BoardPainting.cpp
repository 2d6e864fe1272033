// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardPainting.h"

#include "BoardColours.h"
#include "BoardImages.h"
#include "Canvas.h"
#include "GameCommands.h"
#include "GameState.h"
#include "Scoring.h"
#include "TableGeometry.h"

#include <string>

namespace {
// Paints the board from the global Game state onto a Canvas, background first and details over it.
// PaintBoard redraws everything, while DrawDiceTable and DrawScoreBoard can each refresh their own
// part. The same tests decide what is drawn and what DieDrawn and TurnPointsBankable report, so
// other code agrees with the screen. Drawing the dice table also re-scores the slots, so it is not
// a pure read of the state.
void fill(Canvas& canvas, Rgb colour, const PixelRect& area) {
    canvas.SetFillColour(colour);
    canvas.FillRect(area.left, area.top, area.right, area.bottom);
}

void drawFrame(Canvas& canvas, const FrameEdges& edges) {
    // Top and right come last, so Lime wins any pixel they share with a Black edge.
    fill(canvas, Black, edges.left);
    fill(canvas, Black, edges.bottom);
    fill(canvas, Lime, edges.top);
    fill(canvas, Lime, edges.right);
}

// Writes text on green, its first column half its width left of `centre`.
void writeCentred(Canvas& canvas, int centre, int row, const std::string& text) {
    // TextOut writes on the current fill colour, so it is set here rather than left to whatever
    // was filled last.
    canvas.SetFillColour(TableGreen);
    canvas.TextOut(centre - canvas.TextWidth(text) / 2, row, text);
}

bool drawnOnTable(int die) {
    return Game.DieState[die] == OnTable && Game.MustThrow == 0 && IsFace(Game.DieFace[die]);
}

bool drawnInSlot(int die) {
    return Game.DieState[die] == PutAside && IsFace(Game.DieFace[die]);
}

void drawTableDie(Canvas& canvas, int die) {
    const int face = Game.DieFace[die];
    if (drawnOnTable(die)) {
        const int image = Game.SelectedDie == die ? HighlightedFaceImage(face) : DieFaceImage(face);
        canvas.DrawImage(image, Game.DieX[die], Game.DieY[die]);
    } else {
        // A die not shown on the table has its square painted over, which removes the picture left
        // behind when it was put aside.
        fill(canvas, TableGreen, DieSquare(Game.DieX[die], Game.DieY[die]));
    }
}

void drawDieInSlots(Canvas& canvas, int die) {
    if (!drawnInSlot(die)) return;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Game.AsideSlots[slot] != die) continue;
        const PixelRect inner = SlotInner(slot);
        canvas.DrawImage(DieFaceImage(Game.DieFace[die]), inner.left, inner.top);
    }
}

// Black once the turn could be banked, or before its first throw; red while
// ending the turn would score nothing.
Rgb turnPointsColour() {
    // MustThrow is tested first, so a turn without a throw shows Black even though its points are
    // not bankable.
    return Game.MustThrow == 1 || TurnPointsBankable() ? Black : Red;
}

void drawTurnPoints(Canvas& canvas) {
    fill(canvas, TableGreen, TurnPointsArea);
    drawFrame(canvas, TurnPointsFrameEdges);
    const std::int32_t total = Game.TurnTotal + Game.SelectionPoints;
    canvas.SetFont(BoardFontFace, TurnPointsFontPixels, turnPointsColour());
    writeCentred(canvas, TurnPointsCentre, TurnPointsRow, std::to_string(total));
}

void drawFrameBars(Canvas& canvas) {
    canvas.DrawImage(FrameTopImage, FrameTopPlace.x, FrameTopPlace.y);
    canvas.DrawImage(FrameBottomImage, FrameBottomPlace.x, FrameBottomPlace.y);
    canvas.DrawImage(FrameLeftImage, FrameLeftPlace.x, FrameLeftPlace.y);
    canvas.DrawImage(FrameRightImage, FrameRightPlace.x, FrameRightPlace.y);
}
} // namespace

void PaintBoard(Canvas& canvas) {
    fill(canvas, TableGreen, WholeBoard);
    // Without a running game the dice and the turn points box are left out, but the slot frames
    // and score board still appear.
    if (Game.GameRunning == 1) DrawDiceTable(canvas);
    for (int slot = 0; slot < SlotCount; ++slot)
        drawFrame(canvas, SlotFrameEdges(slot));
    fill(canvas, TableGreen, BoardStrip);
    drawFrameBars(canvas);
    DrawScoreBoard(canvas);
}

void DrawDiceTable(Canvas& canvas) {
    for (int slot = 0; slot < SlotCount; ++slot)
        fill(canvas, TableGreen, SlotInner(slot));
    for (int die = 0; die < DiceCount; ++die) {
        drawTableDie(canvas, die);
        drawDieInSlots(canvas, die);
    }
    // Scoring has to come before the box, which shows SelectionPoints and picks its colour by
    // them.
    ScoreAsideDice();
    drawTurnPoints(canvas);
}

bool DieDrawn(int die) {
    return drawnOnTable(die) || drawnInSlot(die);
}

bool TurnPointsBankable() {
    const std::int32_t score = IsSeat(Game.CurrentPlayer) ? Game.Scores[Game.CurrentPlayer] : 0;
    return Game.SelectionPoints != 0 &&
           Game.TurnTotal + Game.SelectionPoints >= TurnMinimum(GameRules, score);
}

void DrawScoreBoard(Canvas& canvas) {
    fill(canvas, TableGreen, ScoreBoardArea);
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (Game.PlayerKind[seat] == NoPlayer) continue;
        canvas.SetFont(BoardFontFace, ScoreBoardFontPixels,
                       seat == Game.CurrentPlayer ? White : Black);
        const int column = ScoreColumn(seat);
        writeCentred(canvas, column, NameRow, Game.PlayerNames[seat]);
        writeCentred(canvas, column, ScoreRow, std::to_string(Game.Scores[seat]));
        // Without a penalty no failed turns are counted, so none are shown.
        if (HasPenalty(GameRules))
            writeCentred(canvas, column, MissesRow, std::to_string(Game.MissesLeft[seat]));
    }
}
