/*
 * Gives scripts access to the saved game, which e_.estado holds; that pointer must be set, while
 * the inventory and phone services are optional. Most verbs pass straight through, but some
 * convert between live objects and their saved form, and wiping or loading the game also touches
 * the panel or the phone.
 */
#include "core/verbos_estado.h"

#include "core/estado_mem.h"

namespace aventura {

void VerbosEstado::SetEvento(IDs idEvento, bool estado, bool temporal) {
    e_.estado->SetEvento(idEvento, estado, temporal);
}

bool VerbosEstado::GetEstadoEvento(IDs idEvento, bool defecto, bool temporal) const {
    return e_.estado->GetEstadoEvento(idEvento, defecto, temporal);
}

void VerbosEstado::BorraBBDD() {
    e_.estado->BorraBBDD();
    // The panel would otherwise go on showing the wiped game's items in the new one; it reads
    // the (now empty) save again at the next scene build.
    if (e_.servicios.inventario) e_.servicios.inventario->EliminaAllObjetos();
}

void VerbosEstado::AddObjetoToMem(const ObjetoEscenario& objeto) {
    // An object without an action list is saved with no list, which differs from an empty one.
    // Only the action, its blocked flag and its dialogue id are copied for each entry.
    std::optional<std::vector<InfoMemoria>> info;
    if (objeto.info) {
        info.emplace();
        for (const auto& a : *objeto.info)
            info->push_back(InfoMemoria{.accion = a.accion, .bloqueado = a.bloqueado, .IDdiag = a.IDdiag});
    }
    e_.estado->AddObjetoToMem(objeto.ID, objeto.resuelto, objeto.bloqueado, std::move(info));
}

void VerbosEstado::SetObjetoFromMem(ObjetoEscenario& objeto) const {
    // Memory is looked up by id, so an object without one keeps the values it was built with. The
    // flags and action list are handed over to be filled in place, and the list pointer may be
    // null.
    if (!objeto.ID) return;
    e_.estado->SetObjetoFromMem(*objeto.ID, objeto.resuelto, objeto.bloqueado, objeto.info.get());
}

void VerbosEstado::SetDialogoFromMem(IDs idNpc, int idDiag, bool persistir) {
    // Writes to the saved state only; VerbosObjetos::SetDialogo is the verb that goes through the
    // scene's objects instead.
    e_.estado->SetDialogo(idNpc, idDiag, persistir);
}

void VerbosEstado::SetNodosEscenarioActual(int columna, int fila, float reductor) {
    e_.estado->SetNodosEscenarioActual(columna, fila, reductor);
}

void VerbosEstado::SetNodosEscenarioPosPJ(const std::string& nombreEscenario, NodoXY nodo,
                                          std::optional<float> reductor, bool actual) {
    e_.estado->SetNodosEscenarioPosPJ(nombreEscenario, nodo, reductor, actual);
}

void VerbosEstado::AddObjetoInvToBBDD(const ObjetoInventario& objeto) {
    e_.estado->AddObjetoInvToBBDD(objeto);
}

void VerbosEstado::RemoveObjetoInvBBDD(IDs id) {
    e_.estado->RemoveObjetoInvBBDD(id);
}

std::vector<ObjetoInventario> VerbosEstado::GetObjetosInvFromBBDD() {
    // The lookup lets the saved state turn text ids into words of the selected language; an id
    // without a text gives an empty string.
    return e_.estado->GetObjetosInvFromBBDD([this](int id) { return e_.texto(id).value_or(std::string{}); });
}

std::optional<PosicionPJ> VerbosEstado::LoadGame() {
    // Contacts reach the phone through this callback, not through the return value, and without a
    // phone service the list is dropped.
    return e_.estado->LoadGame([this](std::vector<Contacto> lista) {
        if (e_.servicios.movil) e_.servicios.movil->LoadAllContactos(std::move(lista));
    });
}

bool VerbosEstado::IsPrimeraVezJuego() const {
    return e_.estado->IsPrimeraVezJuego();
}

ProgresoPistas VerbosEstado::GetPistas() const {
    return e_.estado->GetPistas();
}

void VerbosEstado::SetPistas(int pistaActual, int pistaBloqueada) {
    e_.estado->SetPistas(pistaActual, pistaBloqueada);
}

void VerbosEstado::SetValorTiempoTexto(int porcentaje) {
    e_.estado->SetValorTiempoTexto(porcentaje);
}

}  // namespace aventura
