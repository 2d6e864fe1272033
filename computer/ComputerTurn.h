#pragma once

// Plays the whole turn of the Computer seat on turn, and of the Computer seats
// after it, until a Human seat is on turn or the game has ended.
void ComputerTurn();

// Pauses Delay seconds without handling any event.
void WaitDelay();
