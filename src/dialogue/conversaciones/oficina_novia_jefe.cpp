// Work: the girlfriend in the corridor, who lets the protagonist into the boss's office; the
// boss, his wallet and his sales report; and Bill and the camera.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

void ConversacionesOficina(TablaDialogos& d) {
    // The girlfriend in the corridor; her first question waits until the locked computer has
    // been tried, and leads on to 25.
    d.Define(24, {
                     .pregunta = Preguntas{Pregunta(148).Bloqueada(), Pregunta(149), Pregunta(150).Salir()},
                     .respuesta = {Lineas(151, 151).Habla(NPC::Novia, {1}).IrA(25),
                                   Lineas(152, 157).Habla(NPC::Novia, {1, 4, 6}),
                                   {}},
                     .avatares = {NPC::Novia},
                     .accionInicial =
                         [](Verbos& v) {
                             v.SetBloqueoPregunta(24, 1,
                                                  !v.GetEstadoEvento(IDs::EVENTO_USADO_PC_BLOQUEADO, false));
                         },
                 });

    // Two ways towards 26: at once, or by way of 27.
    d.Define(25,
             {
                 .pregunta = Preguntas{Pregunta(158).IrA(26), Pregunta(159), Pregunta(160).Salir()},
                 .respuesta = {{Linea::SinTexto()}, Lineas(161, 163).Habla(NPC::Novia, {1, 3}).IrA(27), {}},
                 .avatares = {NPC::Novia},
             });

    // She agrees to open the boss's office for him.
    d.Define(26, {
                     .respuesta = {Lineas(164, 176)
                                       .Habla(NPC::Novia, {1, 3, 4, 5, 8, 12, 13})
                                       .Antes(13,
                                              [](Verbos& v) {
                                                  v.BloqueaObjeto(IDs::PUERTA_FUERA_DESPACHO_JEFE, false,
                                                                  INF_OBJ::ABRIR_CERRAR, false);
                                                  v.SetDialogo(IDs::NOVIA, 28, true);
                                              })},
                     .avatares = {NPC::Novia},
                 });

    // Her doubts; two of the questions lead on to 26.
    d.Define(27, {
                     .pregunta = Preguntas{Pregunta(177).IrA(26), Pregunta(178), Pregunta(179).Salir(),
                                           Pregunta(180).Salir()},
                     .respuesta = {{Linea::SinTexto()},
                                   Lineas(181, 184).Habla(NPC::Novia, {1, 3}).IrA(26),
                                   Lineas(185, 185).Habla(NPC::Novia, {1}),
                                   {}},
                     .avatares = {NPC::Novia},
                 });

    // The girlfriend once the office door is open.
    d.Define(28, {
                     .respuesta = {Respuesta{Linea(NPC::Novia, 186).Salir()}},
                     .avatares = {NPC::Novia},
                 });

    // The boss's talk in his office; it frees the work computer and asks for a rating next time.
    d.Define(29, {
                     .respuesta = {Lineas(187, 204)
                                       .Habla(NPC::Jefe, {1, 2, 4, 5, 7, 9, 11, 13, 14, 16, 17})
                                       .Antes(18,
                                              [](Verbos& v) {
                                                  v.BloqueaObjetoEnBBDD(IDs::PUERTA_FUERA_DESPACHO_JEFE, true,
                                                                        false, INF_OBJ::ABRIR_CERRAR, true);
                                                  v.BloqueaObjetoEnBBDD(IDs::PC_CURRO, true, false,
                                                                        INF_OBJ::USAR, false);
                                                  v.SetEvento(IDs::EVENTO_PREGUNTA_VOTAR, true);
                                              })},
                     .avatares = {NPC::Jefe},
                 });

    // The boss again: his wallet can now be taken.
    d.Define(30, {
                     .respuesta = {Lineas(205, 219)
                                       .Habla(NPC::Jefe, {2, 4, 6, 8, 10, 12, 14})
                                       .Antes(15,
                                              [](Verbos& v) {
                                                  // Two variants of the wallet stand in one place.
                                                  v.BloqueaObjeto(IDs::BILLETERA_JEFE, false);
                                                  v.BloqueaObjeto(IDs::BILLETERA_JEFE_NO_ROBA, true);
                                                  v.SetDialogo(IDs::JEFE, 47, true);
                                              })},
                     .avatares = {NPC::Jefe},
                 });

    // Two words of the boss's that nothing brings up.
    d.Define(34, {
                     .respuesta = {Lineas(253, 256).Habla(NPC::Jefe, {1, 3})},
                     .avatares = {NPC::Jefe},
                 });
    d.Define(35, {
                     .respuesta = {Lineas(257, 257).Habla(NPC::Jefe, {1})},
                     .avatares = {NPC::Jefe},
                 });

    // The girlfriend, once the boss has had his first talk.
    d.Define(45, {
                     .pregunta = Preguntas{Pregunta(309), Pregunta(310).Salir()},
                     .respuesta = {Lineas(311, 311).Habla(NPC::Novia, {1}), {}},
                     .avatares = {NPC::Novia},
                 });

    // The girlfriend hands over the sales report and has nothing more to say.
    Reaccion informeEntregado = [](Verbos& v) {
        v.BloqueaObjeto(IDs::INFORME_VENTAS, false);
        v.CogerObjeto(v.GetObjetoEscenario(IDs::INFORME_VENTAS));
        if (!v.ExisteObjetoInventario(IDs::INFORME_VENTAS)) {
            // His pockets are full (he has just said so): she keeps the report, which has no take
            // of its own, and hands it over when asked again.
            v.BloqueaObjeto(IDs::INFORME_VENTAS, true);
            return;
        }
        v.BloqueaObjeto(IDs::NOVIA, false, INF_OBJ::HABLAR, true);
    };
    d.Define(46, {
                     .pregunta = Preguntas{Pregunta(312), Pregunta(313).Salir(), Pregunta(314).Salir()},
                     .respuesta = {Lineas(315, 315).Habla(NPC::Novia, {1}),
                                   Lineas(316, 320).Habla(NPC::Novia, {1, 2, 4}).Antes(5, informeEntregado),
                                   {}},
                     .avatares = {NPC::Novia},
                 });

    // The boss wants the sales report; the girlfriend is the one to ask. She is in the corridor,
    // so her new conversation goes to her memory.
    d.Define(47, {
                     .pregunta = Preguntas{Pregunta(321), Pregunta(322).Salir(), Pregunta(323).Salir()},
                     .respuesta = {Lineas(324, 326).Habla(NPC::Jefe, {1, 3}),
                                   Lineas(327, 332)
                                       .Habla(NPC::Jefe, {1, 3, 4, 6})
                                       .Antes(6, [](Verbos& v) { v.SetDialogo(IDs::NOVIA, 46, true); }),
                                   {}},
                     .avatares = {NPC::Jefe},
                 });

    // The camera shown to Bill in the corridor.
    d.Define(57, {
                     .respuesta = {Lineas(436, 444).Habla(NPC::Bill, {2, 3, 5, 7, 8, 9})},
                     .avatares = {NPC::Bill},
                 });
}

}  // namespace aventura
