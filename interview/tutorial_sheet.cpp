/*
 * Puts the how-to-play sheet over the interview and removes it at the first press it accepts. A
 * press counts only after the countdown in the step event has run out, while nothing is paused and
 * the interview allows clicks.
 */
#include "interview/tutorial_sheet.h"

#include "interview/interview.h"
#include "interview/layers.h"
#include "runtime/draw.h"
#include "shell/globals.h"

namespace velsor {

std::string tutorialText() {
  return tr(
      "HOW AN INTERVIEW WORKS#"
      "1. Pick one of the three questions.#"
      "2. Pick a piece of evidence on the clipboard.#"
      "3. Press GO.#"
      "The right question with the right evidence corners the suspect; "
      "three right rounds and he cracks.#"
      "A wrong pair in round 1: try again. From round 2 on, a wrong pair ends the interview.#"
      "(tap to begin)",
      "COMO FUNCIONA UM INTERROGATÓRIO#"
      "1. Escolhe uma das três perguntas.#"
      "2. Escolhe uma prova na prancheta.#"
      "3. Carrega em GO.#"
      "A pergunta certa com a prova certa encosta o suspeito à parede; "
      "três rondas certas e ele desmancha-se.#"
      "Um par errado na ronda 1: tenta outra vez. A partir da ronda 2, um par errado acaba "
      "com o interrogatório.#"
      "(toca para começar)");
}

void InterviewTutorial::onCreate() {
  sprite_index = rt::sprite(isEnglish() ? "spr_interview_tutorail_EN" : "spr_interview_tutorial_PT");
  image_xscale = image_yscale = 2;
  image_speed = 0;
  depth = kDepthTutorial;
}

void InterviewTutorial::onStep() {
  if (deaf > 0) --deaf;
}

void InterviewTutorial::onGlobalPress() {
  if (deaf > 0 || g.pauseMode != 0 || g.curtainPauseMode != 0) return;
  Interview* iv = currentInterview();
  if (iv && iv->clickAllowed != 1) return;
  // The tap that closes the sheet still has its release to come. The question lines ask the
  // interview whether a release is swallowed, so without this the same tap could also choose the
  // question under it.
  if (iv) iv->swallowNextRelease();
  rt::instanceDestroy(this);
}

void InterviewTutorial::onDraw() {
  drawSelf();
  rt::setFont(rt::font("fnt_baloon"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(x, y + 192, tutorialText(), 20, 420, rt::c_black, 1);
  // Alignment is drawing state shared with other text, so it is put back to left and top.
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
}

void showTutorialSheet() {
  // A sheet already showing stays as it is, with its countdown running on.
  if (rt::instanceExists<InterviewTutorial>()) return;
  const rt::View& v = rt::view();
  rt::instanceCreate<InterviewTutorial>(v.x + v.w / 2, 0);
}

}  // namespace velsor
