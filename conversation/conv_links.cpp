#include "conversation/conv_links.h"

#include "conversation/uniconv.h"
#include "runtime/engine.h"
#include "runtime/system.h"

namespace velsor {

namespace {

ConvLinks defaults() {
  ConvLinks l;
  l.nameOf = [](rt::Instance&) -> std::string* { return nullptr; };
  l.detectivePhoning = [] { return false; };
  l.objectTurns = [](rt::Instance&) { return true; };
  l.talkPose = [](rt::Instance&) {};
  l.idleAll = [] {};
  l.lampPose = [](rt::Instance&) {};
  l.robotRests = [](rt::Instance&) {};
  l.stepAside = [] { startUniConv_phase2(); };
  l.crowdCues = [](int) {};
  l.animationCue = [](int line) { playCueAtOnce(line); };
  l.clearButtons = [] {};
  l.clearClicked = [] {};
  l.taxiMenu = [] {};
  l.officeExitTaxi = [] {};
  l.interviewOpens = [](rt::Instance&) {};
  l.robotPhrases = [](const std::string&, const std::string&) {};
  l.randomInt = [](int n) { return rt::irandom(n); };
  return l;
}

}  // namespace

ConvLinks& convLinks() {
  static ConvLinks links = defaults();
  return links;
}

void resetConvLinks() { convLinks() = defaults(); }

std::string keyOf(rt::Instance* i) {
  if (!i) return "";
  std::string* n = convLinks().nameOf(*i);
  return n ? *n : std::string();
}

rt::Instance* findByKey(const std::string& key) {
  if (key.empty()) return nullptr;
  const bool toze = key == "toze" || key == "toze1";
  for (rt::Instance* i : rt::Engine::get().allInstances()) {
    const std::string k = keyOf(i);
    if (k == key || (toze && (k == "toze" || k == "toze1"))) return i;
  }
  return nullptr;
}

}  // namespace velsor
