// Pimbo's hints, one for each stage of the investigation, in both languages.
// Indices 0 to 13 follow act 2, 13 is the "nothing to add" line (also the
// opening of act 4), 14 to 18 follow act 4 and 19 closes the case.
#include "exploration/bot.h"

namespace velsor {

namespace {

// The position in the table is the hint's number, so entries must not be reordered. Neighbouring
// literals without a comma join into one string, which is how a hint spans several lines. A comma
// lost after entry 3 would therefore merge it with entry 4, move every later hint down by one and
// leave slot 19 null, and the compiler would accept it. One entry too many, on the other hand,
// does not compile.
const char* const kHelpEN[kHelpLines] = {
    // 0
    "Bzzt! Inspector Garcia was asking for you, boss. The police station is on the "
    "police street. Beep!",
    // 1
    "Garcia said it happened at the Hotel Velsor. Room 302, if my memory chip is right. "
    "Let's take a taxi there. Boop!",
    // 2
    "Beep boop! That letter Garcia found smells fishy. The hotel bar is a good place to "
    "ask questions... Manuel runs it.",
    // 3
    "Manuel talked, bzzt! Let's go tell Garcia at the station what we found out.",
    // 4
    "That Brian at the hotel seems to know more than he says. Beep. Ask around the lobby "
    "again.",
    // 5
    "Garcia gave us that restaurant photo. Love is in the office, boss. Show her what we "
    "have! Boop!",
    // 6
    "Love mentioned a dinner... The restaurant, bzzt! Someone there must have seen "
    "something.",
    // 7
    "Vila-Lobos gave us a phone receipt. Beep! Somebody will call the office soon, I can "
    "feel it in my circuits.",
    // 8
    "Serafim at the reception was nervous, boss. Nervous people hide things. Boop boop!",
    // 9
    "Garcia has new information. Beep! Let's hear what the inspector has to say.",
    // 10
    "Love finally told us everything. Now the receptionist Serafim has some explaining "
    "to do. Bzzt!",
    // 11
    "Serafim is behind bars! Beep! With what he gave us, Manuel won't be able to lie a "
    "second time.",
    // 12
    "Manuel is locked up too, boop! Only Vila-Lobos is left. The restaurant, boss!",
    // 13
    "Beep... I have nothing to add, boss. My processors are as clueless as you.",
    // 14
    "Love is ready to talk, bzzt! But Garcia should hear about it first.",
    // 15
    "Garcia is with us now. Beep! Brian is the one we need. He hangs around the arcade.",
    // 16
    "Brian ran off, boop! A man who runs has something to hide. Try his room at the hotel.",
    // 17
    "Brian is hiding in his hotel room. Fifth floor, boss! Take the lift. Bzzt!",
    // 18
    "Brian and Love are both behind bars. Beep! Time to question them together at the "
    "station.",
    // 19
    "Case closed, boss! Beep boop! Now we can take a walk around town. Who knows who "
    "else needs our help?",
};

// Must keep the same order as kHelpEN, since one index serves both languages: entry 1 names room
// 302 and entry 17 the fifth floor in each. A hint added, moved or dropped in one table needs the
// same change in the other. The accented letters sit in plain char strings, so a length counts
// bytes and not letters; in UTF-8 the "ã" of "não" takes two.
const char* const kHelpPT[kHelpLines] = {
    // 0
    "Bzzt! O inspetor Garcia andava à sua procura, chefe. A esquadra fica na rua da "
    "polícia. Bip!",
    // 1
    "O Garcia disse que foi no Hotel Velsor. Quarto 302, se o meu chip de memória não me "
    "engana. Vamos de táxi. Bup!",
    // 2
    "Bip bup! Aquela carta que o Garcia encontrou cheira-me a esturro. O bar do hotel é "
    "bom sítio para perguntas... É o Manuel que o gere.",
    // 3
    "O Manuel falou, bzzt! Vamos contar ao Garcia, na esquadra, o que descobrimos.",
    // 4
    "Aquele Brian do hotel parece saber mais do que diz. Bip. Pergunte outra vez pelo "
    "átrio.",
    // 5
    "O Garcia deu-nos aquela fotografia do restaurante. A Love está no escritório, chefe. "
    "Mostre-lhe o que temos! Bup!",
    // 6
    "A Love falou de um jantar... O restaurante, bzzt! Alguém lá deve ter visto alguma "
    "coisa.",
    // 7
    "O Vila-Lobos deu-nos um talão de telefone. Bip! Alguém vai ligar para o escritório, "
    "sinto-o nos circuitos.",
    // 8
    "O Serafim da receção estava nervoso, chefe. Quem está nervoso esconde alguma coisa. "
    "Bup bup!",
    // 9
    "O Garcia tem novidades. Bip! Vamos ouvir o que o inspetor tem para dizer.",
    // 10
    "A Love finalmente contou tudo. Agora o rececionista Serafim tem muito que explicar. "
    "Bzzt!",
    // 11
    "O Serafim está atrás das grades! Bip! Com o que ele nos deu, o Manuel não vai "
    "conseguir mentir uma segunda vez.",
    // 12
    "O Manuel também está preso, bup! Só falta o Vila-Lobos. Ao restaurante, chefe!",
    // 13
    "Bip... Não tenho nada a acrescentar, chefe. Os meus processadores estão tão às "
    "escuras como o senhor.",
    // 14
    "A Love está pronta para falar, bzzt! Mas o Garcia devia saber primeiro.",
    // 15
    "O Garcia já está connosco. Bip! Precisamos é do Brian. Costuma andar pela sala de "
    "jogos.",
    // 16
    "O Brian fugiu, bup! Quem foge tem alguma coisa a esconder. Experimente o quarto dele "
    "no hotel.",
    // 17
    "O Brian está escondido no quarto do hotel. Quinto andar, chefe! Apanhe o elevador. "
    "Bzzt!",
    // 18
    "O Brian e a Love estão os dois presos. Bip! Está na hora de os interrogar juntos na "
    "esquadra.",
    // 19
    "Caso encerrado, chefe! Bip bup! Agora podemos dar uma volta pela cidade. Quem sabe "
    "quem mais precisa da nossa ajuda?",
};

}  // namespace

// Returns fresh copies, so a caller may change its lines without touching the tables. The robot
// takes its set once, in Bot::onCreate(). A later change of language does not reach that array by
// itself; the function has to be called again and the result stored.
std::array<std::string, kHelpLines> helpLinesFor(const std::string& language) {
  // The comparison is exact and case-sensitive. Only "EN_us" gives English; "PT", "en_us", an
  // empty string or any other text gives Portuguese.
  const char* const* src = language == "EN_us" ? kHelpEN : kHelpPT;
  std::array<std::string, kHelpLines> out;
  // Each slot must hold a real string, because building a std::string from a null pointer is
  // undefined behaviour. Raising kHelpLines to 21 without adding a hint to both tables would still
  // compile, but would leave slot 20 null and fail here.
  for (int i = 0; i < kHelpLines; ++i) out[i] = src[i];
  return out;
}

}  // namespace velsor
