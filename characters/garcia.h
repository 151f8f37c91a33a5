// Inspector Garcia of the police, who works the case with the detective. He
// waits for him in the waiting room in act 1 (the tutorial: his first talk,
// his interview, his exit), meets him at the police station, in the cells,
// at the crime scene, in the hotel rooms, the arcade and the office in the
// later acts, gives the first side quest and takes part in the third.
//
// Where he stands is the rooms' business; this class is what he does
// himself: his creation fields by room and act, his timers, his after-talk
// and after-quest hooks act by act, his scripted walks and his shadow.
#pragma once

#include <functional>

#include "characters/npc.h"
#include "characters/poses.h"

namespace velsor {

class Garcia : public Npc, public CharacterPoses {
  RT_OBJECT(Garcia, Npc, "garcia")
 public:
  int entrance = 0;  // the audience has applauded his tutorial entrance
  double estrelaXPos = 0;
  double _manelDistance = -1;
  int arcadeEntering = 0, arcadeLeaving = 0, brianRoomEntering = 0, brianRoomLeaving = 0,
      estrelaRoomEntering = 0, policePositioning = 0, movingToSerafim = 0, movingToManel = 0,
      movingToBot = 0, movingToJail = 0;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onDestroy() override;

  bool releaseGuard() override;
  void talk() override;
  void afterTalk() override;
  void interviewTalk() override;
  int interviewConversation() const override;
  void afterInterview() override;
  void questTalk() override;
  void afterQuest() override;

  // --- Scripted walks started by others ------------------------------------------------
  // His entrance into the waiting room on the first tutorial visit.
  void startTutorialEntrance();
  // To x 1000 in the police station, where he talks once past x 540.
  void startStationPositioning();
  // To the detective in the cells, once Brian's interview is won.
  void startToDetectiveInCells();
  // Into Estrela's room; he stops at `estrelaXPos`.
  void startEstrelaRoomEntrance(double stopX);
  // Into the arcade behind the running Brian, and into Brian's room.
  void startArcadeEntrance();
  void startBrianRoomEntrance();
  // To Serafim or Manuel at the police station, to take him to the cells.
  void startTakingSerafim();
  void startTakingManuel();

  // The kid who follows him while `withKid` is 1 comes with side quest 1;
  // its code makes him beside Garcia through this.
  static std::function<rt::Instance*(Garcia&)>& kidMaker();

 private:
  enum class Walk {
    None,
    TutorialEntrance,
    TutorialExit,
    HotelRoomExit,
    ToSerafim,
    ToManuel,
    StationPositioning,
    ToRobot,
    ArcadeEntrance,
    ArrestingLove,
    LeavingArcade,
    BrianRoomEntrance,
    ArrestingBrian,
    LeavingBrianRoom,
    ToDetective,
    EstrelaRoom,
    ToJail,
  };
  Walk walk_ = Walk::None;

  void head(Walk w, double x);
  void stop();
  bool near(double px) const;
  void stepWalk();
  // An arrested suspect walks out with him through the door.
  void leadAway(Npc* suspect, rt::Instance* door, Walk next);
  void hookAct1();
  void hookAct2();
  void hookAct4();
};

// The inspector in the room, or nullptr.
inline Garcia* garcia() { return rt::instanceFirst<Garcia>(); }

}  // namespace velsor
