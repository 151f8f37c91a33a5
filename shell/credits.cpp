/*
 * Runs the credit roll as separate objects that rise at one shared speed. Credits holds the first
 * block and acts as the clock: it creates the second block along with itself, and its own y
 * decides when each logo enters. The roll ends either through Credits::skip or through the timer
 * of ZibbetLogo, and both ends read g.mainMenuMode to choose between the main menu and opening the
 * curtains on the bedroom. Both also destroy Credits, because its steps would otherwise create the
 * removed logos again.
 */
#include "shell/credits.h"

#include "runtime/draw.h"
#include "runtime/input.h"
#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/menu_buttons.h"
#include "shell/view.h"

namespace velsor {

// Each entry is two line breaks high, blank or not. At 26 pixels a line the nine entries take 468
// pixels if none wraps, so from y 384 the block ends at 852, above the second block's start at
// 900.
const std::vector<CreditEntry>& creditsTeamEntries() {
  static const std::vector<CreditEntry> e = {
      {"LANTERNA STUDIO®", "LANTERNA STUDIO®"},
      {"Marta Quelhas - story and direction", "Marta Quelhas - história e realização"},
      {"Rui Tavares Bento - programming", "Rui Tavares Bento - programação"},
      {"Inês Carvalhal - art and animation", "Inês Carvalhal - arte e animação"},
      {"Duarte Mesquita - programming and tools", "Duarte Mesquita - programação e ferramentas"},
      {"Sofia Lemos Paiva - music and sound", "Sofia Lemos Paiva - música e som"},
      {"Helena Gouveia - writing and dialogue", "Helena Gouveia - argumento e diálogos"},
      {"Tomás Arrifes - production", "Tomás Arrifes - produção"},
      {"", ""},
  };
  return e;
}

// The runs of blanks after RUNS ON, MADE IN and WITH THE SUPPORT OF leave room for the logos, so
// the length of this list and the k...LogoAt values belong together. With the first block starting
// at 384, this block's top is at -2704 when that y reaches -3220; the 110 entries through the line
// under RUNS ON take 28 pixels each, 3080 in all, so that line ends at 376 as the engine logo
// enters. An entry added above a gap moves the gap down 28 pixels, and the later thresholds must
// drop by as much.
const std::vector<CreditEntry>& creditsMainEntries() {
  static const std::vector<CreditEntry> e = {
      {"STORY AND CHARACTERS", "HISTÓRIA E PERSONAGENS"},
      {"Marta Quelhas", "Marta Quelhas"},
      {"Helena Gouveia", "Helena Gouveia"},
      {"", ""},
      {"", ""},
      {"ART AND ANIMATION", "ARTE E ANIMAÇÃO"},
      {"Inês Carvalhal - characters and animation", "Inês Carvalhal - personagens e animação"},
      {"Inês Carvalhal - rooms and streets", "Inês Carvalhal - cenários e ruas"},
      {"Sofia Lemos Paiva - title cards and curtains", "Sofia Lemos Paiva - cartões de título e cortinas"},
      {"Sofia Lemos Paiva - trophies and logos", "Sofia Lemos Paiva - troféus e logótipos"},
      {"", ""},
      {"", ""},
      {"PROGRAMMING", "PROGRAMAÇÃO"},
      {"Rui Tavares Bento - runtime and desktop version", "Rui Tavares Bento - motor e versão para computador"},
      {"Duarte Mesquita - conversations and interviews", "Duarte Mesquita - conversas e interrogatórios"},
      {"Duarte Mesquita - tools and data checks", "Duarte Mesquita - ferramentas e verificação de dados"},
      {"Tomás Arrifes - detective, robot and rooms", "Tomás Arrifes - detective, robô e cenários"},
      {"Tomás Arrifes - saving and the stand-up show", "Tomás Arrifes - gravação e o espectáculo de stand-up"},
      {"", ""},
      {"", ""},
      {"MUSIC AND SOUND", "MÚSICA E SOM"},
      {"Sofia Lemos Paiva - composer", "Sofia Lemos Paiva - composição"},
      {"Rui Tavares Bento - piano", "Rui Tavares Bento - piano"},
      {"Marta Quelhas - double bass", "Marta Quelhas - contrabaixo"},
      {"Helena Gouveia - clarinet", "Helena Gouveia - clarinete"},
      {"Inês Carvalhal - trumpet", "Inês Carvalhal - trompete"},
      {"Tomás Arrifes - drums and brushes", "Tomás Arrifes - bateria e vassouras"},
      {"Duarte Mesquita - sound effects and audience", "Duarte Mesquita - efeitos sonoros e público"},
      {"", ""},
      {"", ""},
      {"\"FADO OF THE SIXTH FLOOR\"", "\"FADO DO SEXTO ANDAR\""},
      {"Lyrics - Helena Gouveia", "Letra - Helena Gouveia"},
      {"Voice - Sofia Lemos Paiva", "Voz - Sofia Lemos Paiva"},
      {"Portuguese guitar - Duarte Mesquita", "Guitarra portuguesa - Duarte Mesquita"},
      {"Classical guitar - Tomás Arrifes", "Viola - Tomás Arrifes"},
      {"Recorded and mixed at Lanterna Studio", "Gravado e misturado na Lanterna Studio"},
      {"", ""},
      {"", ""},
      {"TRANSLATION", "TRADUÇÃO"},
      {"Helena Gouveia - English and Portuguese", "Helena Gouveia - inglês e português"},
      {"Marta Quelhas - proofreading", "Marta Quelhas - revisão"},
      {"", ""},
      {"", ""},
      {"TESTS AND QUALITY ASSURANCE", "TESTES E CONTROLO DE QUALIDADE"},
      {"Ana Brito", "Ana Brito"},
      {"Bruno Salgueiro", "Bruno Salgueiro"},
      {"Carla Menezes", "Carla Menezes"},
      {"Daniel Pimenta", "Daniel Pimenta"},
      {"Eva Rosado", "Eva Rosado"},
      {"Filipe Neiva", "Filipe Neiva"},
      {"Guida Portela", "Guida Portela"},
      {"Hugo Varela", "Hugo Varela"},
      {"Isabel Amaral", "Isabel Amaral"},
      {"João Cerqueira", "João Cerqueira"},
      {"Leonor Baptista", "Leonor Baptista"},
      {"Miguel Sarmento", "Miguel Sarmento"},
      {"", ""},
      {"and everyone who played the early builds and told us the truth", "e todos os que jogaram as primeiras versões e nos disseram a verdade"},
      {"", ""},
      {"", ""},
      {"LIBRARIES AND TOOLS", "BIBLIOTECAS E FERRAMENTAS"},
      {"SDL2 - Sam Lantinga and the SDL contributors", "SDL2 - Sam Lantinga e os colaboradores do SDL"},
      {"SDL2_image - pictures", "SDL2_image - imagens"},
      {"SDL2_mixer - music and sound", "SDL2_mixer - música e som"},
      {"SDL2_ttf - text", "SDL2_ttf - texto"},
      {"DejaVu fonts - the DejaVu fonts team", "Tipos de letra DejaVu - a equipa DejaVu"},
      {"GoogleTest - Google", "GoogleTest - Google"},
      {"Google Benchmark - Google", "Google Benchmark - Google"},
      {"", ""},
      {"SDL2, SDL2_image, SDL2_mixer and SDL2_ttf under the zlib licence", "SDL2, SDL2_image, SDL2_mixer e SDL2_ttf sob a licença zlib"},
      {"DejaVu fonts under the Bitstream Vera licence", "Tipos de letra DejaVu sob a licença Bitstream Vera"},
      {"GoogleTest under the BSD 3-Clause licence", "GoogleTest sob a licença BSD de 3 cláusulas"},
      {"Google Benchmark under the Apache 2.0 licence", "Google Benchmark sob a licença Apache 2.0"},
      {"", ""},
      {"", ""},
      {"SPECIAL THANKS", "AGRADECIMENTOS ESPECIAIS"},
      {"Alice Moura", "Alice Moura"},
      {"Bernardo Quintela", "Bernardo Quintela"},
      {"Catarina Falcão", "Catarina Falcão"},
      {"Diogo Roque", "Diogo Roque"},
      {"Elsa Martinho", "Elsa Martinho"},
      {"Fausto Lima", "Fausto Lima"},
      {"Glória Tomé", "Glória Tomé"},
      {"Henrique Bastos", "Henrique Bastos"},
      {"Irene Cabral", "Irene Cabral"},
      {"Jorge Valadares", "Jorge Valadares"},
      {"Lúcia Esteves", "Lúcia Esteves"},
      {"Mário Figueira", "Mário Figueira"},
      {"Natália Sena", "Natália Sena"},
      {"Óscar Brandão", "Óscar Brandão"},
      {"Paula Rebelo", "Paula Rebelo"},
      {"Raul Seixas Lopes", "Raul Seixas Lopes"},
      {"Sara Nogueira", "Sara Nogueira"},
      {"Teresa Calado", "Teresa Calado"},
      {"Vasco Antunes", "Vasco Antunes"},
      {"Zélia Mourão", "Zélia Mourão"},
      {"", ""},
      {"...and the hotel's lift, which never once broke down during the tests", "...e o elevador do hotel, que nunca avariou durante os testes"},
      {"", ""},
      {"", ""},
      {"COFFEE AND MORAL SUPPORT", "CAFÉ E APOIO MORAL"},
      {"The café across the street", "O café do outro lado da rua"},
      {"", ""},
      {"", ""},
      {"HONORARY TEAM MEMBER", "MEMBRO HONORÁRIO DA EQUIPA"},
      {"Pimbo, for putting up with all of us", "O Pimbo, por nos aturar a todos"},
      {"", ""},
      {"", ""},
      {"RUNS ON", "CORRE EM"},
      {"our own runtime, written for this game, on SDL2", "o nosso próprio motor, feito para este jogo, sobre SDL2"},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"MADE IN", "FEITO EM"},
      {"Lanterna Studio, Aveiro", "Lanterna Studio, Aveiro"},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"WITH THE SUPPORT OF", "COM O APOIO DE"},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"", ""},
      {"The Hotel Velsor is fictitious.", "O Hotel Velsor é fictício."},
      {"Any likeness to a real hotel is pure coincidence.", "Qualquer semelhança com um hotel verdadeiro é pura coincidência."},
  };
  return e;
}

