// Keys and pointer input. The pointer is a touch on a phone and the mouse on
// the desktop; positions are reported in room coordinates.
#pragma once

namespace rt {

enum class Key {
  None = 0,
  Escape,
  Backspace,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  W,
  S,
  Other,  // any other key: still counts for "any key"
  Count
};

const char* keyName(Key k);

// Queries of this frame's input state (room coordinates for the pointer).
double mouseX();
double mouseY();
// Pointer position in window pixels.
double windowMouseX();
double windowMouseY();
bool mousePressed();   // the left button went down this frame
bool mouseHeld();      // the left button is down
bool mouseReleased();  // the left button went up this frame
bool keyPressed(Key k);
bool keyHeld(Key k);
bool keyReleased(Key k);
bool anyKeyPressed();
bool anyKeyHeld();
// Puts the pointer at a window position (the interview screen does this).
void setWindowMouse(double wx, double wy);

}  // namespace rt
