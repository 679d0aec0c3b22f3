// The museum: the artist and the cocktails dropped on him, one of which makes him produce the
// work of art that the protagonist takes away.
#include <optional>

#include "core/verbos.h"
#include "dialogue/conversaciones/imagen_inventario.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The artist drops his idle loop and gets down to his "work".
void ArtistaTrabaja(Verbos& v) {
    v.PausaAnim(IDs::ARTISTA);
    v.LanzaAnimacion(IDs::ARTISTA, "cagando");
}

void ArtistaApreta(Verbos& v) {
    v.LanzaAnimacion(IDs::ARTISTA, "cagando");
}

void ArtistaDescansa(Verbos& v) {
    v.ResumeAnimacion(IDs::ARTISTA);
}

// The cocktail the artist drinks is the first one held in this order, whichever was dropped on
// him; each has its own effect on him.
std::optional<int> ArtistaBebe(Verbos& v) {
    struct Efecto {
        IDs coctel;
        int sigue;
    };
    constexpr Efecto kEfectos[] = {{IDs::COCTEL_NORMAL, 126},
                                   {IDs::COCTEL_EXPLOSIVO, 124},
                                   {IDs::COCTEL_CARGADO, 136},
                                   {IDs::COCTEL_MORTAL, 125},
                                   {IDs::COCTEL_CASI_MORTAL, 124}};
    for (const Efecto& e : kEfectos) {
        if (!v.ExisteObjetoInventario(e.coctel)) continue;
        v.EliminaObjetoInv(e.coctel);
        return e.sigue;
    }
    return std::nullopt;
}

}  // namespace

void ConversacionesArtistaCocteles(TablaDialogos& d) {
    // The protagonist offers the artist a drink; what he drinks decides what follows.
    d.Define(123, {
                      .respuesta = {Lineas(869, 869).Despues(1, ArtistaBebe)},
                      .avatares = {},
                  });

    // A strong cocktail: the artist tries, and fails, to make something.
    d.Define(124, {
                      .respuesta = {Lineas(870, 875)
                                        .Habla(NPC::Artista, {1, 2, 3, 4, 5})
                                        .Antes(2, ArtistaTrabaja)
                                        .Antes(4, ArtistaDescansa)},
                      .avatares = {NPC::Artista},
                  });

    // The deadly cocktail does it: the artist produces his work, and the protagonist takes it.
    d.Define(125, {
                      .respuesta = {Lineas(876, 888)
                                        .Habla(NPC::Artista, {1, 2, 3, 4, 6, 7, 9, 10, 11, 13})
                                        .Antes(2, ArtistaTrabaja)
                                        .Antes(4, ArtistaApreta)
                                        .Antes(6, ArtistaApreta)
                                        .Antes(7, ArtistaDescansa)
                                        .Antes(13,
                                               [](Verbos& v) {
                                                   v.CreaObjetoInventario(IDs::MOJON,
                                                                          ImagenInventario("mojon_inv.png"),
                                                                          449, {}, {}, 450);
                                               })},
                      .avatares = {NPC::Artista},
                  });

    // A plain cocktail, or the house one: the artist only enjoys it.
    d.Define(126, {
                      .respuesta = {Lineas(889, 891).Habla(NPC::Artista, {1, 2, 3})},
                      .avatares = {NPC::Artista},
                  });

    // The loaded cocktail: not enough for the artist.
    d.Define(136, {
                      .respuesta = {Lineas(957, 958).Habla(NPC::Artista, {1, 2})},
                      .avatares = {NPC::Artista},
                  });
}

}  // namespace aventura
