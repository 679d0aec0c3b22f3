/*
 * Drives what surrounds the scenes: level changes and fades go to the engine, while phone, map,
 * menus and credits go to optional services that are skipped when absent. Changes to a phone
 * contact take two steps, first in the phone and then in the saved state, so that both agree.
 * Outbound links all pass one address check before the device opens them. The engine, the saved
 * state and the log must be set, as they are used unchecked.
 */
#include "core/verbos_pantallas.h"

#include <algorithm>

#include "core/estado_mem.h"
#include "core/motor.h"
#include "core/registro.h"

namespace aventura {

void VerbosPantallas::PreCambiarNivel(const std::string& nombreEscenario, std::optional<int> idTexto) {
    e_.motor->PreCambiarNivel(nombreEscenario, idTexto);
}

void VerbosPantallas::BorrarNivelActual() {
    e_.motor->BorrarNivelActual();
}

void VerbosPantallas::IniciarCapituloNuevo() {
    e_.motor->IniciarCapituloNuevo();
}

void VerbosPantallas::PreInicioCapitulo(std::optional<PosicionPJ> posicion) {
    // Takes the same optional position that VerbosEstado::LoadGame returns, so a loaded place can
    // be handed on directly, including an empty one.
    e_.motor->PreInicioCapitulo(std::move(posicion));
}

void VerbosPantallas::SalirJuego() {
    e_.motor->SalirJuego();
}

void VerbosPantallas::CreaFundidoIngame(std::function<void()> alNegro, std::optional<std::string> texto,
                                        std::function<void()> alTerminar) {
    // Both callbacks and the text are moved into the engine, which decides when they run; this
    // call gives no sign of when the fade ends.
    e_.motor->CreaFundidoIngame(std::move(alNegro), std::move(texto), std::move(alTerminar));
}

void VerbosPantallas::MuestraMovil() {
    if (e_.servicios.movil) e_.servicios.movil->New();
}

void VerbosPantallas::CreaContactoMovil(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                                        std::optional<std::string> textoBloqueado) {
    e_.motor->CreaContactoMovil(nombre, idNpc, idDiag, bloqueado, std::move(textoBloqueado));
}

bool VerbosPantallas::ExisteContactoMovil(IDs idNpc) const {
    // Asks the saved state rather than the phone, so the answer does not depend on the phone
    // service. The scan stops at the first contact with this id, and an empty list gives false.
    const auto contactos = e_.estado->GetContactos();
    return std::any_of(contactos.begin(), contactos.end(),
                       [&](const Contacto& c) { return c.IDnpc == idNpc; });
}

void VerbosPantallas::BloqueaContactoMvl(IDs idNpc, bool bloqueado, std::optional<std::string> texto) {
    // The phone changes its own contact first and returns the updated copy. An empty result covers
    // both a missing phone service and a phone that returned no contact.
    auto c = e_.servicios.movil ? e_.servicios.movil->BloqueaContacto(idNpc, bloqueado, std::move(texto))
                                : std::nullopt;
    // Without an updated contact there is nothing to store, so the failure is logged and the saved
    // state stays as it was.
    if (!c) {
        e_.log->Linea("ERROR: No puedo actualizar el estado del contacto en la BBDD!");
        return;
    }
    e_.estado->SetContacto(*c);
}

void VerbosPantallas::SetDialogoContacto(IDs idNpc, int idDiag) {
    // Follows the same order as BloqueaContactoMvl, phone first and save second, but stores the
    // result with UpdateContacto instead of SetContacto.
    auto c = e_.servicios.movil ? e_.servicios.movil->SetDialogo(idNpc, idDiag) : std::nullopt;
    if (!c) {
        e_.log->Linea("ERROR: No puedo actualizar el estado del contacto en la BBDD!");
        return;
    }
    e_.estado->UpdateContacto(*c);
}

void VerbosPantallas::LoadAllContactos(std::vector<Contacto> lista) {
    if (e_.servicios.movil) e_.servicios.movil->LoadAllContactos(std::move(lista));
}

void VerbosPantallas::RecibeLlamada(int indiceContacto, std::optional<int> idDiag) {
    if (e_.servicios.movil) e_.servicios.movil->NewLlamada(indiceContacto, idDiag);
}

void VerbosPantallas::DestroyMovil() {
    if (e_.servicios.movil) e_.servicios.movil->Destroy();
}

void VerbosPantallas::SetIgnoraListeners(bool ignorar) {
    if (e_.servicios.movil) e_.servicios.movil->SetIgnoraListeners(ignorar);
}

void VerbosPantallas::MuestraMapa() {
    if (e_.servicios.mapa) e_.servicios.mapa->New();
}

void VerbosPantallas::CargarMenuPrincipal() {
    if (e_.servicios.menu) e_.servicios.menu->CargarMenu();
}

void VerbosPantallas::ConfirmaSalirJuego() {
    // The first argument tells the two questions apart: true asks about leaving the game, false in
    // ConfirmaNewGame about starting a new one. Only the latter passes a background node.
    if (e_.servicios.menuSecundario)
        e_.servicios.menuSecundario->VentanaConfirmar(true, nullptr, false, false);
}

void VerbosPantallas::ConfirmaNewGame(std::shared_ptr<plat::Node> fondo) {
    if (e_.servicios.menuSecundario)
        e_.servicios.menuSecundario->VentanaConfirmar(false, std::move(fondo), false, false);
}

void VerbosPantallas::CreaMenuSecundario(bool desdeMenu) {
    // The flag is inverted on the way: a call from the menu, with desdeMenu = true, reaches
    // CreaOpciones as false.
    if (e_.servicios.menuSecundario) e_.servicios.menuSecundario->CreaOpciones(!desdeMenu);
}

void VerbosPantallas::MuestraCreditos() {
    if (e_.servicios.menuSecundario) e_.servicios.menuSecundario->MuestraCreditos();
}

void VerbosPantallas::MenuSalirAlFrente() {
    auto* ms = e_.servicios.menuSecundario;
    // The window is raised only while it is open; the null test has to come before IsAbierto.
    if (ms && ms->IsAbierto()) ms->SetAlFrente();
}

void VerbosPantallas::OcultaBotonPausa() {
    if (e_.servicios.menuSecundario) e_.servicios.menuSecundario->OcultaBotonPausa();
}

std::shared_ptr<plat::Group> VerbosPantallas::GetCreditos() {
    // Null means that there is no credits service, so check the group before adding it to a scene.
    return e_.servicios.creditos ? e_.servicios.creditos->GetTextoCreditos() : nullptr;
}

void VerbosPantallas::MuestraTutorial(std::vector<int> idsTexto) {
    if (e_.servicios.menuSecundario) e_.servicios.menuSecundario->MuestraTutorial(std::move(idsTexto));
}

void VerbosPantallas::TutorialConObjetos(bool telefono, bool segundo) {
    if (e_.servicios.menuSecundario) e_.servicios.menuSecundario->TutorialConObjetos(telefono, segundo);
}

void VerbosPantallas::IniciaCreditosAutomaticos() {
    if (e_.servicios.creditos) e_.servicios.creditos->IniciaCreditosAutomaticos();
}

bool VerbosPantallas::AbreEnlace(Enlace cual) {
    // Store is the fallback branch: a new value added to Enlace would open the shop link until it
    // gets a case of its own here.
    const std::string& url = cual == Enlace::Social    ? e_.enlaces.social
                             : cual == Enlace::Social2 ? e_.enlaces.social2
                                                       : e_.enlaces.tienda;
    // The configured links go through the same check as addresses found in texts, so a changed
    // setting cannot skip it.
    return AbreDireccion(url);
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test. A web scheme further along in the string does not count, and an empty string or a scheme
// in capitals is refused, logged and answered with false.
bool VerbosPantallas::AbreDireccion(const std::string& url) {
    // Only web addresses: a setting must never make the game start another program.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        e_.log->Linea("ERROR: enlace rechazado, no es una direccion web: " + url);
        return false;
    }
    // False here can also mean that no device is set or that the device did not open the address;
    // only the refusal above is logged.
    return e_.dispositivo && e_.dispositivo->openURL(url);
}

}  // namespace aventura
