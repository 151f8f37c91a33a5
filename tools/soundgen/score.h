// Our music scores: a small text format (assets/music/README.md describes it)
// read into timed notes for the synthesiser.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace soundgen {

// One instrument of a score, on a MIDI channel of its own.
struct Part {
  std::string name;
  int channel = 0;
  int program = 0;
  bool drums = false;
  int volume = 100;  // controller 7
  int pan = 0;       // -64 (left) .. 63 (right)
  int reverb = 40;   // controller 91
  int chorus = 0;    // controller 93
  int velocity = 90;
  double gate = 0.92;  // sounding part of each note's length
  int center = 60;     // where chord-made notes sit (MIDI key)
  int transpose = 0;
  std::string pattern;  // made from the chords in every section unless one says otherwise
  std::string follow;   // plays the melody of this other part where the section gives it one
};

struct Note {
  double start = 0;  // seconds
  double length = 0;
  int channel = 0;
  int key = 60;
  int velocity = 90;
};

struct Score {
  std::string title;
  double tempo = 100;     // quarter notes a minute
  double barQuarters = 4;  // length of a bar in quarter notes
  int timeTop = 4, timeBottom = 4;
  double swing = 0.5;  // where the second eighth of a beat falls (0.5 straight)
  bool loop = true;
  double tail = 4;  // seconds rendered past the end for the last notes and the reverb
  double reverbRoom = 0.5, reverbLevel = 0.6, reverbDamp = 0.4, reverbWidth = 0.8;
  double humanizeMs = 6;
  int humanizeVelocity = 6;
  double level = -20;  // loudness aimed at, dBFS of the whole piece's RMS
  std::vector<Part> parts;
  std::vector<Note> notes;  // sorted by start
  double length = 0;        // seconds: the loop, or the written music of a piece that plays once
  int bars = 0;
};

// Reads a score; on a mistake returns false with "line N: what" in error.
// seed makes the small human timing and velocity variations repeatable.
bool parseScore(const std::string& text, unsigned seed, Score& out, std::string& error);

// General MIDI program number of an instrument name ("vibraphone"), -1 if unknown.
int programByName(const std::string& name);

}  // namespace soundgen
