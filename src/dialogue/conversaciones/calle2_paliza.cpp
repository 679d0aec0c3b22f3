// The second street after the bank job: Warrio stops the protagonist, the gang gives him a
// beating, and he comes round at the bar's door.
#include <optional>
#include <string_view>

#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {

namespace {

// Paces of the scene: the walk to Warrio before he talks, the beating, the walk away from it,
// the remark and the change of scene.
constexpr double kHastaWarrioMs = 2500;
constexpr double kHastaPalizaMs = 1000;
constexpr double kPalizaMs = 5000;
constexpr double kHastaComentarioMs = 1500;
constexpr double kHastaEntradaBarMs = 3000;

// A scripted tap on an object's centre, which walks the player there even with touch off.
// Without the object the scene cannot go on: the line is logged, the player is shown and touch
// comes back, so that the game is not left frozen.
bool CaminaA(Verbos& v, IDs id, std::string_view error) {
    ObjetoPtr o = v.GetObjetoEscenario(id);
    if (!o) {
        if (v.enlaces().log) v.enlaces().log->Linea(error);
        v.PJSetVisible(true);
        v.HabilitaTouchJuego(true);
        v.HabilitaTouchInventario(true);
        return false;
    }
    v.Tocar(ToqueSimulado{.x = o->x(), .y = o->y(), .phase = plat::Phase::Ended}, true);
    return true;
}

// The gang closes in, with the player hidden in the scuffle; he staggers out of it, remarks on
// it and wakes at the bar's door. The street's welcome is not given again.
void Paliza(Verbos& v) {
    v.Espera(kHastaPalizaMs, [&v] {
        v.PJSetVisible(false);
        v.BloqueaObjeto(IDs::NINTENBOB_PALIZA, true);
        v.BloqueaObjeto(IDs::WARRIO_PALIZA, true);
        v.BloqueaNPC(IDs::WARRIO_PALIZA, true);
        v.BloqueaNPC(IDs::NINTENBOB_PALIZA, true);
        v.BloqueaNPC(IDs::PALIZA, false);
        if (!CaminaA(v, IDs::NINTENBOB_PALIZA, "ERROR: error al mover a Max manualmente a Nintenbob")) return;
        v.Espera(kPalizaMs, [&v] {
            v.PJSetVisible(true);
            if (!CaminaA(v, IDs::ALEJADO_PALIZA, "ERROR: error al mover a Max fuera de la paliza")) return;
            v.Espera(kHastaComentarioMs, [&v] {
                v.MuestraTextoPJ(v.GetTextoIdm(510));
                v.Espera(kHastaEntradaBarMs, [&v] {
                    v.SetNodosEscenarioPosPJ("Calle2", NodoXY{.x = 3, .y = 5}, std::nullopt, false);
                    v.BorraCombCargaEscenario();
                    v.PreCambiarNivel("EntradaBar");
                });
            });
        });
    });
}

}  // namespace

void ConversacionesCalle2Paliza(TablaDialogos& d) {
    // Warrio and his threats, after which the beating begins.
    d.Define(184,
             {
                 .respuesta =
                     {Lineas(1256, 1263).Habla(NPC::Warrio, {2, 3, 5, 7, 8}).SinTouch(8).Despues(8, Paliza)},
                 .avatares = {NPC::Warrio},
             });

    // Warrio calls out as the protagonist enters the street; the protagonist is walked over to
    // him and Warrio has his say (184).
    d.Define(185, {
                      .respuesta = {Lineas(1264, 1264)
                                        .Habla(NPC::Warrio, {1})
                                        .SinTouch(1)
                                        .Despues(1,
                                                 [](Verbos& v) {
                                                     v.HabilitaTouchJuego(false);
                                                     v.HabilitaTouchInventario(false);
                                                     ObjetoPtr warrio =
                                                         v.GetObjetoEscenario(IDs::WARRIO_PALIZA);
                                                     if (!warrio) {
                                                         // Nobody to walk to: give control back.
                                                         v.HabilitaTouchJuego(true);
                                                         v.HabilitaTouchInventario(true);
                                                         return;
                                                     }
                                                     v.HabilitaTouchSecuencia(true);
                                                     v.Tocar(ToqueSimulado{.x = warrio->x(),
                                                                           .y = warrio->y(),
                                                                           .phase = plat::Phase::Ended},
                                                             true);
                                                     v.Espera(kHastaWarrioMs, [&v] {
                                                         v.ComienzaConversacion(184, IDs::WARRIO_PALIZA);
                                                     });
                                                 })},
                      .avatares = {NPC::Warrio},
                  });
}

}  // namespace aventura
