// The portrait sets: which files a suspect key reads, and that the strips the
// asset build lays out (assets/strips.txt) have the frame counts and origins
// the game loads them with, so that every animation ends where it should.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "interview/portraits.h"

using namespace velsor;

TEST(InterviewPortraits, KeysShareTheirSuspectsSet) {
  for (int n = 0; n < kPortraitStrips; ++n) {
    EXPECT_EQ(portraitPath("love1", n), portraitPath("love", n));
    EXPECT_EQ(portraitPath("manuel1", n), portraitPath("manuel", n));
  }
  EXPECT_EQ(portraitPath("manuel", 0), "sprts/chrs/chr_man/ntrvws/spr_manel_phase0_idle");
  EXPECT_EQ(portraitPath("special", 5), "sprts/chrs/chr_bt/ntrvws/spr_bot_phase3");
  EXPECT_EQ(portraitPath("vilaLobos", 9), "sprts/chrs/chr_vl/ntrvws/spr_vilaLobos_angry");
  EXPECT_EQ(portraitPath("stuart", 0), "");
  // The robot's strips are all alike but for the crack and the reactions.
  PortraitStrip s;
  ASSERT_TRUE(portraitStrip("special", 5, s));
  EXPECT_EQ(s.frames, 20);
  EXPECT_EQ(s.yorigin, 98);
}

TEST(InterviewPortraits, TheAssetBuildLaysOutEveryStripAsTheGameLoadsIt) {
  std::map<std::string, PortraitStrip> listed;
  std::ifstream in(std::string(VELSOR_SOURCE_DIR) + "/assets/strips.txt");
  ASSERT_TRUE(in);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("strip ", 0) != 0) continue;
    std::istringstream ls(line.substr(6));
    std::string path, tok;
    ls >> path;
    PortraitStrip p;
    while (ls >> tok) {
      const std::string k = tok.substr(0, tok.find('=')), v = tok.substr(tok.find('=') + 1);
      if (k == "frames") p.frames = std::stoi(v);
      if (k == "ox") p.xorigin = std::stod(v);
      if (k == "oy") p.yorigin = std::stod(v);
    }
    listed[path] = p;
  }
  for (const char* key : {"garcia", "love", "manuel", "vilaLobos", "brian", "serafim", "special"})
    for (int n = 0; n < kPortraitStrips; ++n) {
      const std::string path = portraitPath(key, n);
      PortraitStrip want;
      ASSERT_TRUE(portraitStrip(key, n, want));
      auto it = listed.find(path);
      ASSERT_NE(it, listed.end()) << path << " is not in strips.txt";
      EXPECT_EQ(it->second.frames, want.frames) << path;
      EXPECT_EQ(it->second.xorigin, want.xorigin) << path;
      EXPECT_EQ(it->second.yorigin, want.yorigin) << path;
    }
}
