// Vila-Lobos (key "vilaLobos"), chef and owner of the restaurant, who spiked
// the old man's champagne without knowing he was dead already. In act 2 he
// hands over the phone-order docket (which makes the office phone ring for
// Garcia), is questioned once Manel's second interview is won, leaves with
// the detective by taxi and stays locked up at the police station. He is
// back in his restaurant in acts 4 and 5.
#pragma once

#include <string>

#include "characters/npc.h"

namespace velsor {

class VilaLobos : public Npc {
  RT_OBJECT(VilaLobos, Npc, "vilaLobos")
 public:
  void onCreate() override;
  void onDestroy() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  int interviewConversation() const override { return 5; }
  void afterInterview() override;

  // The number he opens a talk with in act 2 (`stored` is his number now).
  static int actTwoConversation(int stored, const std::string& room);
};

inline VilaLobos* vilaLobos() { return rt::instanceFirst<VilaLobos>(); }

}  // namespace velsor
