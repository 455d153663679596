// The PC speaker and delays.
//
// The terminal has no speaker: a tone rings the terminal bell once at its start and
// lasts its time; the headless backend logs tones and advances its virtual clock.
// Sound can be switched off; delays still last their time then.
#pragma once

namespace pc {

// Speaker on at hz until noSound.
void sound(int hz);
void noSound();
// Draws the screen, then waits ms milliseconds.
void delay(int ms);
// sound(hz), delay(ms), noSound().
void tone(int hz, int ms);
// The console's BEL: a short tone of 800 Hz.
void beep();

void setSoundEnabled(bool on);
bool soundEnabled();

}  // namespace pc
