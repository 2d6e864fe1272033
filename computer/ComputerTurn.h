#pragma once

// Plays the whole turn of the Computer seat on turn, and of the Computer seats
// after it, until a Human seat is on turn or the game has ended.
//
// The seats are played one after the other, not one inside the other: a call
// made while a computer turn is already in play on this thread (from that
// turn's closing NextPlayer) only notes that the next turn is due, and the
// outer call plays it once the closing NextPlayer has returned. A game of
// Computer seats thus runs at the same stack depth however long it lasts.
void ComputerTurn();

// How a Computer seat plays each throw of its turn. The turn around it is the
// same for every way of playing: the pauses, the throws, the chosen dice in
// the slots with their own numbers, the drawing and the closing NextPlayer.
class ThrowPlay {
  public:
    virtual ~ThrowPlay() = default;
    // Chooses from the throw just made: only sets DieState to PutAside.
    virtual void Choose() = 0;
    // Once the chosen dice lie scored in their slots: true to throw again.
    virtual bool ThrowAgain() = 0;
};

// ComputerTurn with each throw played by play.
void PlayComputerSeats(ThrowPlay& play);

// Pauses until the calendar's whole seconds have moved on by Delay, handling
// no event meanwhile. A calendar set back during the pause cannot stretch it:
// it also ends once Delay seconds have passed on the monotonic clock.
void WaitDelay();
