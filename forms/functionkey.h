// Function-key numbers, one numbering for key hooks, key readers and key pages:
// F1..F10 are 1..10, Shift+F1..F10 11..20, Ctrl+F1..F10 21..30, Alt+F1..F10 31..40,
// any other key 0.
#pragma once

#include <cstdint>

namespace forms {

constexpr int kFunctionKeyCount = 40;

// The function-key number of an extended key's scan code: 59..68 give scan - 58,
// 84..113 give scan - 73, every other scan code 0 (F11, F12 and the cursor keys too).
int FunctionKeyNumber(std::uint8_t scan);

// Waits for a key and takes exactly that one key from the keyboard (both halves of an
// extended key); its function-key number, 0 for a typed character or another key.
int ReadFunctionKey();

}  // namespace forms
