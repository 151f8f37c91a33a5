// The rules of the conversation selectors, as plain functions of the story
// state. The routines that run them on the live game are in
// selectors_run.cpp.
#include "characters/selectors.h"

#include "shell/globals.h"

namespace velsor {

namespace {

bool inRoom(const StoryContext& c, const char* room) { return c.room == room; }
bool policeOrJail(const StoryContext& c) { return inRoom(c, "rm_police") || inRoom(c, "rm_jail"); }
Pick keep(int stored) { return Pick{stored}; }

}  // namespace

bool questEvidenceHeld(const StoryContext& c, const std::string& who) {
  static const char* const garcia[] = {"receipt", "policePaper", "hotelCard"};
  static const char* const manuel[] = {"jock", "pill", "bobPhoto"};
  const char* const* keys = who == "garcia" ? garcia : who == "manuel" ? manuel : nullptr;
  if (!keys) return true;
  for (int i = 0; i < 3; ++i)
    if (!c.held(keys[i])) return false;
  return true;
}

Pick pickGarcia(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  int& n = p.number;
  switch (c.act) {
    case 2:
      if (inRoom(c, "rm_hotelRoom")) n = 3;
      if (inRoom(c, "set02")) n = 8;
      if (g.garciaSpoken == 0) n = 1;
      if (g.garciaHotelRoom == 1 && g.manuelInterviewed == 0) n = 20;
      if (g.manuelInterviewed == 1) {
        if (g.garciaInterviewed == 1)
          n = g.loveReady == 1 ? 22 : 23;
        else
          n = g.loveReady == 1 ? 5 : 4;
      }
      if (g.loveInterviewed1 == 1) n = 20;
      if (g.garciaReady == 1 && g.takeSerafim == 0) n = 12;
      if (g.loveInterviewed2 == 1) n = 20;
      if (g.serafimInterviewed == 1 && g.manuelInterviewed2 == 0) {
        if (g.takeSerafim == 1) n = 14;
      } else if (g.manuelInterviewed2 == 1 && g.vilaLobosJailed == 0) {
        n = g.takeManuel == 1 ? 16 : 14;
      } else if (g.vilaLobosJailed == 1) {
        n = g.takeVilaLobos == 1 ? 18 : 16;
      }
      if (inRoom(c, "rm_estrelaRoom")) n = 20;
      break;
    case 3:
      if (inRoom(c, "rm_police")) n = 2;
      break;
    case 4:
      if (inRoom(c, "rm_jail")) {
        if (g.loveJailed == 1 && g.brianInterviewed == 0) n = g.brianJailed == 1 ? 10 : 9;
      } else if (inRoom(c, "rm_police")) {
        if (g.loveReady == 1 && g.garciaReady == 0)
          n = 4;
        else if (g.garciaReady == 1 && g.brianReady == 0)
          n = 5;
        else if (g.brianReady == 1)
          n = 6;
      } else if (inRoom(c, "rm_arcade")) {
        n = 7;
      } else if (inRoom(c, "rm_brianRoom")) {
        n = 8;
      }
      break;
    case 5:
      if (n > 2) n = 2;
      break;
    default:
      break;
  }
  return p;
}

Pick pickGarciaQuest(const StoryContext& c, int q, int stored) {
  Pick p = keep(stored);
  if (q == 1) {
    if (g.estrelaSpoken == 1 && g.garciaQ1Interviewed == 0) {
      if (questEvidenceHeld(c, "garcia")) {
        p.number = 3;
        p.questInterview = 1;
      } else {
        p.number = 11;
      }
    } else if (g.garciaQ1Interviewed == 1 && g.withKid == 0) {
      p.number = policeOrJail(c) ? 2 : 8;
    } else if (g.withKid == 1) {
      p.number = policeOrJail(c) ? 10 : 9;
    }
  } else if (q == 3) {
    if (g.tozeRoom == 1) p.number = 2;
  }
  return p;
}

Pick pickGarciaAfterInterview(bool cracked, int& interviewed) {
  Pick p;
  const bool robot = g.asker == 1;
  if (g.tutorial == 1) {
    if (cracked) {
      p.number = robot ? 7 : 5;
      g.tutorial = 0;
    } else {
      p.number = robot ? 6 : 4;
      interviewed = 0;
      g.garciaInterviewed = 0;
    }
  } else if (cracked && !robot) {
    p.number = 10;
    g.garciaInterviewed = 1;
  } else {
    p.number = !cracked ? (robot ? 8 : 7) : 9;
    g.garciaInterviewed = 0;
    interviewed = 0;
  }
  return p;
}

Pick pickGarciaAfterInterviewQuest(bool cracked, int& interviewed) {
  Pick p;
  const bool robot = g.asker == 1;
  if (cracked && !robot) {
    p.number = 5;
    g.garciaQ1Interviewed = 1;
    interviewed = 1;
  } else {
    p.number = (!cracked && !robot) ? 4 : 6;
    g.garciaQ1Interviewed = 0;
    interviewed = 0;
  }
  return p;
}

Pick pickManuel(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  int& n = p.number;
  if (c.act == 2) {
    n = c.held("gafCard") ? 1 : 17;
    if (g.manuelInterviewed == 1) {
      if (g.garciaInterviewed == 0 && g.loveReady == 0) {
        n = 18;
        if (!c.held("handcuffs")) p.handOverHandcuffs = true;
      } else {
        n = 7;
      }
    }
    if (g.serafimJailed == 1 && g.manuelInterviewed2 == 0) n = 8;
    if (g.manuelInterviewed2 == 1 && inRoom(c, "rm_gafBar")) n = 13;
    if (inRoom(c, "rm_police")) n = 14;
    if (inRoom(c, "rm_jail")) n = g.vilaLobosJailed == 1 ? 16 : 15;
  } else if (c.act == 5) {
    n = 1;
  }
  return p;
}

Pick pickManuelQuest(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  if (g.objectSaw == 1 && g.tonySpoken == 0)
    p.number = 3;
  else if (g.tonySpoken == 1 && g.bobSpoken == 0)
    p.number = 4;
  if (g.bobSpoken == 1 && g.manuelQ2Interviewed == 0) {
    if (questEvidenceHeld(c, "manuel")) {
      p.number = 5;
      p.questInterview = 2;
    } else {
      p.number = 4;
    }
  }
  return p;
}

Pick pickManuelAfterInterview(bool cracked, int& interviewed) {
  Pick p;
  const bool robot = g.asker == 1;
  if (g.manuelInterviewed == 0) {
    if (cracked) {
      p.number = robot ? 6 : 4;
      g.manuelInterviewed = robot ? 1 : 0;
      interviewed = 0;
    } else {
      p.number = robot ? 5 : 3;
      g.manuelInterviewed = 0;
    }
  } else {
    if (cracked) {
      p.number = robot ? 13 : 11;
      g.manuelInterviewed2 = robot ? 1 : 0;
      interviewed = robot ? 1 : 0;
    } else {
      p.number = robot ? 12 : 10;
      g.manuelInterviewed2 = 0;
    }
  }
  return p;
}

Pick pickManuelAfterInterviewQuest(bool cracked, int& interviewed) {
  Pick p;
  const bool robot = g.asker == 1;
  if (cracked)
    p.number = robot ? 9 : 7;
  else
    p.number = robot ? 8 : 6;
  g.manuelQ2Interviewed = (cracked && robot) ? 1 : 0;
  interviewed = 0;
  return p;
}

Pick pickSerafim(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  int& n = p.number;
  if (c.act == 2) {
    if (g.vilaLobosSpoken1 == 1 && g.loveInterviewed2 == 0)
      n = 3;
    else if (g.loveInterviewed2 == 1)
      n = 4;
    if (g.serafimInterviewed == 1 && inRoom(c, "rm_hotelLobby")) n = 7;
    if (g.takeSerafim == 1) n = 10;
    if (g.manuelReady == 1 && g.manuelJailed == 0)
      n = 12;
    else if (g.manuelJailed == 1)
      n = 13;
  } else if (c.act == 4) {
    if (g.brianHotel == 1) n = 2;
  }
  return p;
}

Pick pickBrian(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  if (c.act == 2) {
    if (g.manuelInterviewed == 1) p.number = 3;
  } else if (c.act == 4) {
    if (inRoom(c, "rm_brianRoom"))
      p.number = stored == 1 ? 1 : 6;
    else
      p.number = 2;
  }
  return p;
}

Pick pickFilomena(const StoryContext& c, int stored, int garciaStored) {
  Pick p = keep(stored);
  if (c.act == 2 && g.garciaSpoken == 1 && stored == 1) p.number = 2;
  if (c.act == 2 && g.vilaLobosJailed == 1) p.number = 4;
  // Once Garcia has sent the detective to her (the high five leaves him at
  // 3), and whatever he has said since: a later talk with him that moves his
  // number on must not keep the localizer, and the way out, from the player.
  if (c.act == 4 && garciaStored >= 3 && g.withLocal == 0) p.number = 2;
  return p;
}

Pick pickStuart(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  int& n = p.number;
  if (c.act == 2) {
    if (g.garciaSpoken == 1) n = 2;
  } else if (c.act == 4) {
    if (g.brianReady == 0) {
      n = 4;
    } else if (g.loveJailed == 1) {
      n = 1;
      if (g.brianJailed == 1) n = c.held("hotelKey") ? 4 : 3;
    } else {
      n = 5;
    }
  }
  return p;
}

Pick pickStuartQuest(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  if (g.tonySpoken == 1 && g.stuartSpoken == 0) p.number = 2;
  return p;
}

Pick pickAntonioQuest(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  if (g.stuartSpoken == 1 && g.antonioSpoken == 0) p.number = 2;
  if (g.bobSpoken == 1) p.number = 3;
  return p;
}

Pick pickTozeQuest(const StoryContext& c, int stored) {
  Pick p = keep(stored);
  if (g.tozeFather == 1) p.number = 2;
  if (g.tozeRoom == 1 && g.vhsNumber < 9) p.number = 4;
  if (g.tozeRoom == 1 && c.mariaInRoom) {
    if (g.lastVHSgiven == 1 && c.tozeAllVHS) {
      p.number = 6;
      p.tvIsSpeaker = true;
    } else {
      p.number = 5;
    }
  }
  return p;
}

}  // namespace velsor
