// The achievements' titles and trophy texts, in both languages.
#include "shell/achievements.h"

namespace velsor {

// The row order is the slot number, and other code depends on it. Slot 0 is awarded once slots 1
// to 14 are unlocked, checkAch10Pros asks for slot 10 and the hour check for slot 14, while the
// shelf's positions and small sprites, the default keys and the check values are matched by index.
// Moving a row therefore means changing those places too. The code in each row is also its entry
// name in section "Axs" and the end of its default service identifier, so renaming one loses the
// unlocks stored under the old name. Codes must differ, because achSlotOfCode stops at the first
// match.
const std::array<AchievementInfo, kAchCount>& achievementTable() {
  // Each row follows the field order of AchievementInfo: code, the two titles, the robot's text in
  // English and Portuguese, the detective's text in the same order, and the sprite. Swapping two
  // strings still compiles and only shows up as the wrong text on screen. Neighbouring literals
  // are joined with nothing between them, so each piece that breaks between words ends in a space;
  // without it "times and " and "there is" would run together. A row too few would also compile
  // but leave null pointers, from which AchManager::onCreate would build strings; a row too many
  // does not compile.
  static const std::array<AchievementInfo, kAchCount> table = {{
      {"ET", "Finally!", "Cum catano!",
       "Bip-bup! Every single trophy on one shelf! Chief, I ran the numbers three times and "
       "there is nothing left to win. I am so proud I could leak oil.",
       "Bip-bup! Todos os troféus numa só prateleira! Chefe, fiz as contas três vezes e já "
       "não há nada para ganhar. Estou tão orgulhoso que até me pingava o óleo.",
       "A trophy for having all the other trophies. Somebody in this city has far too much "
       "time and far too much tin.",
       "Um troféu por ter todos os outros troféus. Alguém nesta cidade tem tempo a mais e "
       "lata a mais.",
       "spr_trophy01"},
      {"SM", "The Big Dick!", "Detective-mor!",
       "Bzzt! This one is for closing every side case in town. The lost, the stolen and the "
       "plain weird. Not bad for a man who loses his hat twice a day.",
       "Bzzt! Este é por teres fechado todos os casos paralelos da cidade. Os perdidos, os "
       "roubados e os simplesmente esquisitos. Nada mal para quem perde o chapéu duas vezes "
       "por dia.",
       "\"Biggest detective in town\", it says. I would remember being measured. I think.",
       "\"O maior detective da cidade\", diz aqui. Lembrava-me de me terem medido. Acho eu.",
       "spr_trophy02"},
      {"MQ", "Verrin closed!", "Caso Encerrado!",
       "Bip! The Hotel Velsor case, solved and stamped. Case closed, chief! Well, I did the "
       "thinking, but you did the pointing.",
       "Bip! O caso do Hotel Velsor, resolvido e carimbado. Caso encerrado, chefe! Bem, eu "
       "pensei, mas tu apontaste.",
       "The Velsor case, on a little plaque. So it really happened. I thought I had dreamt "
       "the whole hotel.",
       "O caso Velsor, numa placa pequenina. Então aconteceu mesmo. Pensei que tinha sonhado "
       "o hotel inteiro.",
       "spr_trophy03"},
      {"AS", "Anti-social!", "Anti-social!",
       "Bzzzt! You managed to annoy all six suspects in their interviews. My sensors have "
       "never measured so much bad mood in one building. Congratulations, I think.",
       "Bzzzt! Conseguiste irritar os seis suspeitos nos interrogatórios. Os meus sensores "
       "nunca mediram tanto mau humor num só edifício. Parabéns, acho eu.",
       "A prize for rubbing people the wrong way? Nobody told me that was a sport. I would "
       "have trained.",
       "Um prémio por pôr toda a gente fora de si? Ninguém me disse que isto era um "
       "desporto. Tinha treinado.",
       "spr_trophy04"},
      {"OT", "Cheapskate!", "Forreta!",
       "Bip-bip! The whole third case and not one cent on taxis. Your shoes hate you, chief, "
       "but the budget loves you.",
       "Bip-bip! O terceiro caso inteiro e nem um cêntimo em táxis. Os teus sapatos odeiam-te, "
       "chefe, mas o orçamento adora-te.",
       "Cheapskate? I prefer \"careful with the city's money\". Mostly because it is my "
       "money.",
       "Forreta? Prefiro \"cuidadoso com o dinheiro da cidade\". Sobretudo porque o dinheiro "
       "é meu.",
       "spr_trophy05"},
      {"DB", "Debugger!", "Debugger!",
       "Bzzt-bzzt! You found a bug and squashed it. In my line of work that is the highest "
       "honour there is. I salute you with all four fingers.",
       "Bzzt-bzzt! Encontraste um bug e esmagaste-o. Na minha profissão não há honra maior. "
       "Saúdo-te com os quatro dedos.",
       "A trophy with a beetle on it. I do not remember squashing a beetle. I hope it was not "
       "a witness.",
       "Um troféu com um escaravelho. Não me lembro de esmagar escaravelho nenhum. Espero "
       "que não fosse uma testemunha.",
       "spr_trophy06"},
      {"DF", "Orlaine's photos!", "As fotos da Orlaine!",
       "Bip... Flash! Flash! You walked the corridor that does not exist and came back with "
       "the pictures. Do not show them to anyone. Not even me. Especially not me.",
       "Bip... Flash! Flash! Percorreste o corredor que não existe e voltaste com as "
       "fotografias. Não as mostres a ninguém. Nem a mim. Sobretudo a mim.",
       "Photos? What photos? All I see when I close my eyes is a very bright light and a "
       "very long corridor.",
       "Fotografias? Quais fotografias? Quando fecho os olhos só vejo uma luz muito forte e "
       "um corredor muito comprido.",
       "spr_trophy07"},
      {"QZ", "Quibbix!", "Quibbix!",
       "Bip-bup-bip! You found the little fellow hiding in the park! Nobody ever finds him. "
       "I have been looking for two versions.",
       "Bip-bup-bip! Encontraste o pequenote escondido no parque! Nunca ninguém o encontra. "
       "Eu andava à procura dele há duas versões.",
       "Quibbix. I keep saying the word and it keeps meaning nothing. It is a lovely trophy, "
       "though.",
       "Quibbix. Repito a palavra e continua a não querer dizer nada. Mas o troféu é bonito.",
       "spr_trophy08"},
      {"TJ", "Jehovah witness!", "Testemunha de Jeová!",
       "Bzzt! Twenty-four doors, twenty-four knocks. The guests of the Velsor will be hiding "
       "behind their curtains for a week. Good morning, have you heard the news?",
       "Bzzt! Vinte e quatro portas, vinte e quatro toques. Os hóspedes do Velsor vão passar "
       "uma semana escondidos atrás das cortinas. Bom dia, já ouviu a palavra?",
       "Apparently I knocked on every door of that hotel. My knuckles agree. My memory does "
       "not.",
       "Pelos vistos bati a todas as portas daquele hotel. Os meus nós dos dedos confirmam. "
       "A minha memória não.",
       "spr_trophy09"},
      {"AF", "Major Fado fan!", "Ah fadista!",
       "Bip... sniff. You listened to the whole fado, start to end, without talking once. I "
       "had to wipe my optical sensor twice.",
       "Bip... snif. Ouviste o fado inteiro, do princípio ao fim, sem abrir a boca. Tive de "
       "limpar o sensor óptico duas vezes.",
       "A trophy for sitting still through a sad song. Finally, a talent of mine that "
       "somebody appreciates.",
       "Um troféu por ficar quieto a ouvir uma canção triste. Finalmente alguém aprecia um "
       "talento meu.",
       "spr_trophy10"},
      {"GF", "Germaphobe!", "Germofóbico!",
       "Bzzzt! Ten showers! Chief, you are the cleanest detective in the whole district. I "
       "cannot shower, I rust. I am a little jealous.",
       "Bzzzt! Dez banhos! Chefe, és o detective mais limpinho do bairro. Eu não posso tomar "
       "banho, enferrujo. Estou com um bocadinho de inveja.",
       "A trophy for showering. Is it not something people just do? Well, thank you, I "
       "suppose.",
       "Um troféu por tomar banho. Não é uma coisa que as pessoas fazem e pronto? Bem, "
       "obrigado, suponho.",
       "spr_trophy11"},
      {"PA", "They are real!", "Patrono das Artes!",
       "Bip-bup! You looked at the little tablet in the alley and listened to the whole "
       "pitch. The artists thank you. The alley cats do not care.",
       "Bip-bup! Olhaste para o tablet do beco e ouviste a conversa toda até ao fim. Os "
       "artistas agradecem. Os gatos do beco não querem saber.",
       "\"Patron of the arts\". I once bought a postcard of a painting. Maybe that counted.",
       "\"Patrono das artes\". Uma vez comprei um postal de um quadro. Se calhar contou.",
       "spr_trophy12"},
      {"ST", "Totally lame!", "Secura Total!",
       "Bip-bip-HA! Fifteen thousand points on stage! My jokes are so good that the audience "
       "forgot to throw tomatoes. Write that down, chief. The robot is funny.",
       "Bip-bip-HÁ! Quinze mil pontos em palco! As minhas piadas são tão boas que o público "
       "até se esqueceu de atirar tomates. Aponta isso, chefe. O robô tem graça.",
       "\"Totally lame\". That must be about the robot's jokes. I would never win anything "
       "like that myself.",
       "\"Secura total\". Isto deve ser sobre as piadas do robô. Eu nunca ganharia uma coisa "
       "destas.",
       "spr_trophy13"},
      {"LV", "Living legend!", "Lêndea Viva!",
       "Bzzt-HA-HA! Thirty punchlines in a row without a single miss! They will build a "
       "statue of me. In tin. Polished. With a little microphone.",
       "Bzzt-HÁ-HÁ! Trinta piadas seguidas sem falhar uma! Vão fazer-me uma estátua. Em "
       "lata. Polida. Com um microfonezinho.",
       "A living legend? I must have been very good at something. I wish somebody had "
       "told me at the time.",
       "Uma lenda viva? Devo ter sido muito bom em alguma coisa. Gostava que alguém me "
       "tivesse dito na altura.",
       "spr_trophy14"},
      {"S3", "Sleepwalker!", "Sonâmbulo!",
       "Bip... yawn. Three in the morning and you are still playing detective. Even my "
       "battery went to bed an hour ago. Go to sleep, chief!",
       "Bip... bocejo. Três da manhã e ainda estás a brincar aos detectives. Até a minha "
       "bateria já se foi deitar há uma hora. Vai dormir, chefe!",
       "I found this on the shelf this morning with my slippers next to it. I do not want to "
       "know what I did last night.",
       "Encontrei isto na prateleira esta manhã, com os chinelos ao lado. Não quero saber o "
       "que fiz ontem à noite.",
       "spr_trophy15"},
  }};
  // The table is a function-local static, set up once and alive until the program ends, so callers
  // may hold on to the reference, and to the character pointers in it, without copying. AchManager
  // still copies the titles and texts into its own strings when it is created.
  return table;
}

}  // namespace velsor
