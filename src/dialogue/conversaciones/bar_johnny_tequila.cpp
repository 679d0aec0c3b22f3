// The bar: Johnny the tobacco seller, his laughs, the criminals' phone, the tequila and, once
// the hide-out has been left, the way to the black market.
#include <string>

#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// Johnny stops his usual moves for a sequence of his own.
Reaccion JohnnyHace(const char* secuencia) {
    return [secuencia](Verbos& v) {
        v.PausaAnim(IDs::VENDETABACO);
        v.LanzaAnimacion(IDs::VENDETABACO, secuencia);
    };
}

// ... and goes back to them.
void JohnnySigue(Verbos& v) {
    v.ResumeAnimacion(IDs::VENDETABACO);
}

}  // namespace

void ConversacionesJohnnyTequila(TablaDialogos& d) {
    // Johnny's questions, with his opening line each time the list is shown; the tequila and the
    // hide-out questions wait for those events.
    d.Define(
        52, {
                .pregunta = Preguntas{Pregunta(376), Pregunta(377), Pregunta(378).Bloqueada(),
                                      Pregunta(379).Salir().Bloqueada(), Pregunta(380).Salir()},
                .respuesta = {Lineas(381, 386)
                                  .Habla(NPC::Johnny, {1, 2, 4, 6})
                                  .Antes(1, JohnnyHace("riendose"))
                                  .Antes(2, JohnnySigue)
                                  .Antes(4, JohnnyHace("negando"))
                                  .Antes(6, JohnnySigue),
                              Lineas(387, 388).Habla(NPC::Johnny, {1, 2}).IrA(59),
                              Lineas(389, 392).Habla(NPC::Johnny, {1, 2}).IrA(53),
                              Lineas(393, 409)
                                  .Habla(NPC::Johnny, {1, 3, 6, 8, 11, 13, 14, 15, 16, 17})
                                  .Antes(17,
                                         [](Verbos& v) {
                                             v.SetDialogo(IDs::VENDETABACO, 69, true);
                                             v.SetEvento(IDs::EVENTO_MERCADO_NEGRO, true);
                                         }),
                              {}},
                .avatares = {NPC::Johnny},
                .inicial = Inicial{.t = 1401, .npc = NPC::Johnny},
                .accionInicial =
                    [](Verbos& v) {
                        v.SetBloqueoPregunta(52, 3, !v.GetEstadoEvento(IDs::EVENTO_TEQUILA_REGALADO, false));
                        v.SetBloqueoPregunta(52, 4, !v.GetEstadoEvento(IDs::EVENTO_SALIDA_GUARIDA, false));
                    },
            });

    // The criminals' phone, and the tequila back. Both questions stay in the list; asking the
    // first again must not list the criminals twice in the phone.
    Reaccion contactoCriminales = [](Verbos& v) {
        if (v.ExisteContactoMovil(IDs::MVL_CRIMINALES)) return;
        v.CreaContactoMovil(v.GetTextoIdm(565).value_or(std::string{}), IDs::MVL_CRIMINALES, 147);
    };
    Reaccion tequilaDevuelto = [](Verbos& v) {
        v.SetEvento(IDs::EVENTO_TEQUILA_REGALADO, false);
        v.BloqueaObjeto(IDs::TEQUILA, false);
    };
    d.Define(
        53,
        {
            .pregunta = Preguntas{Pregunta(410), Pregunta(411), Pregunta(412).Salir()},
            .respuesta = {Lineas(413, 419).Habla(NPC::Johnny, {1, 2, 4, 5, 6}).Antes(7, contactoCriminales),
                          Lineas(420, 426).Habla(NPC::Johnny, {1, 2, 4, 5, 6}).Despues(7, tequilaDevuelto),
                          {}},
            .avatares = {NPC::Johnny},
        });

    // Johnny laughs at the protagonist's plan; the second question leads on to 60. He keeps
    // laughing until the conversation ends.
    d.Define(59,
             {
                 .pregunta = Preguntas{Pregunta(448), Pregunta(449), Pregunta(450).Salir()},
                 .respuesta =
                     {Lineas(451, 458).Habla(NPC::Johnny, {1, 3, 5, 7, 8}).Antes(8, JohnnyHace("riendose")),
                      Lineas(459, 461).Habla(NPC::Johnny, {1, 2, 3}).IrA(60),
                      {}},
                 .avatares = {NPC::Johnny},
             });

    // The end of that subject.
    d.Define(60, {
                     .pregunta = Preguntas{Pregunta(462).Salir(), Pregunta(463).Salir()},
                     .respuesta = {Lineas(464, 465).Habla(NPC::Johnny, {1, 2}), {}},
                     .avatares = {NPC::Johnny},
                 });
}

}  // namespace aventura
