// System services: time, language, the operating system, screen sizes,
// random numbers, restarting and ending, the browser and the debug channel.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

enum class OsType { Windows, Android, iOS, WindowsPhone, Other };
OsType osType();  // the desktop build reports Other

// Two-letter system language code ("pt", "en", ...).
std::string systemLanguage();

struct DateTime {
  int year, month, day, hour, minute, second;
};
DateTime currentDateTime();

int windowWidth();
int windowHeight();
int displayWidth();
int displayHeight();

bool networkConnected();
void openUrl(const std::string& url);

// Random numbers from one seedable generator.
void randomSeed(uint64_t seed);
double random(double n);             // uniform in [0, n)
int irandom(int n);                  // whole number 0..n, both ends included
int irandomRange(int a, int b);      // whole number a..b, both ends included
double randomRange(double a, double b);

// Restarts the game from its first room at the end of this frame.
void restartGame();
// Ends the program at the end of this frame.
void endGame();

void debugPrint(const std::string& msg);

// The number of frames run since the start.
uint64_t frameCount();

}  // namespace rt
