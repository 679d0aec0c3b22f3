// The port: the pirate, whose boat takes the protagonist to the rich part of town in exchange
// for the new CD.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// What the protagonist leaves behind when he sails off: none of it comes along to the beach.
constexpr IDs kSeQuedanEnElPuerto[] = {
    IDs::TIJERAS,       IDs::ROTULADOR,     IDs::NUEVO_CD,          IDs::GUANTES_GOMA,
    IDs::BRAZO_ROBOT,   IDs::PEGAMENTO,     IDs::OLLA_CON_AGUJEROS, IDs::VASO_CON_AGUA,
    IDs::VASO_PLASTICO, IDs::VASO_CON_CAFE, IDs::VASO_CON_TE,       IDs::CANYA_PESCAR,
};

// The script that the beach runs at its build: the guard's welcome.
constexpr int kLlegadaPlaya = 71;

}  // namespace

void ConversacionesPuertoPirata(TablaDialogos& d) {
    // The pirate's questions.
    d.Define(96, {
                     .pregunta = Preguntas{Pregunta(677), Pregunta(678).Salir()},
                     .respuesta = {Lineas(679, 685).Habla(NPC::Pirata, {1, 3, 4, 6, 7}), {}},
                     .avatares = {NPC::Pirata},
                 });

    // The pirate takes the CD and sails: the comic of the crossing ends on the beach, with the
    // port's items left behind and the beach's welcome pending for its build.
    d.Define(97, {
                     .respuesta = {Lineas(686, 688)
                                       .Habla(NPC::Pirata, {1, 2, 3})
                                       .SinTouch(3)
                                       .Despues(3,
                                                [](Verbos& v) {
                                                    v.LanzaComic(
                                                        5,
                                                        OpcionesMusica{.reproduceMusica = "comic_musica",
                                                                       .stopMusica = "puerto",
                                                                       .loop = -1},
                                                        [&v] {
                                                            for (IDs id : kSeQuedanEnElPuerto)
                                                                v.EliminaObjetoInv(id);
                                                            v.SetCombCargaEscenario(kLlegadaPlaya);
                                                        });
                                                })},
                     .avatares = {NPC::Pirata},
                 });
}

}  // namespace aventura
