/*
 * Passes tones and waits to the active text backend; without one, tones do nothing and delays
 * sleep the thread.
 */
#include "platform/text/speaker.h"

#include <chrono>
#include <thread>

#include "platform/text/textmachine_detail.h"
#include "platform/text/textsession.h"

namespace pc {

namespace {

constexpr int kBeepHz = 800;
constexpr int kBeepMs = 50;

}  // namespace

void sound(int hz) {
  if (!textMachine().soundOn) return;
  if (TextBackend* b = activeTextBackend()) b->sound(hz);
}

void noSound() {
  if (TextBackend* b = activeTextBackend()) b->noSound();
}

void delay(int ms) {
  if (ms <= 0) return;
  // Flushed first, so that the screen is up to date during the wait.
  flushScreen();
  if (TextBackend* b = activeTextBackend()) b->delay(ms);
  else std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void tone(int hz, int ms) {
  sound(hz);
  delay(ms);
  noSound();
}

void beep() { tone(kBeepHz, kBeepMs); }

void setSoundEnabled(bool on) {
  textMachine().soundOn = on;
  // noSound does not look at the flag, so a tone already sounding is still ended.
  if (!on) noSound();
}

bool soundEnabled() { return textMachine().soundOn; }

}  // namespace pc