// Only the chosen language's string decides whether an entry is blank. The entries A, blank, B
// give "#    A####    B#": the break that ends A, two for the blank and the one that starts B.
std::string creditsBlockText(const std::vector<CreditEntry>& entries, bool english) {
  std::string out;
  for (const CreditEntry& e : entries) {
    const char* t = english ? e.first : e.second;
    if (*t == '\0') {
      out += "##";
    } else {
      out += "#    ";
      out += t;
      out += "#";
    }
  }
  return out;
}

namespace {

// Everything of the roll rises a pixel a frame, over the closed curtains.
void riseFrom(rt::Instance& i) {
  // y grows downward, so the negative speed moves up. Texts and logos must share it, or the logos
  // would drift out of the gaps left for them.
  i.setVspeed(-1);
  i.depth = kDepthMenu;
}

// Removing zibbetLogo here also drops its pending timer, which would otherwise end the roll a
// second time after a skip.
void removeRoll(bool textToo) {
  destroyNamed({"credits_MUS", "engineLogo", "studioLogo", "universityLogo", "zibbetLogo"});
  if (textToo) rt::instanceDestroyAll<Credits>();
}

// In the game the roll ends by opening the stage curtains on the bedroom.
void openOnBedroom() {
  // startNextAct leaves the curtains shut for act 5, so their opening is armed here. They are
  // first put at their closed places, the left one 156 pixels right of the centre and the right
  // one 156 left of it, and start to open a frame later. When they are open, curtainsOpeningEnd
  // begins the act's conversation.
  for (Curtain* c : rt::instances<Curtain>()) {
    c->x = viewCentreX() + (c->is<CurtainLeft>() ? 156 : -156);
    c->setAlarm(0, 1);
  }
  rt::gotoRoom("set00");
}

// Called on every step, and y stays below the threshold once it has passed it, so the existence
// test is what keeps the logo single. As all parts rise a pixel a frame, the thresholds are also
// distances: -3220 and -3440 put the studio logo 220 pixels under the engine logo.
template <class Logo>
void logoOnce(double y, double below) {
  if (y < below && !rt::instanceExists<Logo>())
    rt::instanceCreate<Logo>(viewCentreX(), rt::roomHeight());
}

}  // namespace

