/*
 * Carries the game past a comic without drawing it, and keeps the phone's contacts as plain data
 * in memory. Opening a comic turns touch off, passes on its music requests and sets a timer, which
 * either asks for the scene listed for that comic or closes it. The closing callback runs from
 * Destroy alone, so after a scene request the comic stays open until something calls Destroy. The
 * phone methods find contacts by id and hand back copies.
 */
#include "screens/pendientes.h"

#include <array>
#include <string>

#include "core/motor.h"
#include "core/verbos.h"

namespace aventura {
namespace {

// The scene each comic's last vignette loads, by comic number; comic 11 ends the story and
// loads none. Only the first comic's change shows a title card.
struct FinComic {
    // Null means no scene change: the comic closes itself instead.
    const char* escenario;
    std::optional<int> titulo;
};
constexpr int kNumComics = 12;
// Indexed directly by comic number, so entry 0 is a filler that New never reads.
const std::array<FinComic, kNumComics + 1> kFinComics = {{
    {nullptr, std::nullopt},
    {"Habitacion", 570},
    {"CalleGeneral", std::nullopt},
    {"CalleGeneral", std::nullopt},
    {"Banco", std::nullopt},
    {"Playa", std::nullopt},
    {"GuaridaMalotes", std::nullopt},
    {"CiudadRicaZoom", std::nullopt},
    {"Trabajo", std::nullopt},
    {"TunelAlcantarilla", std::nullopt},
    {"MercadoPasillo", std::nullopt},
    {nullptr, std::nullopt},
    {"Habitacion", std::nullopt},
}};

}  // namespace

ComicSinVinyetas::~ComicSinVinyetas() = default;

void ComicSinVinyetas::New(std::optional<int> idComic, std::optional<OpcionesMusica> musica,
                           std::function<void()> alTerminar) {
    // Without an id nothing opens, and alTerminar is dropped without being called.
    if (!idComic) {
        log_.Linea("ERROR: ID pasada a comic es nulo!");
        return;
    }
    log_.Linea("PENDIENTE: comic sin vinyetas: " + std::to_string(*idComic));
    abierto_ = true;
    alTerminar_ = std::move(alTerminar);
    v_.HabilitaTouchJuego(false);
    v_.HabilitaTouchInventario(false);
    v_.OcultaBotonPausa();
    // The comic's music is asked for at once, since no vignette holds the screen meanwhile.
    if (musica) {
        if (musica->stopMusica) v_.StopMusica(*musica->stopMusica + GetExtAudio());
        if (musica->reproduceMusica)
            v_.ReproduceMusica(*musica->reproduceMusica + GetExtAudio(), musica->loop.value_or(0));
    }
    // A number outside 1 to 12, such as 0 or 13, gets an empty ending and simply closes.
    const FinComic fin = (*idComic >= 1 && *idComic <= kNumComics)
                             ? kFinComics[static_cast<std::size_t>(*idComic)]
                             : FinComic{nullptr, std::nullopt};
    // The end comes from a timer, as the last vignette's arrow would, never inside the caller.
    std::weak_ptr<int> vivo = vida_;
    p_.timers.after(1, [this, vivo, fin] {
        // The weak pointer is tested first because abierto_ may be read only while this object
        // lives. The second test covers a Destroy that came before the timer.
        if (vivo.expired() || !abierto_) return;
        if (fin.escenario)
            v_.PreCambiarNivel(fin.escenario, fin.titulo);
        else
            Destroy();
    });
}

void ComicSinVinyetas::Destroy() {
    if (!abierto_) return;
    abierto_ = false;
    // The flag is cleared and the callback moved out before it runs, so a callback that calls
    // Destroy again returns at once and cannot run twice.
    auto fin = std::move(alTerminar_);
    alTerminar_ = nullptr;
    if (fin) fin();
    v_.HabilitaTouchInventario(true);
    log_.Linea("\n[-- COMIC BORRADO OK --]");
}

void MovilSinPantalla::New() {
    log_.Linea("PENDIENTE: movil sin construir");
}

Contacto MovilSinPantalla::CreaContacto(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                                        std::optional<std::string> textoBloqueado) {
    Contacto c{.nombreContacto = nombre,
               .IDnpc = idNpc,
               .IDdiag = idDiag,
               .bloqueado = bloqueado,
               .textoBloqueado = std::move(textoBloqueado)};
    // Duplicate ids are not checked; Busca finds the first one added.
    contactos_.push_back(c);
    return c;
}

// The pointer goes into the vector, so it must not be kept across a CreaContacto or
// LoadAllContactos call.
Contacto* MovilSinPantalla::Busca(IDs idNpc) {
    for (auto& c : contactos_)
        if (c.IDnpc == idNpc) return &c;
    return nullptr;
}

std::optional<Contacto> MovilSinPantalla::BloqueaContacto(IDs idNpc, bool bloqueado,
                                                          std::optional<std::string> texto) {
    auto* c = Busca(idNpc);
    if (!c) return std::nullopt;
    c->bloqueado = bloqueado;
    // Unblocking keeps the old text, while blocking without a text clears it.
    if (bloqueado) c->textoBloqueado = std::move(texto);
    return *c;
}

std::optional<Contacto> MovilSinPantalla::SetDialogo(IDs idNpc, int idDiag) {
    auto* c = Busca(idNpc);
    if (!c) return std::nullopt;
    c->IDdiag = idDiag;
    return *c;
}

void MovilSinPantalla::NewLlamada(int indiceContacto, std::optional<int>) {
    log_.Linea("PENDIENTE: llamada sin construir, contacto: " + std::to_string(indiceContacto));
}

}  // namespace aventura
