/*
 * Forwards the item verbs to the inventory service, and the remark verbs to the phrases and
 * dialogue services. Each service is optional: when one is missing, actions do nothing and queries
 * answer as an empty, closed inventory would, so scripts need no checks of their own.
 */
#include "core/verbos_inventario.h"

namespace aventura {

void VerbosInventario::CreaObjetoInventario(IDs id, const std::string& imagen, int idNombre,
                                            std::vector<IDs> idObjComb, std::vector<int> idAccionComb,
                                            int idTexto, std::optional<SegundaAccion> segunda) {
    if (e_.servicios.inventario)
        e_.servicios.inventario->CreaObjeto(id, imagen, idNombre, std::move(idObjComb),
                                            std::move(idAccionComb), idTexto, segunda);
}

bool VerbosInventario::ExisteObjetoInventario(IDs id) const {
    // The pointer test comes first and short-circuits, so a missing service reads as "no such
    // item" and is not dereferenced.
    return e_.servicios.inventario && e_.servicios.inventario->ExisteObjetoInventario(id);
}

void VerbosInventario::EliminaObjetoInv(IDs id) {
    if (e_.servicios.inventario) e_.servicios.inventario->EliminaObjeto(id);
}

void VerbosInventario::EliminaAllObjetosInv() {
    if (e_.servicios.inventario) e_.servicios.inventario->EliminaAllObjetos();
}

int VerbosInventario::GetNumeroDeObjetosInv() const {
    // A count of 0 can mean an empty panel or no inventory service at all.
    return e_.servicios.inventario ? e_.servicios.inventario->GetNumeroDeObjetos() : 0;
}

void VerbosInventario::MuestraInventario(bool abrir) {
    if (e_.servicios.inventario) e_.servicios.inventario->MuestraInventario(abrir);
}

bool VerbosInventario::IsInventarioAbierto() const {
    return e_.servicios.inventario && e_.servicios.inventario->IsInventarioAbierto();
}

bool VerbosInventario::IsTocandoInventario(float x, float y) const {
    return e_.servicios.inventario && e_.servicios.inventario->isTocandoInventario(x, y);
}

std::string VerbosInventario::GetFraseCombErr(IDs id) {
    // An empty string comes back when there is no phrases service, so a caller should be ready for
    // a remark without words.
    return e_.servicios.frases ? e_.servicios.frases->GetFrase(id) : std::string{};
}

void VerbosInventario::BorrarBocadilloAbrirInv() {
    // The remark belongs to the dialogue service, not to the panel, so this works even without an
    // inventory service.
    if (e_.servicios.dialogos) e_.servicios.dialogos->BorrarBocadilloAbrirInv();
}

}  // namespace aventura