void Credits::onCreate() {
  allowed = 0;
  text = creditsBlockText(creditsTeamEntries(), isEnglish());
  // This holds only during creation: showCreditsRoll then sets y to the room's height. The second
  // block's 900 is fixed and does not follow that change.
  y = 384;
  riseFrom(*this);
  rt::instanceCreate<CreditsMus>(0, 900);
}

// Timer 0 is armed by showCreditsRoll. Until it runs out, a press still held from before the roll
// cannot end it.
void Credits::onAlarm(int n) {
  if (n == 0) allowed = 1;
}

// Callers check `allowed` first. This destroys the Credits object itself, so nothing may use its
// members after the call.
void Credits::skip() {
  if (g.mainMenuMode == 1) {
    if (ButtonCredits* b = rt::instanceFirst<ButtonCredits>()) b->setAlarm(0, 5);
    removeRoll(true);
    return;
  }
  openOnBedroom();
  removeRoll(true);
}

void Credits::onStep() {
  logoOnce<EngineLogo>(y, kEngineLogoAt);
  logoOnce<StudioLogo>(y, kStudioLogoAt);
  logoOnce<UniversityLogo>(y, kUniversityLogoAt);
  logoOnce<ZibbetLogo>(y, kZibbetLogoAt);
  // mouseHeld reports a state, not a new press, so a button already down when the timer runs out
  // skips on this step. The call stays last because it destroys this object.
  if (allowed == 1 && rt::mouseHeld()) skip();
}

