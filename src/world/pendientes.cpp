/*
 * Turns calls to the menu, inventory and phrase services into log lines, and answers those that
 * return a value with false or an empty string. Nothing is kept between calls, so an object given
 * to AddObjeto is still absent for ExisteObjetoInventario.
 */
#include "world/pendientes.h"

#include <string>

namespace aventura {
namespace {
// A plain IDs converts implicitly to a filled optional, so callers can pass it directly.
std::string Id(const std::optional<IDs>& id) {
    return id ? std::to_string(Num(*id)) : std::string("ninguna");
}
}  // namespace

bool MenuAccionesPendiente::Mostrar(const ObjetoPtr& objeto, std::optional<float>, std::optional<float>,
                                    bool) {
    // A null objeto is logged with an empty name.
    log_.Linea("PENDIENTE: menu de acciones sin construir, objeto: " +
               (objeto ? objeto->nombre : std::string()));
    return false;
}

bool InventarioPendiente::AddObjeto(const ObjetoEscenario& objeto, bool) {
    log_.Linea("PENDIENTE: inventario sin construir, no se guarda el objeto con ID: " + Id(objeto.ID));
    return false;
}

void InventarioPendiente::CreaObjeto(IDs id, const std::string&, int, std::vector<IDs>, std::vector<int>, int,
                                     std::optional<SegundaAccion>) {
    log_.Linea("PENDIENTE: inventario sin construir, no se crea el objeto con ID: " + Id(id));
}

void InventarioPendiente::EliminaObjeto(IDs id) {
    log_.Linea("ERROR: no se ha eliminado el objeto con ID: " + Id(id));
}

std::string FrasesPendientes::GetFrase(IDs id) {
    log_.Linea("PENDIENTE: frases de combinacion sin construir, objeto: " + Id(id));
    return {};
}

}  // namespace aventura
