/*
 * Turns a score into audio through FluidSynth and writes it as Ogg Vorbis, or writes the score
 * itself as a MIDI file. renderScore fills a stereo float buffer long enough for the music and its
 * tail; finish needs that tail still there, to fold it over a loop's start or to trim it.
 * Normalising belongs after finish, since folding adds samples together and moves both RMS and
 * peak. The Ogg writer clamps and encodes what it gets, while the MIDI writer works from the score
 * alone and needs no render.
 */
#include "render.h"

#include <fluidsynth.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace soundgen {

bool renderScore(const Score& score, const std::string& soundfont, Stereo& out, std::string& why) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kMusicRate);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_settings_setint(settings, "synth.polyphony", 256);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setint(settings, "synth.chorus.active", 1);
  fluid_settings_setnum(settings, "synth.reverb.room-size", score.reverbRoom);
  fluid_settings_setnum(settings, "synth.reverb.level", score.reverbLevel);
  fluid_settings_setnum(settings, "synth.reverb.damp", score.reverbDamp);
  fluid_settings_setnum(settings, "synth.reverb.width", score.reverbWidth * 100);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth) {
    delete_fluid_settings(settings);
    why = "FluidSynth would not start";
    return false;
  }
  int font = fluid_synth_sfload(synth, soundfont.c_str(), 1);
  if (font == FLUID_FAILED) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    why = "cannot read the soundfont " + soundfont;
    return false;
  }
  for (const Part& p : score.parts) {
    int bank = p.drums ? 128 : 0;
    // A soundfont need not hold each preset, so a part whose program is missing falls back to
    // program 0 of its own bank, and drums stay drums.
    if (fluid_synth_program_select(synth, p.channel, font, bank, p.program) != FLUID_OK)
      fluid_synth_program_select(synth, p.channel, font, bank, 0);
    fluid_synth_cc(synth, p.channel, 7, p.volume);
    fluid_synth_cc(synth, p.channel, 10, std::clamp(64 + p.pan, 0, 127));
    fluid_synth_cc(synth, p.channel, 91, p.reverb);
    fluid_synth_cc(synth, p.channel, 93, p.chorus);
    fluid_synth_cc(synth, p.channel, 11, 127);
  }

  struct Event {
    size_t at;
    bool on;
    int channel, key, velocity;
  };
  std::vector<Event> events;
  events.reserve(score.notes.size() * 2);
  for (const Note& n : score.notes) {
    // Both ends are rounded from absolute times, so rounding errors don't add up along the piece:
    // a note at 0.5 s lasting 0.25 s runs from frame 22050 to 33075.
    size_t a = size_t(std::lround(n.start * kMusicRate));
    size_t b = size_t(std::lround((n.start + n.length) * kMusicRate));
    events.push_back({a, true, n.channel, n.key, n.velocity});
    // The off falls at least one frame after its on. At the same frame the sort would put it
    // first, where it could find nothing held, and the note would hang.
    events.push_back({std::max(b, a + 1), false, n.channel, n.key, 0});
  }
  // Note-offs before note-ons at the same moment, so a repeated note sounds again.
  std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    return x.at != y.at ? x.at < y.at : (!x.on && y.on);
  });

  const size_t total = size_t(std::ceil((score.length + score.tail) * kMusicRate));
  out.left.assign(total, 0.f);
  out.right.assign(total, 0.f);
  size_t pos = 0, next = 0;
  // Held keys per channel, so a note-off only ends the note it belongs to.
  std::vector<int> held(16 * 128, 0);
  while (pos < total) {
    while (next < events.size() && events[next].at <= pos) {
      const Event& e = events[next++];
      int& h = held[e.channel * 128 + e.key];
      if (e.on) {
        // A key struck while still held is released first, then counted twice. The first of the
        // two offs then only lowers the count from 2 to 1, and the second one ends the sound.
        if (h > 0) fluid_synth_noteoff(synth, e.channel, e.key);
        fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        ++h;
      } else if (h > 0) {
        if (--h == 0) fluid_synth_noteoff(synth, e.channel, e.key);
      }
    }
    size_t until = next < events.size() ? std::min(total, events[next].at) : total;
    // Rendering stops at the next event, so events land on their exact frame, and no block exceeds
    // 4096 frames. With the next event at 22050 the steps are 4096, 8192 and so on to 20480, then
    // 22050.
    until = std::min(until, pos + 4096);
    if (until <= pos) until = pos + 1;
    int n = int(until - pos);
    fluid_synth_write_float(synth, n, out.left.data(), int(pos), 1, out.right.data(), int(pos), 1);
    pos = until;
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return true;
}

