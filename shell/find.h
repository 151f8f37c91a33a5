// Looking instances up by object name, for objects the shell must see but
// whose classes live in other parts of the game (the fade, the interview
// banner, the credit roll, the taxi picture, the options screen's volume
// boxes, the office phone...). A name matches an instance of that object or
// of any of its children.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/object.h"

namespace velsor {

bool isObject(const rt::Instance& i, std::string_view name);
rt::Instance* findObject(std::string_view name);
std::vector<rt::Instance*> findObjects(std::string_view name);
bool objectExists(std::string_view name);
void destroyObjects(std::string_view name);

// --- What is on screen -------------------------------------------------------
// A room-change fade or a white flash (`fade_out`) is running.
inline bool fadeRunning() { return objectExists("fade_out"); }
// The interview banner (`interview_title`) is showing.
inline bool interviewTitleShowing() { return objectExists("interview_title"); }
// The credit roll (`credits`) is showing.
inline bool creditsShowing() { return objectExists("credits"); }
// A taxi ride's picture (`taxi_img`) is showing.
inline bool taxiPictureShowing() { return objectExists("taxi_img"); }
// The options screen is open: its volume boxes (`volumeBox`) exist.
inline bool optionsScreenOpen() { return objectExists("volumeBox"); }
// A speech balloon (`baloon`) is on screen.
inline bool balloonOnScreen() { return objectExists("baloon"); }
// A tram (`tram`) is in the street.
inline bool tramInStreet() { return objectExists("tram"); }

}  // namespace velsor
