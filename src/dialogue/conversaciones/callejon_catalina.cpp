// The alley: the friend introduces Catalina and the comic that follows opens the city; later
// Catalina and her physics book, which opens the sewer.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesCallejon(TablaDialogos& d) {
    // Comic 2 ends in the main street; before that scene is built its end has moved the story on.
    Reaccion comicCalle = [](Verbos& v) {
        v.LanzaComic(
            2, OpcionesMusica{.reproduceMusica = "comic_musica", .stopMusica = "fondo3", .loop = -1}, [&v] {
                v.BloqueaObjetoEnBBDD(IDs::COLEGA_CALLEJON, true, true);
                v.BloqueaObjetoEnBBDD(IDs::COLEGA_SENTADO, true, false);
                v.SetDialogo(IDs::CATALINA, 22, true);
                v.BloqueaObjetoEnBBDD(IDs::METRO, true, false, INF_OBJ::ABRIR_CERRAR, false);
                v.BloqueaObjetoEnBBDD(IDs::CONT_ENTRADA_BAR, true, false, INF_OBJ::ABRIR_CERRAR, false);
                v.SetNodosEscenarioPosPJ("Callejon", NodoXY{.x = 1, .y = 1}, std::nullopt, true);
                v.SetNodosEscenarioPosPJ("EntradaBar", NodoXY{.x = 2, .y = 2}, std::nullopt, false);
                v.SetNodosEscenarioPosPJ("CalleGeneral", NodoXY{.x = 2, .y = 3}, std::nullopt, false);
                v.SetNodosEscenarioPosPJ("Bar", NodoXY{.x = 11, .y = 3}, std::nullopt, false);
                v.SetNodosEscenarioPosPJ("Cocina", NodoXY{.x = 5, .y = 1}, std::nullopt, false);
                v.SetDialogoContacto(IDs::COLEGA, 200);
                v.BloqueaObjetoEnBBDD(IDs::PUERTA_PRINCIPAL_COCINA, true, false, INF_OBJ::ABRIR_CERRAR,
                                      false);
            });
    };
    // The friend and Catalina in the alley; it ends in comic 2.
    d.Define(20, {
                     .respuesta = {Lineas(125, 142)
                                       .Habla(NPC::Colega, {2, 5, 6, 9, 11, 17})
                                       .Habla(NPC::Catalina, {3, 4, 7, 13, 16})
                                       .SinTouch(18)
                                       .Despues(18, comicCalle)},
                     .avatares = {NPC::Colega, NPC::Catalina},
                 });

    // A thought of the protagonist's that nothing brings up.
    d.Define(21, {
                     .respuesta = {Lineas(143, 143)},
                 });

    // Catalina after the comic.
    d.Define(22, {
                     .respuesta = {Lineas(144, 146).Habla(NPC::Catalina, {2})},
                     .avatares = {NPC::Catalina},
                 });

    // Catalina once the detective has sent the protagonist to her: the boss's books come into it.
    d.Define(32, {
                     .respuesta = {Lineas(232, 251)
                                       .Habla(NPC::Catalina, {2, 4, 6, 8, 10, 12, 13, 15, 17, 18, 20})
                                       .Antes(20,
                                              [](Verbos& v) {
                                                  v.BloqueaObjetoEnBBDD(IDs::LIBROS_ESTANTE_JEFE, true, false,
                                                                        INF_OBJ::MIRAR, false);
                                                  v.SetDialogo(IDs::CATALINA, 42, true);
                                              })},
                     .avatares = {NPC::Catalina},
                 });

    // The alley's exit while the friend blocks it.
    d.Define(33, {
                     .respuesta = {Lineas(252, 252).Habla(NPC::Colega, {1})},
                     .avatares = {NPC::Colega},
                 });

    // The physics book for Catalina: she opens the way into the sewer and is done talking.
    Reaccion libroEntregado = [](Verbos& v) {
        v.BloqueaObjeto(IDs::CATALINA, false, INF_OBJ::HABLAR, true);
        v.BloqueaObjetoEnBBDD(IDs::ENTRADA_ALCANTARILLA, true, false);
        v.EliminaObjetoInv(IDs::LIBRO_FISICA);
        v.SetPistaDesbloqueada(28);
    };
    d.Define(36, {
                     .respuesta = {Lineas(258, 264).Habla(NPC::Catalina, {2, 4, 6}).Antes(7, libroEntregado)},
                     .avatares = {NPC::Catalina},
                 });

    // Catalina asks for the book: with it in hand the talk goes on in 36, without it in 43.
    Reaccion tieneLibro = [](Verbos& v) { return v.ExisteObjetoInventario(IDs::LIBRO_FISICA) ? 36 : 43; };
    d.Define(42, {
                     .respuesta = {Lineas(299, 299).Habla(NPC::Catalina, {1}).Despues(1, tieneLibro)},
                     .avatares = {NPC::Catalina},
                 });

    // The protagonist notes that he has not got the book yet.
    d.Define(43, {
                     .respuesta = {Lineas(300, 300)},
                 });
}

}  // namespace aventura
