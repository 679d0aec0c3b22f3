/*
 * Maps speakers to portrait files and keeps the conversations by id. Speakers turn into paths and
 * back through one array indexed by the NPC value, so both directions agree. Each conversation is
 * defined once and then looked up by pointer; an id out of range throws when defined but gives
 * nullptr when looked up.
 */
#include "dialogue/plantilla_dialogos.h"

#include <stdexcept>
#include <string>

#include "dialogue/conversaciones/lista.h"

namespace aventura {
namespace {

// File names in NPC order. Metro1 and Metro2 show each other's picture: the files were named
// the other way round, and the portrait follows the file.
constexpr std::array<std::string_view, NUM_NPC> ARCHIVOS{
    "X_normal.png",
    "Casera_normal.png",
    "Barman_normal.png",
    "Colega_normal.png",
    "TipoOlivas_normal.png",
    "Catalina_normal.png",
    "Novia_normal.png",
    "Jefe_normal.png",
    "Detective_normal.png",
    "johnny_normal.png",
    "guardian.png",
    "vendedor_animales_normal.png",
    "mecanico_normal.png",
    "billy_normal.png",
    "banquero_normal.png",
    "carnicero_normal.png",
    "bill_normal.png",
    "guardia_zonarica.png",
    "ejecutivo_normal.png",
    "barman_playa_normal.png",
    "camarera_normal.png",
    "ostrello_normal.png",
    "galvo_normal.png",
    "larry_normal.png",
    "artista_normal.png",
    "george_normal.png",
    "taquillera_cine_normal.png",
    "metro2_normal.png",
    "metro1_normal.png",
    "ciego.png",
    "jefazo_normal.png",
    "warrio_normal.png",
    "nintenbob_normal.png",
    "gerente_banco.png",
    "pirata.png",
    "varnek_normal.png",
    "suicida_normal.png",
    "senyora_normal.png",
    "cola_cine.png",
    "madero.png",
    "robot.png",
    "directora.png",
    "hipster1.png",
    "hipster2.png",
    "tipogoople.png",
    "burocrata.png",
    "viejoyoda.png",
    "pobre.png",
    "desconocido.png",
};

// Ties the last enumerator to the array's length. The order is not checked, so a new file name
// must go in at the same position as its enumerator.
static_assert(static_cast<int>(NPC::Desconocido) + 1 == NUM_NPC);

}  // namespace

std::string_view ArchivoAvatar(NPC npc) {
    const auto i = static_cast<std::size_t>(npc);
    // A negative value becomes a huge size_t, so this one test covers both ends and falls back to
    // X's picture.
    return i < ARCHIVOS.size() ? ARCHIVOS[i] : ARCHIVOS[0];
}

std::string RutaAvatar(NPC npc) {
    return std::string(CARPETA_AVATARES) + std::string(ArchivoAvatar(npc));
}

std::optional<NPC> NPCDeRuta(std::string_view ruta) {
    if (!ruta.starts_with(CARPETA_AVATARES)) return std::nullopt;
    ruta.remove_prefix(CARPETA_AVATARES.size());
    // The match is exact, case included: "Personaje/Avatares/metro2_normal.png" sits at index 27
    // and gives NPC::Metro1.
    for (std::size_t i = 0; i < ARCHIVOS.size(); ++i)
        if (ARCHIVOS[i] == ruta) return static_cast<NPC>(i);
    return std::nullopt;
}

void TablaDialogos::Define(int id, Dialogo d) {
    if (id < 1 || id > NUM_CONVERSACIONES)
        throw std::logic_error("conversation id out of range: " + std::to_string(id));
    // The array has one slot more than there are ids, so an id is its own index and slot 0 stays
    // empty.
    auto& sitio = d_[static_cast<std::size_t>(id)];
    if (sitio) throw std::logic_error("conversation defined twice: " + std::to_string(id));
    sitio = std::move(d);
}

// The pointer leads into this table's own storage, so take it once the table is in its final
// place; a copied or moved table has other slots.
const Dialogo* TablaDialogos::Busca(int id) const {
    if (id < 1 || id > NUM_CONVERSACIONES) return nullptr;
    const auto& sitio = d_[static_cast<std::size_t>(id)];
    return sitio ? &*sitio : nullptr;
}

Dialogo* TablaDialogos::Busca(int id) {
    return const_cast<Dialogo*>(std::as_const(*this).Busca(id));
}

int TablaDialogos::Cuantos() const {
    int n = 0;
    for (const auto& d : d_) n += d ? 1 : 0;
    return n;
}

TablaDialogos ConstruyeDialogos() {
    TablaDialogos t;
    RellenaConversaciones(t);
    return t;
}

}  // namespace aventura
