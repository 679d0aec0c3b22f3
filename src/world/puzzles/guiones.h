// The numbered puzzle scripts: the table the runner fills once at start-up, the registration
// function of each place or story thread, and the small helpers that keep a script readable.
//
// A script is a function of the global verbs; it keeps no state of its own, so whatever must
// last is written into the world (objects, items, events, hints, the save). Numbers never move:
// saves and scene data name scripts by them. Each file registers the scripts of one place or
// story thread, e.g.
//
//     // Cheese on the dirty plates: bait for the rat.
//     t[3] = [](Verbos& v) { Dice(v, 319); v.EliminaObjetoInv(IDs::QUESO); Cambia(v, ...); };
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/verbos.h"

namespace aventura {

using Guion = std::function<void(Verbos&)>;

// Scripts are numbered 1 to kNumGuiones with no gap.
inline constexpr int kNumGuiones = 152;

class TablaGuiones {
  public:
    // The empty slot of script n, for registering it. A number outside 1..kNumGuiones, or one
    // already registered, is a programming slip and throws.
    Guion& operator[](int n);
    // The script of number n, or nullptr when n is outside the table or has no script.
    const Guion* Busca(int n) const;

  private:
    std::array<Guion, kNumGuiones + 1> guiones_{};
};

// One registration function per file of src/world/puzzles/. A new file adds its declaration
// here and its call to RellenaGuiones (guiones.cpp).
void GuionesHabitacion(TablaGuiones& t);
void GuionesCocina(TablaGuiones& t);
void GuionesBar(TablaGuiones& t);
void GuionesOficina(TablaGuiones& t);
void GuionesMetro(TablaGuiones& t);
void GuionesCallejon(TablaGuiones& t);
void GuionesPuerto(TablaGuiones& t);
void GuionesRellano(TablaGuiones& t);
void GuionesAlcantarilla(TablaGuiones& t);
void GuionesCalle(TablaGuiones& t);
void GuionesTiendaAnimales(TablaGuiones& t);
void GuionesMercado(TablaGuiones& t);
void GuionesPlaya(TablaGuiones& t);
void GuionesPlaya2(TablaGuiones& t);
void GuionesMuseo(TablaGuiones& t);
void GuionesCiudadRica(TablaGuiones& t);
void GuionesRellanoPuerta(TablaGuiones& t);
void GuionesHabitacionCajonMovil(TablaGuiones& t);
void GuionesCocinaNevera(TablaGuiones& t);
void GuionesOficinaPcVasos(TablaGuiones& t);
void GuionesMetroHerramientas(TablaGuiones& t);
void GuionesTunelGuardia(TablaGuiones& t);
void GuionesGuarida(TablaGuiones& t);
void GuionesCine(TablaGuiones& t);
void GuionesBarBarman(TablaGuiones& t);
void GuionesCamaraFotos(TablaGuiones& t);
void GuionesCallejonTijeras(TablaGuiones& t);
void GuionesMercadoCaja(TablaGuiones& t);
void GuionesCalle2Paliza(TablaGuiones& t);
void GuionesDisfrazBilly(TablaGuiones& t);
void GuionesFinal(TablaGuiones& t);

// Fills the whole table; called once by the runner.
void RellenaGuiones(TablaGuiones& t);

// Helpers for the patterns that recur across scripts.

// The protagonist says general text n.
void Dice(Verbos& v, int idTexto);
// Conversation c with a character, its animation not paused.
void Habla(Verbos& v, int idDiag, IDs npc);
// Swaps an object for the variant drawn in its place; both are saved at once.
void Cambia(Verbos& v, IDs viejo, IDs nuevo);
// The object stays drawn but no longer reacts to taps, drops or hint markers.
void Inerte(Verbos& v, IDs id);
// Shows a hidden object of the scene and takes it straight into the inventory.
void Revela(Verbos& v, IDs id);
// Takes an object of the current scene into the inventory.
void Coge(Verbos& v, IDs id);
bool Tiene(Verbos& v, IDs id);
// Whether the inventory has a slot for one more item. When it is full he says so, and the script
// hands nothing over and changes nothing, so that the same move gives the item once a slot frees.
bool HayHueco(Verbos& v);
// A saved story event, and an event that lasts until the scene is torn down.
bool Evento(Verbos& v, IDs id);
bool EventoTemporal(Verbos& v, IDs id);
// Both touches off (game first) before a timed sequence, and on again (game first) at its end.
void TouchFuera(Verbos& v);
void TouchDentro(Verbos& v);
// A one-shot pacing timer; scripted delays are never cancelled.
void Despues(Verbos& v, double ms, std::function<void()> paso);
// The image path of a new item: the item folder followed by the file name.
std::string ImagenInv(const std::string& archivo);

}  // namespace aventura
