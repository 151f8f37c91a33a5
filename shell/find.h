// What is on screen, for the guards of the shell's keys and timers. (Finding
// instances is the runtime's: rt::instances<T>(), rt::instanceFirst<T>(), and
// by name only where a name comes in as text.)
#pragma once

namespace velsor {

// A room-change fade or a white flash (`fade_out`) is running.
bool fadeRunning();
// The interview banner (`interview_title`) is showing.
bool interviewTitleShowing();
// The credit roll (`credits`) is showing.
bool creditsShowing();
// A taxi ride's picture (`taxi_img`) is showing.
bool taxiPictureShowing();
// The options screen is open: its volume boxes (`volumeBox`) exist.
bool optionsScreenOpen();
// A speech balloon (`baloon`) is on screen.
bool balloonOnScreen();
// A tram (`tram`) is in the street.
bool tramInStreet();

}  // namespace velsor