void Credits::onKeyPress(rt::Key k) {
  // The phone's back key never skips the roll; Escape does, in the game.
  if (k == rt::Key::Escape && allowed == 1 && g.mainMenuMode == 0) skip();
}

namespace {
// The roll's texts: white, centred on the view, from their top edge.
void drawRollText(double y, const std::string& text, double sep, double width) {
  rt::setFont(rt::font("fnt_credits"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Top);
  rt::drawTextExtColour(viewCentreX(), y, text, sep, width, rt::c_white, 1);
  // The alignment outlives this call, so it goes back to left for whatever draws text next.
  rt::setHAlign(rt::HAlign::Left);
}
}  // namespace

void Credits::onDraw() { drawRollText(y, text, 26, 512); }

void CreditsMus::onCreate() {
  text = creditsBlockText(creditsMainEntries(), isEnglish());
  riseFrom(*this);
}

// The long block is set tighter than the first: 14 pixels between lines instead of 26, and a width
// of 789 instead of 512. The gaps for the logos are measured in these 14-pixel lines, so changing
// the separation moves them too.
void CreditsMus::onDraw() { drawRollText(y, text, 14, 789); }

// A logo's x is set once, at creation, so it has to be carried along when the view changes. The
// texts need no such step, as they look up the view's centre at each draw.
void CreditLogo::onViewChange(const rt::View& before) { x = keptInView(x, before); }

// picture() is pure virtual in this class; it can be called here because creation runs on the
// finished object, not inside a constructor.
void CreditLogo::onCreate() {
  setSprite(rt::sprite(picture()));
  image_speed = 0;
  riseFrom(*this);
}

// Stops the logo once it is more than 106 pixels above the room's middle. In a room 384 high the
// limit is 192 - 106 = 86, so it halts at 85 and holds there for 120 frames.
void ZibbetLogo::onStep() {
  if (y < rt::roomHeight() / 2.0 - 106) {
    setVspeed(0);
    // The halted logo meets the condition above on each later step. Without `called` the timer
    // would be set back to 120 every time and never run out.
    if (called == 0) {
      called = 1;
      setAlarm(0, 120);
    }
  }
}

// The natural end of the roll, reached when nobody skips. The logo destroys itself last, after the
// rest of the roll is gone and the next screen is chosen.
void ZibbetLogo::onAlarm(int n) {
  if (n != 0) return;
  destroyNamed({"credits", "credits_MUS", "engineLogo", "studioLogo", "universityLogo"});
  if (g.mainMenuMode == 1) {
    showMainMenuButtons();
  } else {
    openOnBedroom();
  }
  rt::instanceDestroy(this);
}

Credits* showCreditsRoll(int skipAfter) {
  auto* c = rt::instanceCreate<Credits>(0, 0);
  // Must come after the creation, whose onCreate sets y to 384.
  c->y = rt::roomHeight();
  c->setAlarm(0, skipAfter);
  return c;
}

void showCredits() { showCreditsRoll(5); }

}  // namespace velsor