void finish(const Score& score, Stereo& audio) {
  const size_t loop = size_t(std::lround(score.length * kMusicRate));
  if (score.loop) {
    for (size_t i = loop; i < audio.size(); ++i) {
      // The modulo lets a tail longer than the loop wrap more than once: with a loop of 1000
      // frames, frame 2300 is added to frame 300.
      audio.left[i % loop] += audio.left[i];
      audio.right[i % loop] += audio.right[i];
    }
    audio.left.resize(loop);
    audio.right.resize(loop);
    return;
  }
  // Played once: keep the written music and as much of the tail as still sounds.
  float peak = 0;
  for (size_t i = 0; i < audio.size(); ++i) peak = std::max({peak, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
  const float quiet = peak * 0.001f;  // -60 dB under the peak
  // The scan back from the end stops at the written length, so quiet closing bars are kept. In a
  // silent render the threshold is 0, no sample lies under it and the scan cuts nothing.
  size_t end = audio.size();
  while (end > loop && std::max(std::fabs(audio.left[end - 1]), std::fabs(audio.right[end - 1])) < quiet) --end;
  end = std::min(audio.size(), end + kMusicRate / 20);
  audio.left.resize(end);
  audio.right.resize(end);
  const size_t fade = std::min(end, size_t(kMusicRate / 10));
  for (size_t k = 0; k < fade; ++k) {
    float g = float(k) / float(fade);
    audio.left[end - 1 - k] *= g;
    audio.right[end - 1 - k] *= g;
  }
}

void normalise(const Score& score, Stereo& audio) {
  double sum = 0;
  float peak = 0;
  for (size_t i = 0; i < audio.size(); ++i) {
    sum += double(audio.left[i]) * audio.left[i] + double(audio.right[i]) * audio.right[i];
    peak = std::max({peak, std::fabs(audio.left[i]), std::fabs(audio.right[i])});
  }
  if (audio.size() == 0 || peak <= 0) return;
  const double rms = std::sqrt(sum / (2.0 * audio.size()));
  double gain = std::pow(10.0, score.level / 20.0) / rms;
  const double ceiling = std::pow(10.0, -1.0 / 20.0);
  // The lower gain wins. For a level of -20 dB and an RMS of 0.05 the gain is 0.1 / 0.05 = 2, but
  // a peak of 0.6 allows only 0.891 / 0.6, about 1.49.
  gain = std::min(gain, ceiling / peak);
  for (size_t i = 0; i < audio.size(); ++i) {
    audio.left[i] = float(audio.left[i] * gain);
    audio.right[i] = float(audio.right[i] * gain);
  }
}

bool writeOgg(const std::string& path, const Stereo& audio, int rate, float quality) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "velsor_soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x56454c53);  // a fixed serial, so a render is the same file every time
  ogg_packet header, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
  // The three header packets must open the stream in this order, and the flush below ends their
  // page so that audio starts on a fresh one.
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  bool ok = true;
  // After a failed write ok stays false and later pages are skipped, but encoding runs on so that
  // the clean-up and fclose are reached.
  auto put = [&](const ogg_page& page) {
    ok = ok && std::fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len);
    ok = ok && std::fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) put(og);

  size_t at = 0;
  bool eos = false;
  while (!eos) {
    const size_t chunk = 4096;
    size_t n = std::min(chunk, audio.size() - at);
    if (n == 0) {
      // Zero frames tell the encoder that the input has ended. It then marks its last packet, and
      // the page carrying that mark ends the outer loop.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (size_t k = 0; k < n; ++k) {
        buf[0][k] = std::clamp(audio.left[at + k], -1.f, 1.f);
        buf[1][k] = std::clamp(audio.right[at + k], -1.f, 1.f);
      }
      vorbis_analysis_wrote(&vd, int(n));
      at += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          put(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // vorbis_info goes last because the encoder state still refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool writeMidi(const std::string& path, const Score& score) {
  const int ppq = 480;
  const double ticksPerSecond = ppq * score.tempo / 60.0;
  struct Ev {
    long tick;
    // Rank within a tick: tempo 0, channel setup 1, note-off 2, note-on 3. Programs are thus set
    // before the first note, and a repeated key is released before it sounds again.
    int order;
    std::vector<unsigned char> bytes;
  };
  std::vector<Ev> evs;
  // MIDI stores tempo as microseconds per quarter in three bytes: 120 gives 500000, written 07 a1
  // 20.
  const long tempo = std::lround(60000000.0 / score.tempo);
  evs.push_back({0, 0, {0xff, 0x51, 0x03, uint8_t(tempo >> 16), uint8_t(tempo >> 8), uint8_t(tempo)}});
  for (const Part& p : score.parts) {
    unsigned char ch = uint8_t(p.channel);
    if (p.drums) evs.push_back({0, 1, {uint8_t(0xb0 | ch), 0, 1}});  // drum kits live in bank 128
    evs.push_back({0, 1, {uint8_t(0xc0 | ch), uint8_t(p.program)}});
    evs.push_back({0, 1, {uint8_t(0xb0 | ch), 7, uint8_t(p.volume)}});
    evs.push_back({0, 1, {uint8_t(0xb0 | ch), 10, uint8_t(std::clamp(64 + p.pan, 0, 127))}});
    evs.push_back({0, 1, {uint8_t(0xb0 | ch), 91, uint8_t(p.reverb)}});
  }
  for (const Note& n : score.notes) {
    long a = std::lround(n.start * ticksPerSecond), b = std::max(a + 1, std::lround((n.start + n.length) * ticksPerSecond));
    evs.push_back({a, 3, {uint8_t(0x90 | n.channel), uint8_t(n.key), uint8_t(n.velocity)}});
    evs.push_back({b, 2, {uint8_t(0x80 | n.channel), uint8_t(n.key), 0}});
  }
  std::stable_sort(evs.begin(), evs.end(), [](const Ev& x, const Ev& y) { return x.tick != y.tick ? x.tick < y.tick : x.order < y.order; });
  std::vector<unsigned char> track;
  // MIDI variable-length number: seven bits a byte, high group first, with the top bit set on each
  // byte but the last. 480 becomes 83 60.
  auto vlq = [&](unsigned long v) {
    unsigned char buf[5];
    int n = 0;
    buf[n++] = v & 0x7f;
    while (v >>= 7) buf[n++] = uint8_t(0x80 | (v & 0x7f));
    while (n) track.push_back(buf[--n]);
  };
  long last = 0;
  for (const Ev& e : evs) {
    vlq(unsigned(e.tick - last));
    last = e.tick;
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
  }
  vlq(0);
  track.insert(track.end(), {0xff, 0x2f, 0x00});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const unsigned char head[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(ppq >> 8), uint8_t(ppq & 0xff),
                                'M', 'T', 'r', 'k'};
  const uint32_t len = uint32_t(track.size());
  const unsigned char size[] = {uint8_t(len >> 24), uint8_t(len >> 16), uint8_t(len >> 8), uint8_t(len)};
  bool ok = std::fwrite(head, 1, sizeof head, f) == sizeof head && std::fwrite(size, 1, 4, f) == 4 &&
            std::fwrite(track.data(), 1, track.size(), f) == track.size();
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace soundgen
