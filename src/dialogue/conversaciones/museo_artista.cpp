// The museum: the artist, who pays the protagonist attention only once the radio plays.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The artist stops his idle loop and gets down to work; a later line, or the end of the talk,
// lets him loop again.
void ArtistaTrabaja(Verbos& v) {
    v.PausaAnim(IDs::ARTISTA);
    v.LanzaAnimacion(IDs::ARTISTA, "cagando");
}

void ArtistaDescansa(Verbos& v) {
    v.ResumeAnimacion(IDs::ARTISTA);
}

}  // namespace

void ConversacionesMuseoArtista(TablaDialogos& d) {
    // The artist, before the radio: he sends the protagonist away.
    d.Define(115, {
                      .respuesta = {Lineas(810, 812).Habla(NPC::Artista, {2, 3})},
                      .avatares = {NPC::Artista},
                  });

    // The radio on: the artist comes over, and from now on he has questions (117).
    d.Define(116, {
                      .respuesta = {Lineas(813, 815)
                                        .Habla(NPC::Artista, {1, 2, 3})
                                        .Antes(3, [](Verbos& v) { v.SetDialogo(IDs::ARTISTA, 117, true); })},
                      .avatares = {NPC::Artista},
                  });

    // The artist's questions; the first shows him at work and leads on to 118.
    d.Define(117, {
                      .pregunta = Preguntas{Pregunta(816), Pregunta(817), Pregunta(818).Salir()},
                      .respuesta = {Lineas(819, 827)
                                        .Habla(NPC::Artista, {1, 2, 3, 4, 5, 7, 8})
                                        .Antes(4, ArtistaTrabaja)
                                        .Antes(6, ArtistaDescansa)
                                        .IrA(118),
                                    Lineas(828, 828).Habla(NPC::Artista, {1}),
                                    {}},
                      .avatares = {NPC::Artista},
                      .inicial = Inicial{.t = 1405, .npc = NPC::Artista},
                  });

    // More of the artist; the second question, not open while the protagonist carries one of his
    // works, makes them acquainted and leads on to 119.
    d.Define(
        118,
        {
            .pregunta = Preguntas{Pregunta(829), Pregunta(830), Pregunta(831).Salir()},
            .respuesta = {Lineas(832, 832).Habla(NPC::Artista, {1}),
                          Lineas(833, 837)
                              .Habla(NPC::Artista, {1, 2, 3, 4, 5})
                              .Antes(3, ArtistaTrabaja)
                              .Antes(4, ArtistaDescansa)
                              .Antes(5, [](Verbos& v) { v.SetEvento(IDs::EVENTO_CONOCIDO_ARTISTA, true); })
                              .IrA(119),
                          Lineas(838, 839).Habla(NPC::Artista, {1, 2}).Antes(2, ArtistaTrabaja)},
            .avatares = {NPC::Artista},
            .accionInicial =
                [](Verbos& v) { v.SetBloqueoPregunta(118, 2, v.ExisteObjetoInventario(IDs::MOJON)); },
        });

    // The artist as an acquaintance.
    d.Define(119, {
                      .pregunta = Preguntas{Pregunta(840).Salir(), Pregunta(841).Salir()},
                      .respuesta = {Lineas(842, 842).Habla(NPC::Artista, {1}),
                                    Lineas(843, 844).Habla(NPC::Artista, {1})},
                      .avatares = {NPC::Artista},
                  });
}

}  // namespace aventura
