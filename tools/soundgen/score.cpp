/*
 * Reads the text form of a score and turns it into notes timed in seconds. parseScore hands the
 * text to Reader, which gathers settings, parts, patterns, grooves and sections line by line and
 * then calls build. That lays the form out as one run of chord spans and sends melodies, patterns
 * and drums through emit, which converts quarters to seconds and adds the random variation.
 * Followed parts, and the patterns and grooves a section uses, must be written before the line
 * that names them, while the form is looked up at the end. Errors travel as a thrown Fail that
 * parseScore catches.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace soundgen {
namespace {

// A name's index is its program number, so the order matters and a name can't be inserted or
// dropped without shifting those after it.
const char* const kPrograms[128] = {
    "acoustic_grand_piano", "bright_acoustic_piano", "electric_grand_piano", "honky_tonk_piano",
    "electric_piano_1", "electric_piano_2", "harpsichord", "clavinet", "celesta", "glockenspiel", "music_box",
    "vibraphone", "marimba", "xylophone", "tubular_bells", "dulcimer", "drawbar_organ", "percussive_organ",
    "rock_organ", "church_organ", "reed_organ", "accordion", "harmonica", "tango_accordion", "nylon_guitar",
    "steel_guitar", "jazz_guitar", "clean_guitar", "muted_guitar", "overdriven_guitar", "distortion_guitar",
    "guitar_harmonics", "acoustic_bass", "finger_bass", "pick_bass", "fretless_bass", "slap_bass_1",
    "slap_bass_2", "synth_bass_1", "synth_bass_2", "violin", "viola", "cello", "contrabass", "tremolo_strings",
    "pizzicato_strings", "orchestral_harp", "timpani", "string_ensemble_1", "string_ensemble_2",
    "synth_strings_1", "synth_strings_2", "choir_aahs", "voice_oohs", "synth_voice", "orchestra_hit", "trumpet",
    "trombone", "tuba", "muted_trumpet", "french_horn", "brass_section", "synth_brass_1", "synth_brass_2",
    "soprano_sax", "alto_sax", "tenor_sax", "baritone_sax", "oboe", "english_horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan_flute", "blown_bottle", "shakuhachi", "whistle", "ocarina",
    "square_lead", "saw_lead", "calliope_lead", "chiff_lead", "charang_lead", "voice_lead", "fifths_lead",
    "bass_lead", "new_age_pad", "warm_pad", "polysynth_pad", "choir_pad", "bowed_pad", "metallic_pad",
    "halo_pad", "sweep_pad", "rain_fx", "soundtrack_fx", "crystal_fx", "atmosphere_fx", "brightness_fx",
    "goblins_fx", "echoes_fx", "scifi_fx", "sitar", "banjo", "shamisen", "koto", "kalimba", "bagpipe", "fiddle",
    "shanai", "tinkle_bell", "agogo", "steel_drums", "woodblock", "taiko_drum", "melodic_tom", "synth_drum",
    "reverse_cymbal", "guitar_fret_noise", "breath_noise", "seashore", "bird_tweet", "telephone_ring",
    "helicopter", "applause", "gunshot"};

struct DrumName {
  const char* name;
  int key;
};
const DrumName kDrums[] = {
    {"kick", 36},   {"kick2", 35},  {"snare", 38},  {"snare2", 40}, {"rim", 37},     {"clap", 39},
    {"hh", 42},     {"hhp", 44},    {"hho", 46},    {"crash", 49},  {"crash2", 57},  {"ride", 51},
    {"bell", 53},   {"china", 52},  {"splash", 55}, {"tom1", 50},   {"tom2", 48},    {"tom3", 47},
    {"tom4", 45},   {"tom5", 43},   {"tom6", 41},   {"tamb", 54},   {"cowbell", 56}, {"vibraslap", 58},
    {"bongoh", 60}, {"bongol", 61}, {"congam", 62}, {"congah", 63}, {"congal", 64},  {"timbh", 65},
    {"timbl", 66},  {"agogoh", 67}, {"agogol", 68}, {"cabasa", 69}, {"shaker", 70},  {"whistle", 72},
    {"guiro", 73},  {"guirol", 74}, {"clave", 75},  {"wbh", 76},    {"wbl", 77},     {"cuica", 79},
    {"trim", 80},   {"tri", 81},    {"chimes", 84}, {"castanets", 85}};

const std::map<std::string, int> kKits = {{"standard", 0}, {"room", 8},   {"power", 16},    {"electronic", 24},
                                          {"jazz", 32},    {"brush", 40}, {"orchestra", 48}};

// A parsed symbol. tones feeds the voicing of chords without a seventh, while third, fifth,
// seventh and ninth are the intervals that pattern degrees look up; their defaults serve where the
// chord has no such tone.
struct Chord {
  int root = 0;  // pitch class
  int bass = 0;  // pitch class of the lowest note (the slash note, else the root)
  std::vector<int> tones;  // intervals above the root, 0 first
  // A seventh of 12 means that degree 7 over a plain triad plays the root an octave up rather than
  // a note the chord lacks.
  int third = 4, fifth = 7, seventh = 12, ninth = 14;
  bool hasSeventh = false, hasNinth = false;
};

struct Span {
  double start = 0, length = 0;  // quarter notes from the start of the piece
  Chord chord;
};

// One bar of drums. Each line divides the bar evenly by its own number of steps, so lines of 8 and
// 16 steps can stand together.
struct Groove {
  std::vector<std::pair<int, std::string>> lines;  // drum key, steps
};

struct Pattern {
  std::map<double, std::string> variants;  // chord length in quarters -> tokens; -1 for "*"
};

// What one part plays in one section. build tries written notes first, then a pattern named here,
// then the part's own pattern; a drum part uses grooves alone.
struct PartLines {
  std::string notes;             // melody, concatenated
  int firstLine = 0;
  std::optional<std::string> pattern;  // "-" for silence
  int velocity = -1;
  std::vector<std::string> grooves;  // one per bar, for a drum part
};

struct Section {
  std::string name;
  int line = 0;
  std::vector<std::vector<std::string>> chordBars;
  int chordLine = 0;
  std::map<std::string, PartLines> parts;
};

struct Fail {
  std::string what;
};

[[noreturn]] void fail(int line, const std::string& what) { throw Fail{"line " + std::to_string(line) + ": " + what}; }

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole string must be a finite number: '4x', 'inf' and an empty value fail with the line
// number.
double number(const std::string& s, int line, const std::string& what) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0' || !std::isfinite(v)) fail(line, what + " '" + s + "' is no number");
  return v;
}

// Takes lower-case a to g only, as a table index; callers check the letter first.
int pitchClass(char letter) {
  static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  return pcs[letter - 'a'];
}

// A chord symbol: root, quality, optional "/bass" ("Dm7", "F#m7b5", "C/E").
Chord parseChord(const std::string& sym, int line) {
  Chord c;
  size_t i = 0;
  // Reads a root or bass and moves the index past it. Accidentals add up, and the last step wraps
  // the result: Cb is 0 - 1 + 12 = 11.
  auto note = [&](size_t& at) {
    if (at >= sym.size() || sym[at] < 'A' || sym[at] > 'G') fail(line, "chord '" + sym + "' has no root");
    int pc = pitchClass(char(sym[at] - 'A' + 'a'));
    ++at;
    while (at < sym.size() && (sym[at] == '#' || sym[at] == 'b')) {
      pc += sym[at] == '#' ? 1 : -1;
      ++at;
    }
    return (pc + 12) % 12;
  };
  c.root = note(i);
  std::string quality, slash;
  // The first slash starts the bass note, which is why the six-nine chord is spelled '69' in the
  // table.
  size_t s = sym.find('/', i);
  quality = sym.substr(i, s == std::string::npos ? std::string::npos : s - i);
  c.bass = c.root;
  if (s != std::string::npos) {
    size_t at = s + 1;
    c.bass = note(at);
    if (at != sym.size()) fail(line, "chord '" + sym + "': bad bass note");
  }
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},        {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"m7b5", {0, 3, 6, 10}},   {"dim", {0, 3, 6}},          {"dim7", {0, 3, 6, 9}},
      {"aug", {0, 4, 8}},        {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},        {"9", {0, 4, 7, 10, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"7b9", {0, 4, 7, 10, 13}}, {"7#9", {0, 4, 7, 10, 15}},
      {"sus4", {0, 5, 7}},       {"sus2", {0, 2, 7}},       {"7sus4", {0, 5, 7, 10}},    {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}},  {"13", {0, 4, 7, 10, 14, 21}}, {"mmaj7", {0, 3, 7, 11}}, {"5", {0, 7}},
      {"69", {0, 4, 7, 9, 14}},  {"7b5", {0, 4, 6, 10}},    {"aug7", {0, 4, 8, 10}}};
  auto q = qualities.find(quality);
  if (q == qualities.end()) fail(line, "chord '" + sym + "': unknown quality '" + quality + "'");
  c.tones = q->second;
  auto has = [&](int t) { return std::find(c.tones.begin(), c.tones.end(), t) != c.tones.end(); };
  // The nearest thing to a third: sus4 gives 5, sus2 gives 2, and the bare '5' chord falls through
  // to its fifth, 7. Degree 3 thus plays a chord tone whatever the quality.
  c.third = has(3) ? 3 : has(4) ? 4 : has(5) ? 5 : has(2) ? 2 : 7;
  c.fifth = has(7) ? 7 : has(6) ? 6 : has(8) ? 8 : 7;
  for (int t : c.tones) {
    // Sixths count as sevenths here, so C6 answers degree 7 with its A and is voiced with four
    // notes. The 21 of a '13' chord sets neither field.
    if (t >= 9 && t <= 11) {
      c.seventh = t;
      c.hasSeventh = true;
    }
    if (t >= 13 && t <= 15) {
      c.ninth = t;
      c.hasNinth = true;
    }
  }
  return c;
}

int place(int pc, int center) {  // pitch class nearest center, in [center-6, center+5]
  // Adding 12 before the last modulo keeps the result positive after a negative remainder. For G
  // (7) near 60: low is 54, (7 - 54) % 12 is -11, which becomes 1, and the key is 55.
  int low = center - 6;
  return low + (((pc - low) % 12) + 12) % 12;
}

// --- note tokens ---------------------------------------------------------------------------

struct Token {
  bool rest = false;
  std::vector<int> keys;  // melody: MIDI keys; patterns: filled from the chord
  std::vector<std::string> degrees;  // patterns: "1", "b7'", "V", "A"
  double length = 1;      // quarters
  bool tie = false, accent = false, staccato = false, ghost = false;
  int velocity = -1;      // set by a vNN token before it
};

// Reads "c#5:8.~!" style tokens (and "[c4 e g]:2" chords, "r", "vNN"). When
// degrees is true the pitches are chord degrees ("1 3 5 7 9 A V").
std::vector<Token> readTokens(const std::string& text, bool degrees, int line, double barQuarters,
                              std::vector<double>* barChecks) {
  std::vector<Token> out;
  // Octave, length and velocity carry on from token to token: 'c4:8 d e' is three eighths in
  // octave 4. A text starts in octave 4 with quarters and no velocity of its own.
  int octave = 4;
  double length = 1;
  int velocity = -1;
  double pos = 0, lastBar = 0;
  int bars = 0;
  size_t i = 0;
  auto skipSpace = [&] {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  };
  // Returns the length after a ':', or the current one if there is none. Lengths joined by '+' add
  // up, so '2+8' is 2 + 0.5 = 2.5 quarters.
  auto readLength = [&](double current) {
    if (i >= text.size() || text[i] != ':') return current;
    ++i;
    double total = 0;
    while (true) {
      size_t st = i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      if (st == i) fail(line, "a ':' with no length after it");
      int n = std::atoi(text.substr(st, i - st).c_str());
      if (n != 1 && n != 2 && n != 4 && n != 8 && n != 16 && n != 32 && n != 64) fail(line, "length " + std::to_string(n) + " is no note value");
      // Each dot adds half of what the one before added: '8.' is 0.75 and '8..' is 0.875. A 't'
      // takes two thirds, so '8t' is a third of a quarter.
      double l = 4.0 / n, add = l / 2;
      while (i < text.size() && text[i] == '.') {
        l += add;
        add /= 2;
        ++i;
      }
      if (i < text.size() && text[i] == 't') {
        l = l * 2 / 3;
        ++i;
      }
      total += l;
      if (i < text.size() && text[i] == '+') {
        ++i;
        continue;
      }
      break;
    }
    return total;
  };
  auto readPitch = [&](Token& t) {
    if (degrees) {
      // Degrees are kept as text because the chord isn't known yet; fromPattern resolves them
      // against each span.
      size_t st = i;
      if (text[i] == 'V' || text[i] == 'A') ++i;
      else {
        while (i < text.size() && (text[i] == 'b' || text[i] == '#')) ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (st == i) fail(line, std::string("unexpected '") + text[i] + "' in a pattern");
      }
      while (i < text.size() && (text[i] == '\'' || text[i] == ',')) ++i;
      t.degrees.push_back(text.substr(st, i - st));
      return;
    }
    char c = text[i];
    if (c < 'a' || c > 'g') fail(line, std::string("unexpected '") + c + "' where a note belongs");
    int pc = pitchClass(c);
    ++i;
    while (i < text.size() && (text[i] == '#' || text[i] == 'b')) pc += text[i++] == '#' ? 1 : -1;
    // A single digit sets the octave for this and later pitches. c4 is (4 + 1) * 12 = 60, and
    // since accidentals aren't wrapped, 'cb4' is 59, just below it.
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) octave = text[i++] - '0';
    t.keys.push_back((octave + 1) * 12 + pc);
  };
  while (true) {
    skipSpace();
    if (i >= text.size()) break;
    char c = text[i];
    if (c == '|') {
      ++i;
      // Bars are checked only for melodies, against the running total, so an error in one bar is
      // reported there. A bar line with no time since the last one is passed over, which allows
      // lines that both end and begin with '|'.
      if (barChecks && pos - lastBar > 1e-6) {
        ++bars;
        if (std::fabs(pos - bars * barQuarters) > 1e-6)
          fail(line, "bar " + std::to_string(bars) + " holds " + std::to_string(pos - lastBar) + " quarters, not " +
                         std::to_string(barQuarters));
        lastBar = pos;
      }
      continue;
    }
    // Needs a digit right after the 'v'. The value holds until the next one, and 'v0' becomes 1,
    // because a note-on of velocity 0 means note-off in MIDI.
    if (c == 'v' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      size_t st = ++i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      velocity = std::clamp(std::atoi(text.substr(st, i - st).c_str()), 1, 127);
      continue;
    }
    Token t;
    if (c == 'r') {
      t.rest = true;
      ++i;
    } else if (c == '[') {
      ++i;
      while (true) {
        skipSpace();
        if (i >= text.size()) fail(line, "a '[' with no ']'");
        if (text[i] == ']') {
          ++i;
          break;
        }
        readPitch(t);
      }
      if (t.keys.empty() && t.degrees.empty()) fail(line, "an empty chord '[]'");
    } else {
      readPitch(t);
    }
    length = readLength(length);
    t.length = length;
    // The quote has two meanings in patterns: right after a degree, readPitch has already taken it
    // as an octave up, so staccato needs a length or another mark before it, as in '1:8''.
    while (i < text.size() && (text[i] == '~' || text[i] == '!' || text[i] == '\'' || text[i] == '?')) {
      if (text[i] == '~') t.tie = true;
      if (text[i] == '!') t.accent = true;
      if (text[i] == '\'') t.staccato = true;
      if (text[i] == '?') t.ghost = true;
      ++i;
    }
    if (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '|')
      fail(line, std::string("unexpected '") + text[i] + "' after a note");
    t.velocity = velocity;
    pos += t.length;
    out.push_back(t);
  }
  if (barChecks) {
    barChecks->push_back(pos);
    barChecks->push_back(double(bars));
  }
  return out;
}

// --- the reader ------------------------------------------------------------------------------

class Reader {
 public:
  // Xorshift stays at 0 once its state is 0, so a zero seed is replaced.
  Reader(Score& s, unsigned seed) : score_(s), rng_(seed ? seed : 0x2545f491u) {}

  void read(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int no = 0;
    // Indented lines belong to the last groove or section heading; an unindented line closes that
    // block.
    enum class Block { None, Groove, Section } block = Block::None;
    std::string blockName;
    while (std::getline(in, raw)) {
      ++no;
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (auto h = raw.find('#'); h != std::string::npos) {
        // '#' starts a comment only at the start of a word, so "c#4" and "F#m" stay.
        size_t at = h;
        // Steps over '#' signs inside words: in 'c#4 d # slow' the first follows a 'c' and is
        // kept, the second follows a space and cuts the line there.
        while (at != std::string::npos && at > 0 && !std::isspace(static_cast<unsigned char>(raw[at - 1])))
          at = raw.find('#', at + 1);
        if (at != std::string::npos) raw.erase(at);
      }
      auto w = words(raw);
      if (w.empty()) continue;
      const bool indented = std::isspace(static_cast<unsigned char>(raw[0]));
      if (indented) {
        if (block == Block::Groove) grooveLine(blockName, raw, w, no);
        else if (block == Block::Section) sectionLine(sections_.back(), raw, w, no);
        else fail(no, "an indented line outside a groove or section");
        continue;
      }
      block = Block::None;
      const std::string& key = w[0];
      auto rest = [&] {
        size_t at = raw.find(key) + key.size();
        return raw.substr(at);
      };
      if (key == "title") score_.title = trim(rest());
      else if (key == "tempo") score_.tempo = std::clamp(number(arg(w, 1, no), no, "tempo"), 20.0, 400.0);
      else if (key == "time") timeSig(arg(w, 1, no), no);
      else if (key == "swing") score_.swing = std::clamp(number(arg(w, 1, no), no, "swing"), 0.5, 0.75);
      else if (key == "loop") score_.loop = arg(w, 1, no) == "yes";
      else if (key == "tail") score_.tail = std::clamp(number(arg(w, 1, no), no, "tail"), 0.1, 12.0);
      else if (key == "level") score_.level = std::clamp(number(arg(w, 1, no), no, "level"), -40.0, -6.0);
      else if (key == "humanize") {
        score_.humanizeMs = std::clamp(number(arg(w, 1, no), no, "humanize"), 0.0, 40.0);
        if (w.size() > 2) score_.humanizeVelocity = int(std::clamp(number(w[2], no, "humanize"), 0.0, 30.0));
      } else if (key == "reverb") reverb(w, no);
      else if (key == "part") part(w, no);
      else if (key == "pattern") pattern(rest(), w, no);
      else if (key == "groove") {
        blockName = arg(w, 1, no);
        if (grooves_.count(blockName)) fail(no, "groove '" + blockName + "' written twice");
        grooves_[blockName];
        block = Block::Groove;
      } else if (key == "section") {
        Section s;
        s.name = arg(w, 1, no);
        s.line = no;
        for (auto& o : sections_)
          if (o.name == s.name) fail(no, "section '" + s.name + "' written twice");
        sections_.push_back(s);
        block = Block::Section;
      } else if (key == "form") {
        // 'A*2 B' becomes A, A, B. Sections needn't exist yet; the line number is kept for build
        // to report a name that isn't found.
        for (size_t k = 1; k < w.size(); ++k) {
          std::string name = w[k];
          int times = 1;
          if (auto star = name.find('*'); star != std::string::npos) {
            times = int(number(name.substr(star + 1), no, "repeat"));
            name = name.substr(0, star);
          }
          for (int r = 0; r < std::clamp(times, 1, 64); ++r) form_.push_back({name, no});
        }
      } else fail(no, "unknown word '" + key + "'");
    }
    // Runs after the last line, so tempo, time and form may stand below the sections they affect.
    build();
  }

 private:
  static std::string trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
  }
  static const std::string& arg(const std::vector<std::string>& w, size_t k, int line) {
    if (k >= w.size()) fail(line, "'" + w[0] + "' needs a value");
    return w[k];
  }

  void timeSig(const std::string& s, int line) {
    auto slash = s.find('/');
    if (slash == std::string::npos) fail(line, "time is written N/D");
    int top = int(number(s.substr(0, slash), line, "time"));
    int bottom = int(number(s.substr(slash + 1), line, "time"));
    if (top < 1 || top > 16 || (bottom != 2 && bottom != 4 && bottom != 8)) fail(line, "time " + s + " is not one we play");
    score_.timeTop = top;
    score_.timeBottom = bottom;
    score_.barQuarters = top * 4.0 / bottom;
  }

  void reverb(const std::vector<std::string>& w, int line) {
    for (size_t k = 1; k < w.size(); ++k) {
      auto eq = w[k].find('=');
      if (eq == std::string::npos) fail(line, "reverb takes key=value");
      std::string key = w[k].substr(0, eq);
      double v = std::clamp(number(w[k].substr(eq + 1), line, key), 0.0, 1.0);
      if (key == "room") score_.reverbRoom = v;
      else if (key == "level") score_.reverbLevel = v;
      else if (key == "damp") score_.reverbDamp = v;
      else if (key == "width") score_.reverbWidth = v;
      else fail(line, "unknown reverb key '" + key + "'");
    }
  }

  void part(const std::vector<std::string>& w, int line) {
    Part p;
    p.name = arg(w, 1, line);
    for (auto& o : score_.parts)
      if (o.name == p.name) fail(line, "part '" + p.name + "' written twice");
    for (size_t k = 2; k < w.size(); ++k) {
      if (w[k] == "drums") {
        p.drums = true;
        continue;
      }
      auto eq = w[k].find('=');
      if (eq == std::string::npos) fail(line, "part takes key=value, not '" + w[k] + "'");
      std::string key = w[k].substr(0, eq), value = w[k].substr(eq + 1);
      if (key == "program") {
        int prog = programByName(value);
        if (prog < 0 && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos)
          prog = std::atoi(value.c_str());
        if (prog < 0 || prog > 127) fail(line, "program '" + value + "' is not a General MIDI instrument");
        p.program = prog;
      } else if (key == "kit") {
        auto it = kKits.find(value);
        if (it == kKits.end()) fail(line, "unknown drum kit '" + value + "'");
        p.program = it->second;
        p.drums = true;
      } else if (key == "vol") p.volume = std::clamp(int(number(value, line, key)), 0, 127);
      else if (key == "pan") p.pan = std::clamp(int(number(value, line, key)), -64, 63);
      else if (key == "rev") p.reverb = std::clamp(int(number(value, line, key)), 0, 127);
      else if (key == "cho") p.chorus = std::clamp(int(number(value, line, key)), 0, 127);
      else if (key == "vel") p.velocity = std::clamp(int(number(value, line, key)), 1, 127);
      else if (key == "gate") p.gate = std::clamp(number(value, line, key), 0.05, 1.0);
      else if (key == "transpose") p.transpose = std::clamp(int(number(value, line, key)), -36, 36);
      else if (key == "center") {
        auto t = readTokens(value, false, line, 4, nullptr);
        if (t.size() != 1 || t[0].keys.size() != 1) fail(line, "center is one note, like c4");
        p.center = t[0].keys[0];
      } else if (key == "pattern") p.pattern = value;
      else if (key == "follow") {
        // Looking only among parts already stored rules out a part that follows itself or a ring
        // of parts.
        if (!findPart(value)) fail(line, "follow names no part written before: '" + value + "'");
        p.follow = value;
      } else fail(line, "unknown part key '" + key + "'");
    }
    if (p.drums) p.channel = 9;
    else {
      // Channel 9 is the General MIDI drum channel and is skipped: the first nine melodic parts
      // get 0 to 8, the tenth gets 10, the fifteenth 15, and a sixteenth fails.
      int used = 0;
      for (auto& o : score_.parts)
        if (!o.drums) ++used;
      p.channel = used < 9 ? used : used + 1;
      if (p.channel > 15) fail(line, "more than fifteen melodic parts");
    }
    for (auto& o : score_.parts)
      if (p.drums && o.drums) fail(line, "only one drum part");
    score_.parts.push_back(p);
  }

  void pattern(const std::string& rest, const std::vector<std::string>& w, int line) {
    std::string name = arg(w, 1, line);
    std::string body = rest.substr(rest.find(name) + name.size());
    Pattern p;
    std::istringstream in(body);
    for (std::string piece; std::getline(in, piece, ';');) {
      piece = trim(piece);
      if (piece.empty()) continue;
      // Only the first colon ends the length, as the notes carry colons of their own: '4: 1:2 5'
      // is a variant for 4 quarters.
      auto colon = piece.find(':');
      if (colon == std::string::npos) fail(line, "a pattern's variant is written LENGTH: notes");
      std::string len = trim(piece.substr(0, colon));
      double l = len == "*" ? -1 : number(len, line, "pattern length");
      std::string tokens = piece.substr(colon + 1);
      // The tokens are thrown away: this call only brings errors out on the pattern's own line.
      // The text is kept and read again for each chord, and degree numbers are checked then, in
      // degreeKey.
      readTokens(tokens, true, line, 4, nullptr);  // checks it now
      p.variants[l] = tokens;
    }
    if (p.variants.empty()) fail(line, "pattern '" + name + "' has no notes");
    if (patterns_.count(name)) fail(line, "pattern '" + name + "' written twice");
    patterns_[name] = p;
    patternLine_[name] = line;
  }

  void grooveLine(const std::string& name, const std::string&, const std::vector<std::string>& w, int line) {
    int key = -1;
    for (auto& d : kDrums)
      if (w[0] == d.name) key = d.key;
    if (key < 0) fail(line, "unknown drum '" + w[0] + "'");
    std::string steps;
    for (size_t k = 1; k < w.size(); ++k)
      for (char c : w[k]) {
        if (c == '|') continue;
        if (c != 'x' && c != 'X' && c != 'o' && c != '-' && c != '.' && !(c >= '1' && c <= '9'))
          fail(line, std::string("a drum step is x X o 1-9 - or ., not '") + c + "'");
        steps += c;
      }
    if (steps.empty()) fail(line, "a drum line with no steps");
    grooves_[name].lines.push_back({key, steps});
  }

  const Part* findPart(const std::string& name) const {
    for (auto& p : score_.parts)
      if (p.name == name) return &p;
    return nullptr;
  }

  // Handles three kinds of line: the chords, a part given a pattern by '=', and otherwise notes or
  // groove names. Lines for the same part add to one PartLines entry.
  void sectionLine(Section& s, const std::string& raw, const std::vector<std::string>& w, int line) {
    std::string rest = raw.substr(raw.find(w[0]) + w[0].size());
    if (w[0] == "chords") {
      if (!s.chordBars.empty()) fail(line, "section '" + s.name + "' has its chords already");
      s.chordLine = line;
      std::vector<std::string> bar;
      // Turns true at the first bar line. From then on each '|' closes a bar, so the last must be
      // closed too and '| |' fails. Bar lines must stand apart from the symbols.
      bool open = false;
      for (size_t k = 1; k < w.size(); ++k) {
        if (w[k] == "|") {
          if (open) {
            if (bar.empty()) fail(line, "an empty bar of chords");
            s.chordBars.push_back(bar);
            bar.clear();
          }
          open = true;
          continue;
        }
        if (!open) fail(line, "chords are written between bar lines: | C | G7 |");
        bar.push_back(w[k]);
      }
      if (!bar.empty()) fail(line, "the last bar of chords has no closing '|'");
      return;
    }
    const Part* p = findPart(w[0]);
    if (!p) fail(line, "no part named '" + w[0] + "'");
    PartLines& pl = s.parts[w[0]];
    if (w.size() >= 2 && w[1] == "=") {
      if (w.size() < 3) fail(line, "'=' needs a pattern name or '-'");
      pl.pattern = w[2];
      if (w[2] != "-" && !patterns_.count(w[2])) fail(line, "no pattern named '" + w[2] + "'");
      for (size_t k = 3; k < w.size(); ++k) {
        if (w[k].rfind("vel=", 0) == 0) pl.velocity = std::clamp(int(number(w[k].substr(4), line, "vel")), 1, 127);
        else fail(line, "unknown word '" + w[k] + "' after a pattern");
      }
      return;
    }
    if (p->drums) {
      for (size_t k = 1; k < w.size(); ++k) {
        if (w[k] == "|") continue;
        std::string name = w[k];
        int times = 1;
        if (auto star = name.find('*'); star != std::string::npos) {
          times = int(number(name.substr(star + 1), line, "repeat"));
          name = name.substr(0, star);
        }
        if (name != "-" && !grooves_.count(name)) fail(line, "no groove named '" + name + "'");
        for (int r = 0; r < std::clamp(times, 1, 256); ++r) pl.grooves.push_back(name);
      }
      return;
    }
    // Further lines are joined with a space and read as one text, so octave, length and velocity
    // carry across them. Errors for the whole melody are reported on the first line.
    if (pl.notes.empty()) pl.firstLine = line;
    pl.notes += " " + rest;
  }

  // --- building the notes ---

  double swingTime(double q) const {
    // Only positions halfway through a quarter move: with swing 0.66, 1.5 becomes 1.66, while
    // sixteenths and triplets stay. Starts and ends both pass through here, so a note before the
    // off-beat grows to meet it.
    if (score_.swing <= 0.5 || score_.timeBottom != 4) return q;
    // The small allowance keeps a position such as 2.9999999999, left by adding thirds, from
    // landing in the beat before.
    double beat = std::floor(q + 1e-9);
    double f = q - beat;
    if (std::fabs(f - 0.5) < 1e-6) return beat + score_.swing;
    return q;
  }

  double gauss() {
    double s = 0;
    // Four uniform values of variance 1/12 sum to a variance of 1/3; times 1.7 the deviation is
    // about 0.98, and the result can't leave -3.4 to 3.4.
    for (int k = 0; k < 4; ++k) s += unit() - 0.5;
    return s * 1.7;  // about unit variance
  }
  double unit() {
    // Xorshift step; the low 24 bits give a value from 0 up to but not including 1. The generator
    // is shared, so an added or removed note changes the variation of those emitted after it.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return (rng_ & 0xffffff) / double(0x1000000);
  }

  // Adds one note, given in quarters. Drum notes get half the timing jitter and no transposition.
  // A jitter value is drawn even when humanizeMs is 0.
  void emit(const Part& p, double q0, double q1, int key, int velocity, double gate, bool drum) {
    const double spq = 60.0 / score_.tempo;
    double a = swingTime(q0) * spq, b = swingTime(q1) * spq;
    double jitter = gauss() * score_.humanizeMs / 1000.0 * (drum ? 0.5 : 1.0);
    // Notes at the very start are held in place; the others may move either way, but not before 0.
    if (q0 > 1e-9) a += jitter;
    a = std::max(0.0, a);
    // Measured from the start before jitter, so shifting a note doesn't change its length. At
    // tempo 120 a quarter with gate 0.9 lasts 0.5 * 0.9 = 0.45 s, and none is shorter than 0.03 s.
    double len = std::max(0.03, (b - swingTime(q0) * spq) * gate);
    int vel = velocity;
    if (score_.humanizeVelocity > 0) vel += int(std::lround(gauss() * score_.humanizeVelocity * 0.6));
    Note n;
    n.start = a;
    n.length = len;
    n.channel = p.channel;
    n.key = std::clamp(key + (drum ? 0 : p.transpose), 0, 127);
    n.velocity = std::clamp(vel, 1, 127);
    score_.notes.push_back(n);
  }

  int tokenVelocity(const Part& p, const Token& t, int sectionVel) const {
    // The nearest setting wins: a vNN token, then the section's vel, then the part's. The accent
    // goes in before the ghost factor, so 80 with both marks is (80 + 20) * 0.6 = 60.
    int v = t.velocity > 0 ? t.velocity : (sectionVel > 0 ? sectionVel : p.velocity);
    if (t.accent) v += 20;
    if (t.ghost) v = int(v * 0.6);
    return std::clamp(v, 1, 127);
  }

  void melody(const Part& p, const PartLines& pl, double offset, int bars, const Section& s) {
    std::vector<double> checks;
    auto tokens = readTokens(pl.notes, false, pl.firstLine, score_.barQuarters, &checks);
    double total = checks[0];
    // The bar-line check alone misses a melody with missing bars or without bar lines, so the
    // total must match too.
    if (std::fabs(total - bars * score_.barQuarters) > 1e-6)
      fail(pl.firstLine, "part '" + p.name + "' in section '" + s.name + "' lasts " + std::to_string(total / score_.barQuarters) +
                             " bars, the section " + std::to_string(bars));
    double pos = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
      const Token& t = tokens[k];
      double len = t.length;
      size_t j = k;
      // Joins a run of tied tokens into one note: 'c4:4~ c4:8' lasts 1.5 quarters. The next token
      // must have the same keys in the same order; a rest has none, so a tie into one fails.
      while (tokens[j].tie && j + 1 < tokens.size() && !tokens[j].rest) {
        if (tokens[j + 1].keys != t.keys) fail(pl.firstLine, "a tie '~' joins two different notes in '" + p.name + "'");
        ++j;
        len += tokens[j].length;
      }
      if (!t.rest) {
        // Tied notes sound for their full length unless the first is staccato, so a '~' on the
        // last note works as a legato mark.
        double gate = t.staccato ? 0.5 : (j > k || t.tie ? 1.0 : p.gate);
        for (int key : t.keys) emit(p, offset + pos, offset + pos + len, key, tokenVelocity(p, t, pl.velocity), gate, false);
      }
      pos += len;
      k = j;
    }
  }

  int degreeKey(const std::string& d, const Chord& c, int center, int line) const {
    size_t i = 0;
    int shift = 0;
    while (i < d.size() && (d[i] == 'b' || d[i] == '#')) shift += d[i++] == '#' ? 1 : -1;
    size_t st = i;
    while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i]))) ++i;
    int deg = std::atoi(d.substr(st, i - st).c_str());
    int oct = 0;
    for (; i < d.size(); ++i) oct += d[i] == '\'' ? 12 : -12;
    int root = place(c.root, center);
    int iv = 0;
    switch (deg) {
      // Degree 1 follows the slash bass while the others count from the root: over C/E near 60 it
      // gives E, 64, and degree 5 gives G, 67.
      case 1: return place(c.bass, center) + shift + oct;
      case 2: iv = 2; break;
      case 3: iv = c.third; break;
      case 4: iv = 5; break;
      case 5: iv = c.fifth; break;
      case 6: iv = 9; break;
      case 7: iv = c.seventh; break;
      case 8: iv = 12; break;
      case 9: iv = c.ninth; break;
      case 10: iv = c.third + 12; break;
      case 11: iv = 17; break;
      case 12: iv = c.fifth + 12; break;
      case 13: iv = 21; break;
      default: fail(line, "degree " + d + " is none of 1 to 13");
    }
    return root + iv + shift + oct;
  }

  // A close voicing of the chord near center, moving as little as it can from the last one.
  std::vector<int> voicing(const Chord& c, int center, std::vector<int>& last) const {
    std::vector<int> pcs;
    if (c.hasSeventh) {
      // With a ninth the root gives way to it, so chords with a seventh keep to four notes at
      // most.
      pcs = {c.third, c.seventh, c.fifth};
      pcs.push_back(c.hasNinth ? c.ninth : 0);
    } else {
      for (int t : c.tones) pcs.push_back(t);
    }
    for (int& x : pcs) x = (c.root + x) % 12;
    std::sort(pcs.begin(), pcs.end());
    pcs.erase(std::unique(pcs.begin(), pcs.end()), pcs.end());
    std::vector<int> best;
    double bestCost = 1e9;
    for (size_t rot = 0; rot < pcs.size(); ++rot) {
      // Twelve keys in a row hold each pitch class once, so each inversion gives exactly one
      // candidate, built upward from its lowest note.
      for (int low = center - 8; low <= center + 3; ++low) {
        if ((low % 12 + 12) % 12 != pcs[rot]) continue;
        std::vector<int> v{low};
        for (size_t k = 1; k < pcs.size(); ++k) {
          int pc = pcs[(rot + k) % pcs.size()];
          int n = v.back() + 1;
          while ((n % 12 + 12) % 12 != pc) ++n;
          v.push_back(n);
        }
        double mean = 0;
        for (int n : v) mean += n;
        mean /= double(v.size());
        // Distance from center counts 0.6 a semitone and movement of each voice 1. For a first C
        // chord at 60 the candidates cost 2.2 (60 64 67), 2.6 (52 55 60) and 0.2 (55 60 64), so
        // the last wins.
        double cost = 0.6 * std::fabs(mean - center);
        if (last.size() == v.size())
          for (size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - last[k]);
        if (cost < bestCost) {
          bestCost = cost;
          best = v;
        }
      }
    }
    last = best;
    return best;
  }

  // Plays one pattern over the spans from first up to end, starting it anew at each chord. The
  // last voicing and key live in this call, so voice leading starts afresh each time a section is
  // placed.
  void fromPattern(const Part& p, const std::string& name, int velocity, const std::vector<Span>& spans,
                   size_t first, size_t end) {
    const Pattern& pat = patterns_.at(name);
    const int line = patternLine_.at(name);
    std::vector<int> lastVoicing;
    int lastKey = p.center;
    for (size_t k = first; k < end; ++k) {
      const Span& sp = spans[k];
      // Wraps round at the end of the piece, so an approach note in the last chord leads to the
      // first chord again.
      const Span& next = spans[(k + 1) % spans.size()];
      // Picks the variant of exactly this length, else '*', else the longest, which is last in the
      // sorted map.
      const std::string* tokens = nullptr;
      for (auto& [len, tx] : pat.variants)
        if (std::fabs(len - sp.length) < 1e-6) tokens = &tx;
      if (!tokens && pat.variants.count(-1)) tokens = &pat.variants.at(-1);
      if (!tokens) tokens = &pat.variants.rbegin()->second;
      auto toks = readTokens(*tokens, true, line, 4, nullptr);
      double total = 0;
      for (auto& t : toks) total += t.length;
      // A variant such as '4:' holds no tokens and plays nothing; without this the modulo below
      // would divide by zero.
      if (total <= 1e-9) continue;
      double pos = 0;
      // Repeats the tokens until the chord is full and cuts the last one short: 1.5-quarter tokens
      // over 4 quarters last 1.5, 1.5 and 1.
      for (size_t i = 0; pos < sp.length - 1e-9; i = (i + 1) % toks.size()) {
        const Token& t = toks[i];
        double len = std::min(t.length, sp.length - pos);
        if (!t.rest) {
          std::vector<int> keys;
          for (const std::string& d : t.degrees) {
            if (d[0] == 'V') {
              auto v = voicing(sp.chord, p.center, lastVoicing);
              int oct = 0;
              for (char ch : d) oct += ch == '\'' ? 12 : ch == ',' ? -12 : 0;
              for (int n : v) keys.push_back(n + oct);
            } else if (d[0] == 'A') {
              int target = place(next.chord.bass, p.center);
              // An approach note one semitone from the next bass, on the side the line comes from:
              // with the last key 55 and target 60 it is 59, and from 60 or above it is 61.
              keys.push_back(lastKey < target ? target - 1 : target + 1);
            } else {
              keys.push_back(degreeKey(d, sp.chord, p.center, line));
            }
          }
          double gate = t.staccato ? 0.5 : (t.tie ? 1.0 : p.gate);
          for (int key : keys) emit(p, sp.start + pos, sp.start + pos + len, key, tokenVelocity(p, t, velocity), gate, false);
          if (!keys.empty()) lastKey = keys.front();
        }
        pos += len;
      }
    }
  }

  void build() {
    if (form_.empty())
      for (auto& s : sections_) form_.push_back({s.name, 0});
    if (form_.empty()) fail(1, "the score has no sections");
    // Every chord of the piece, in order, for the patterns (which look one chord ahead).
    struct Placed {
      const Section* s;
      double start;
      size_t spanFirst, spanEnd;
    };
    std::vector<Placed> placed;
    std::vector<Span> spans;
    double at = 0;
    for (auto& [name, line] : form_) {
      const Section* s = nullptr;
      for (auto& o : sections_)
        if (o.name == name) s = &o;
      if (!s) fail(line, "the form names no section '" + name + "'");
      int bars = int(s->chordBars.size());
      if (bars == 0) fail(s->line, "section '" + s->name + "' has no chords line");
      size_t first = spans.size();
      for (int b = 0; b < bars; ++b) {
        const auto& bar = s->chordBars[b];
        std::vector<std::string> syms = bar;
        if (syms.size() == 1 && syms[0] == "%") {
          if (b == 0) fail(s->chordLine, "'%' repeats the bar before; the first bar has none");
          syms = s->chordBars[b - 1];
        }
        // The symbols share the bar equally: in 4/4 '| C G7 |' gives 2 quarters each, while '| C .
        // . G |' gives C 3 and G 1.
        double slot = score_.barQuarters / double(syms.size());
        for (size_t c = 0; c < syms.size(); ++c) {
          double st = at + b * score_.barQuarters + c * slot;
          if (syms[c] == ".") {
            // A '.' can carry a chord over a bar line, but not over from the section before.
            if (c == 0 && spans.size() == first) fail(s->chordLine, "'.' holds a chord, but none came before");
            spans.back().length += slot;
            continue;
          }
          if (syms[c] == "%") fail(s->chordLine, "'%' stands alone in its bar");
          Span sp;
          sp.start = st;
          sp.length = slot;
          sp.chord = parseChord(syms[c], s->chordLine);
          spans.push_back(sp);
        }
      }
      placed.push_back({s, at, first, spans.size()});
      at += bars * score_.barQuarters;
      score_.bars += bars;
    }
    score_.length = at * 60.0 / score_.tempo;

    for (const Part& p : score_.parts) {
      for (const Placed& pl : placed) {
        const Section& s = *pl.s;
        int bars = int(s.chordBars.size());
        auto it = s.parts.find(p.name);
        const PartLines* lines = it == s.parts.end() ? nullptr : &it->second;
        // Without notes of its own here, a follower takes the leader's melody and plays it with
        // its own channel, gate and transposition, even over a pattern it was given.
        if (!p.follow.empty() && (!lines || lines->notes.empty())) {
          auto f = s.parts.find(p.follow);
          if (f != s.parts.end() && !f->second.notes.empty()) lines = &f->second;
        }
        if (p.drums) {
          std::vector<std::string> grooves;
          if (lines && !lines->grooves.empty()) grooves = lines->grooves;
          if (grooves.empty()) continue;
          if (int(grooves.size()) != bars)
            fail(s.line, "the drums of section '" + s.name + "' fill " + std::to_string(grooves.size()) + " bars, not " +
                             std::to_string(bars));
          for (int b = 0; b < bars; ++b) {
            if (grooves[b] == "-") continue;
            const Groove& g = grooves_.at(grooves[b]);
            for (auto& [key, steps] : g.lines) {
              double step = score_.barQuarters / double(steps.size());
              for (size_t k = 0; k < steps.size(); ++k) {
                char c = steps[k];
                if (c == '-' || c == '.') continue;
                // With a part velocity of 90, 'x' is 90, 'X' 115, 'o' 40 and '5' 70; the clamp
                // below holds loud accents to 127.
                int v = c == 'x' ? p.velocity : c == 'X' ? p.velocity + 25 : c == 'o' ? int(p.velocity * 0.45) : (c - '0') * 14;
                double q = pl.start + b * score_.barQuarters + k * step;
                emit(p, q, q + std::max(step, 0.25), key, std::clamp(v, 1, 127), 1.0, true);
              }
            }
          }
          continue;
        }
        if (lines && !lines->notes.empty()) {
          melody(p, *lines, pl.start, bars, s);
          continue;
        }
        std::string pat = p.pattern;
        // The section's choice replaces the part's own pattern, so '-' silences a part that would
        // otherwise play one.
        int vel = -1;
        if (lines && lines->pattern) {
          pat = *lines->pattern;
          vel = lines->velocity;
        }
        if (pat.empty() || pat == "-") continue;
        if (!patterns_.count(pat)) fail(1, "part '" + p.name + "' names no pattern '" + pat + "'");
        fromPattern(p, pat, vel, spans, pl.spanFirst, pl.spanEnd);
      }
    }
    // Notes were added part by part, so they are put in time order here; notes starting together
    // keep the order in which they were emitted.
    std::stable_sort(score_.notes.begin(), score_.notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
  }

  Score& score_;
  uint32_t rng_;
  std::map<std::string, Groove> grooves_;
  std::map<std::string, Pattern> patterns_;
  std::map<std::string, int> patternLine_;
  std::vector<Section> sections_;
  std::vector<std::pair<std::string, int>> form_;
};

}  // namespace

int programByName(const std::string& name) {
  for (int k = 0; k < 128; ++k)
    if (name == kPrograms[k]) return k;
  return -1;
}

// Reader writes straight into out, so after a false return it may hold part of a score. A text
// that parses but yields no notes also counts as a failure.
bool parseScore(const std::string& text, unsigned seed, Score& out, std::string& error) {
  out = Score{};
  try {
    Reader r(out, seed);
    r.read(text);
  } catch (const Fail& f) {
    error = f.what;
    return false;
  }
  if (out.notes.empty()) {
    error = "the score plays no note";
    return false;
  }
  return true;
}

}  // namespace soundgen
