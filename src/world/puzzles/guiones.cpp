/*
 * Builds the table of numbered scripts and wraps the verb calls they share. RellenaGuiones lets
 * each registration function claim its numbers through operator[], which throws on a bad or
 * repeated one; Busca later finds a script without throwing. The helpers hold no state and act
 * only through the Verbos they are given.
 */
#include "world/puzzles/guiones.h"

#include <stdexcept>
#include <string>

#include "world/inventario.h"

namespace aventura {

Guion& TablaGuiones::operator[](int n) {
    if (n < 1 || n > kNumGuiones) throw std::out_of_range("puzzle script number " + std::to_string(n));
    // Numbers index the array directly, so slot 0 stays empty and n = kNumGuiones is the last
    // valid position.
    Guion& g = guiones_[static_cast<std::size_t>(n)];
    // Two files claiming one number would silently drop a script.
    if (g) throw std::logic_error("puzzle script " + std::to_string(n) + " registered twice");
    return g;
}

const Guion* TablaGuiones::Busca(int n) const {
    if (n < 1 || n > kNumGuiones) return nullptr;
    const Guion& g = guiones_[static_cast<std::size_t>(n)];
    // An unfilled slot gives nullptr, because calling an empty std::function would throw.
    return g ? &g : nullptr;
}

void RellenaGuiones(TablaGuiones& t) {
    // Kept in the table so that the numbering has no gap; nothing launches it.
    t[21] = [](Verbos&) {};

    // Each number can be claimed only once, so no call here can override another's script.
    GuionesHabitacion(t);
    GuionesCocina(t);
    GuionesBar(t);
    GuionesOficina(t);
    GuionesMetro(t);
    GuionesCallejon(t);
    GuionesPuerto(t);
    GuionesRellano(t);
    GuionesAlcantarilla(t);
    GuionesCalle(t);
    GuionesTiendaAnimales(t);
    GuionesMercado(t);
    GuionesPlaya(t);
    GuionesPlaya2(t);
    GuionesMuseo(t);
    GuionesCiudadRica(t);
    GuionesRellanoPuerta(t);
    GuionesHabitacionCajonMovil(t);
    GuionesCocinaNevera(t);
    GuionesOficinaPcVasos(t);
    GuionesMetroHerramientas(t);
    GuionesTunelGuardia(t);
    GuionesGuarida(t);
    GuionesCine(t);
    GuionesBarBarman(t);
    GuionesCamaraFotos(t);
    GuionesCallejonTijeras(t);
    GuionesMercadoCaja(t);
    GuionesCalle2Paliza(t);
    GuionesDisfrazBilly(t);
    GuionesFinal(t);
}

void Dice(Verbos& v, int idTexto) {
    v.MuestraTextoPJ(v.GetTextoIdm(idTexto));
}

void Habla(Verbos& v, int idDiag, IDs npc) {
    v.ComienzaConversacion(idDiag, npc, false);
}

void Cambia(Verbos& v, IDs viejo, IDs nuevo) {
    v.BloqueaObjeto(viejo, true);
    v.BloqueaObjeto(nuevo, false);
}

void Inerte(Verbos& v, IDs id) {
    v.SetObjetoResuelto(id, false);
    v.BloqueaObjeto(id, true);
}

void Revela(Verbos& v, IDs id) {
    v.BloqueaObjeto(id, false);
    // Runs after the unblocking, so the object is already available when it is taken.
    Coge(v, id);
}

void Coge(Verbos& v, IDs id) {
    v.CogerObjeto(v.GetObjetoEscenario(id));
}

bool Tiene(Verbos& v, IDs id) {
    return v.ExisteObjetoInventario(id);
}

bool HayHueco(Verbos& v) {
    // With kMaxObjetos - 1 items held there is room for exactly one more; at kMaxObjetos the
    // refusal is spoken here, so callers need only return.
    if (v.GetNumeroDeObjetosInv() < InventarioPanel::kMaxObjetos) return true;
    Dice(v, InventarioPanel::kTextoLleno);
    return false;
}

bool Evento(Verbos& v, IDs id) {
    return v.GetEstadoEvento(id, false);
}

bool EventoTemporal(Verbos& v, IDs id) {
    return v.GetEstadoEvento(id, false, true);
}

void TouchFuera(Verbos& v) {
    v.HabilitaTouchJuego(false);
    v.HabilitaTouchInventario(false);
}

void TouchDentro(Verbos& v) {
    v.HabilitaTouchJuego(true);
    v.HabilitaTouchInventario(true);
}

void Despues(Verbos& v, double ms, std::function<void()> paso) {
    // Returns before paso runs, so paso must not capture the calling script's locals by reference;
    // later steps are nested inside it.
    v.Espera(ms, std::move(paso));
}

std::string ImagenInv(const std::string& archivo) {
    return std::string(Constantes::INVENTARIO) + archivo;
}

}  // namespace aventura
