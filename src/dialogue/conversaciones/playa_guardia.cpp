// The beach at the gate of the rich zone: the guard who shoots the executive in front of the
// newcomer, looks away for a moment when asked, and lets through a holder of the VIP card.
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// Scripted pacing of the arrival (ms).
constexpr double kHastaElDisparo = 750;
constexpr double kDuracionDisparo = 2000;
constexpr double kHastaSegundaCharla = 1000;
constexpr double kHastaTerceraCharla = 2500;
// How long the guard keeps looking the other way.
constexpr double kGuardiaDistraido = 5000;

// The body can be searched while it lies there and its card has not been taken.
bool CuerpoSinRegistrar(Verbos& v) {
    return !v.IsObjetoEscenarioBloqueado(IDs::EJECUTIVO_ACRIBILLADO) &&
           !v.ExisteObjetoInventario(IDs::TARJETA_CIUDADANO_VIP);
}

}  // namespace

void ConversacionesPlayaGuardia(TablaDialogos& d) {
    // The guard at the gate. Asking him the first question turns him away long enough to search
    // the body; then he turns back and the body is out of reach again.
    d.Define(99, {
                     .pregunta = Preguntas{Pregunta(701).Salir(), Pregunta(702).Salir()},
                     .respuesta = {Lineas(703, 703)
                                       .Habla(NPC::Guardia_zonarica, {1})
                                       .Antes(1,
                                              [](Verbos& v) {
                                                  if (CuerpoSinRegistrar(v))
                                                      v.BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, false,
                                                                      INF_OBJ::COGER, false);
                                                  v.GiraNPC(IDs::GUARDIA_ZONA_RICA);
                                                  v.Espera(kGuardiaDistraido, [&v] {
                                                      if (CuerpoSinRegistrar(v))
                                                          v.BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, false,
                                                                          INF_OBJ::COGER, true);
                                                      v.GiraNPC(IDs::GUARDIA_ZONA_RICA);
                                                  });
                                              }),
                                   {}},
                     .avatares = {NPC::Guardia_zonarica},
                     .inicial = Inicial{.t = 1404, .npc = NPC::Guardia_zonarica},
                 });

    // Arrival on the beach: the executive argues with the guard, who shoots him; then the guard
    // has a word with the newcomer (101).
    d.Define(100,
             {
                 .respuesta = {Lineas(704, 708)
                                   .Habla(NPC::Ejecutivo, {4})
                                   .Habla(NPC::Guardia_zonarica, {1, 2, 3, 5})
                                   .SinTouch(5)
                                   .Despues(5,
                                            [](Verbos& v) {
                                                v.Espera(kHastaElDisparo, [&v] {
                                                    v.PausaAnim(IDs::GUARDIA_ZONA_RICA);
                                                    v.LanzaAnimacion(IDs::GUARDIA_ZONA_RICA, "disparando");
                                                    v.LanzaAnimacion(IDs::EJECUTIVO, "acribillado");
                                                    v.Espera(kDuracionDisparo, [&v] {
                                                        v.ResumeAnimacion(IDs::GUARDIA_ZONA_RICA);
                                                        v.BloqueaObjeto(IDs::EJECUTIVO, true);
                                                        v.BloqueaNPC(IDs::EJECUTIVO, true);
                                                        v.BloqueaObjeto(IDs::EJECUTIVO_ACRIBILLADO, false);
                                                        v.BloqueaNPC(IDs::EJECUTIVO_ACRIBILLADO, false);
                                                        v.Espera(kHastaSegundaCharla, [&v] {
                                                            v.ComienzaConversacion(101,
                                                                                   IDs::GUARDIA_ZONA_RICA);
                                                        });
                                                    });
                                                });
                                            })},
                 .avatares = {NPC::Ejecutivo, NPC::Guardia_zonarica},
             });

    // The guard warns the newcomer; the protagonist is walked over to the body, and the guard
    // opens his questions (99).
    d.Define(
        101,
        {
            .respuesta = {Lineas(709, 711)
                              .Habla(NPC::Guardia_zonarica, {1, 3})
                              .SinTouch(3)
                              .Despues(
                                  3,
                                  [](Verbos& v) {
                                      if (auto cuerpo = v.GetObjetoEscenario(IDs::EJECUTIVO_ACRIBILLADO)) {
                                          v.HabilitaTouchSecuencia(true);
                                          v.Tocar(ToqueSimulado{.x = cuerpo->x(),
                                                                .y = cuerpo->y(),
                                                                .phase = plat::Phase::Ended},
                                                  true, false);
                                      } else if (v.enlaces().log) {
                                          v.enlaces().log->Linea(
                                              "ERROR: plantilladialogos - error al mover a Max manualmente");
                                      }
                                      v.Espera(kHastaTerceraCharla, [&v] {
                                          v.BorraCombCargaEscenario();
                                          v.ComienzaConversacion(99, IDs::GUARDIA_ZONA_RICA);
                                      });
                                  })},
            .avatares = {NPC::Guardia_zonarica},
        });

    // The VIP card shown to the guard: he lets the protagonist through for good.
    d.Define(102, {
                      .respuesta = {Lineas(712, 716)
                                        .Habla(NPC::Guardia_zonarica, {2, 4, 5})
                                        .Despues(5,
                                                 [](Verbos& v) {
                                                     v.SetEvento(IDs::EVENTO_TARJETA_GUARDIA, true);
                                                     v.BloqueaObjeto(IDs::GUARDIA_ZONA_RICA, false,
                                                                     INF_OBJ::MIRAR, false);
                                                     v.BloqueaObjeto(IDs::GUARDIA_ZONA_RICA, false,
                                                                     INF_OBJ::HABLAR, true);
                                                     v.DesbloqueaNodosNivel();
                                                 })},
                      .avatares = {NPC::Guardia_zonarica},
                  });
}

}  // namespace aventura
