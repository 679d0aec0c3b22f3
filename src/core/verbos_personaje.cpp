/*
 * Passes each verb on to the player, the engine or a service, all reached through the shared links
 * in e_, the one member the class has. The service pointers are tested before use, so a step that
 * needs a missing service is skipped. The player and engine pointers are used untested and have to
 * be set before the verbs that need them run.
 */
#include "core/verbos_personaje.h"

#include "core/registro.h"

namespace aventura {

void VerbosPersonaje::CogerObjeto(const ObjetoPtr& objeto) {
    auto* inv = e_.servicios.inventario;
    if (!objeto || !inv) return;
    // An object without an ID can still enter the inventory; the blocking is skipped because there
    // is no key to block it by.
    if (inv->AddObjeto(*objeto, false) && objeto->ID && e_.servicios.objetos)
        e_.servicios.objetos->BloqueaObjeto(*objeto->ID, true, std::nullopt, std::nullopt);
}

void VerbosPersonaje::AnimCoger(const ObjetoPtr& objeto) {
    e_.personaje->AnimCoger(objeto.get());
}

void VerbosPersonaje::PJSetVisible(bool visible) {
    e_.personaje->SetVisible(visible);
}

void VerbosPersonaje::PausaAnimPJ(bool pausar) {
    if (e_.motor->HayPersonaje()) e_.personaje->PausaAnim(pausar);
}

void VerbosPersonaje::SetObjetoActual(ObjetoPtr objeto) {
    const ObjetoPtr& antes = e_.personaje->getObjetoActual();
    // This has to come before the setter, which replaces the current object. Choosing the same
    // object again keeps its combPendiente, while a null argument clears the old object's.
    if (antes && antes != objeto) antes->combPendiente.reset();
    e_.personaje->setObjetoActual(std::move(objeto));
}

void VerbosPersonaje::FuerzaPararPJ(std::optional<Orientacion> idAnimacion) {
    std::optional<AnimPJ> anim;
    // The number is carried over unchanged, so the two enums must agree on their direction values;
    // reordering either one still compiles.
    if (idAnimacion) anim = static_cast<AnimPJ>(static_cast<int>(*idAnimacion));
    e_.personaje->FuerzaPararPJ(anim);
}

bool VerbosPersonaje::IsPjParado() const {
    return e_.personaje->IsPjParado();
}

bool VerbosPersonaje::IsAccionEnMarcha() const {
    return e_.personaje->IsAnimEnMarcha();
}

void VerbosPersonaje::EncaraPersonaje(const ObjetoPtr& objeto) {
    e_.personaje->EncaraPersonaje(objeto.get());
}

std::optional<Orientacion> VerbosPersonaje::GetDireccionProta(const ObjetoPtr& objeto) {
    return e_.personaje->GetDireccionProta(objeto.get());
}

std::optional<Orientacion> VerbosPersonaje::GetDirContraria(std::optional<Orientacion> direccion) const {
    // The qualifier picks the free function; without it the member would call itself endlessly.
    return aventura::GetDirContraria(direccion);
}

AnclaPJ VerbosPersonaje::GetAnimActualPJ() const {
    return e_.personaje->getInfoAnimActual();
}

std::shared_ptr<plat::Group> VerbosPersonaje::GetInstanciaProta() const {
    return e_.personaje->GetInstanciaProta();
}

void VerbosPersonaje::MuestraTextoPJ(const std::optional<std::string>& texto, bool forzarAvatar) {
    if (!e_.servicios.dialogos) return;
    const AnclaPJ a = e_.personaje->getInfoAnimActual();
    e_.servicios.dialogos->CreaBocadillo(texto, a.x, a.y, a.contentWidth, a.contentHeight, false,
                                         forzarAvatar);
}

bool VerbosPersonaje::Tocar(const ToqueSimulado& toque, bool forzado, bool haciaObjeto) {
    return e_.motor->Tocar(toque, forzado, haciaObjeto);
}

void VerbosPersonaje::SetAccionPendiente() {
    e_.motor->SetAccionPendiente();
}

void VerbosPersonaje::HabilitaTouchJuego(bool habilitar) {
    e_.motor->HabilitaTouchJuego(habilitar);
}

void VerbosPersonaje::HabilitaTouchSecuencia(bool habilitar) {
    e_.motor->HabilitaTouchSecuencia(habilitar);
}

bool VerbosPersonaje::IsTouchJuegoHabilitado() const {
    return e_.motor->IsTouchJuegoHabilitado();
}

void VerbosPersonaje::HabilitaTouchInventario(bool habilitar) {
    e_.motor->HabilitaTouchInventario(habilitar);
}

void VerbosPersonaje::SetHackPoli(bool activar) {
    e_.motor->SetHackPoli(activar);
}

}  // namespace aventura
