// Verbs of the player and of the touch switches that gate every tap.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/motor.h"
#include "core/objeto_escenario.h"
#include "core/personaje.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosPersonaje {
  public:
    // Into the inventory, and blocked (so hidden when solved) only when that worked.
    void CogerObjeto(const ObjetoPtr& objeto);
    void AnimCoger(const ObjetoPtr& objeto);
    void PJSetVisible(bool visible);
    // Nothing while no scene has put the player up, so windows may call it over the main menu.
    void PausaAnimPJ(bool pausar);
    // An object that stops being the current one forgets an item dropped on it, so that the
    // dropped item's script never fires on a later plain use.
    void SetObjetoActual(ObjetoPtr objeto);
    void FuerzaPararPJ(std::optional<Orientacion> idAnimacion = std::nullopt);
    bool IsPjParado() const;
    // True while the player carries out an action on an object, from his turn toward it until
    // just after its outcome.
    bool IsAccionEnMarcha() const;
    void EncaraPersonaje(const ObjetoPtr& objeto);
    std::optional<Orientacion> GetDireccionProta(const ObjetoPtr& objeto);
    std::optional<Orientacion> GetDirContraria(std::optional<Orientacion> direccion) const;
    AnclaPJ GetAnimActualPJ() const;
    std::shared_ptr<plat::Group> GetInstanciaProta() const;
    void MuestraTextoPJ(const std::optional<std::string>& texto, bool forzarAvatar = false);

    bool Tocar(const ToqueSimulado& toque, bool forzado = false, bool haciaObjeto = false);
    void SetAccionPendiente();
    void HabilitaTouchJuego(bool habilitar);
    void HabilitaTouchSecuencia(bool habilitar);
    bool IsTouchJuegoHabilitado() const;
    void HabilitaTouchInventario(bool habilitar);
    void SetHackPoli(bool activar);

  protected:
    explicit VerbosPersonaje(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura
