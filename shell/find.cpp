#include "shell/find.h"

#include "conversation/balloons.h"
#include "exploration/fades.h"
#include "interview/interview_title.h"
#include "runtime/engine.h"
#include "shell/credits.h"
#include "shell/options.h"

namespace velsor {

bool fadeRunning() { return rt::instanceExists<FadeOut>(); }
bool interviewTitleShowing() { return rt::instanceExists<InterviewTitle>(); }
bool creditsShowing() { return rt::instanceExists<Credits>(); }
// The taxi ride's picture and the tram have no class of their own yet.
bool taxiPictureShowing() { return rt::instanceNamedExists("taxi_img"); }
bool optionsScreenOpen() { return rt::instanceExists<VolumeBox>(); }
bool balloonOnScreen() { return rt::instanceExists<Baloon>(); }
bool tramInStreet() { return rt::instanceNamedExists("tram"); }

}  // namespace velsor
