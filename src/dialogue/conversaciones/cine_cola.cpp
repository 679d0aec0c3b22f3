// The cinema queue: the turd and the talk that clear it, first its front, then the last man,
// who leaves the way to the corridor open.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// The last man of the queue goes and the corridor door is free.
void SeVaElUltimo(Verbos& v) {
    v.SetObjetoResuelto(IDs::COLA3, true);
    v.BloqueaObjeto(IDs::COLA3, true);
    v.BloqueaObjeto(IDs::PUERTA_PASILLO_CINE, false);
}

// The front of the queue goes: the whole-queue hot spot gives way to the last man alone.
void SeVaElPrincipio(Verbos& v) {
    v.BloqueaObjeto(IDs::COLA_CINE, true);
    for (IDs id : {IDs::COLA1, IDs::COLA2, IDs::COLA3}) v.SetObjetoResuelto(id, true);
    v.BloqueaObjeto(IDs::COLA1, true);
    v.BloqueaObjeto(IDs::COLA2, true);
}

// Whether the queue's talk is closed. A queue without one counts as closed.
bool HablarColaBloqueado(Verbos& v) {
    ObjetoPtr cola = v.GetObjetoEscenario(IDs::COLA_CINE);
    if (!cola) return true;
    const InfoAccion* hablar = cola->Entrada(INF_OBJ::HABLAR);
    return !hablar || hablar->bloqueado;
}

}  // namespace

void ConversacionesCineCola(TablaDialogos& d) {
    // The turd under the queue's noses: behind a title card, the front of the queue leaves (the
    // last man keeps the queue's talk as it was), or, when only he is left, he goes too.
    d.Define(172,
             {
                 .respuesta = {Lineas(1193, 1199)
                                   .Habla(NPC::Cola1_cine, {3, 4, 7})
                                   .SinTouch(7)
                                   .Despues(7,
                                            [](Verbos& v) {
                                                v.CreaFundidoIngame(
                                                    [&v] {
                                                        if (!v.IsObjetoEscenarioBloqueado(IDs::COLA_CINE)) {
                                                            const bool hablar = HablarColaBloqueado(v);
                                                            SeVaElPrincipio(v);
                                                            v.BloqueaObjeto(IDs::COLA3, false,
                                                                            INF_OBJ::HABLAR, hablar);
                                                        } else {
                                                            SeVaElUltimo(v);
                                                        }
                                                        v.SetEvento(IDs::EVENTO_MOJON_USADO, true);
                                                    },
                                                    v.GetTextoIdm(564));
                                            })},
                 .avatares = {NPC::Cola1_cine},
             });

    // The turd again, once the queue has seen it: it no longer works.
    d.Define(173, {
                      .respuesta = {Lineas(1200, 1202).Habla(NPC::Cola1_cine, {2, 3})},
                      .avatares = {NPC::Cola1_cine},
                  });

    // The end of the film on the monitors: the queue gives up, the front first and then the last
    // man, behind a plain fade.
    d.Define(175, {
                      .respuesta = {Lineas(1209, 1213)
                                        .Habla(NPC::Cola1_cine, {2, 3, 4, 5})
                                        .SinTouch(5)
                                        .Despues(5,
                                                 [](Verbos& v) {
                                                     v.CreaFundidoIngame([&v] {
                                                         if (v.IsObjetoEscenarioBloqueado(IDs::COLA_CINE)) {
                                                             SeVaElUltimo(v);
                                                         } else {
                                                             SeVaElPrincipio(v);
                                                             v.BloqueaObjeto(IDs::COLA3, false);
                                                         }
                                                     });
                                                 })},
                      .avatares = {NPC::Cola1_cine},
                  });
}

}  // namespace aventura
