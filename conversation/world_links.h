// Points the conversation engine's links (conversation/conv_links.h) at the
// clickable world: the robot's step-aside, the show's crowd and animation
// cues, the poses, the robot's rest and its phrases, and the interview's
// opening. The game does this at every start; tests that run conversations
// against the real world call it in their set-up.
#pragma once

namespace velsor {

void linkWorldToConversations();

}  // namespace velsor
