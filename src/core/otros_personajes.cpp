/*
 * Builds and runs the sprites of a scene's secondary characters. New turns each catalogue entry
 * into a sprite in the shared display group and a record in npcs_, which the other methods search
 * by id or walk in entry order. Visibility is kept in the sprite's alpha (0 or 1) and pausing in
 * pausado, and the resume methods read or write both. A character with alternating sequences is
 * driven by a timer chain that re-arms itself, so pausing, removing and destroying cancel its
 * timer first. The sway runs on a frame listener instead.
 */
#include "core/otros_personajes.h"

#include <cmath>

namespace aventura {
namespace {
constexpr const char* kCarpetaPersonaje = "Personaje/";
// Catalogue times are given per 8 frames.
constexpr double kFramesPorTiempo = 8;
// The landlady sways 21 scaled pixels either side of where she stands, one per frame.
constexpr int kLimiteBalanceo = 20;

// Accepts an image with or without its folder: "a.png" becomes "Personaje/a.png", and a path that
// already starts with the folder is returned as it is.
std::string RutaHoja(const std::string& imagen) {
    if (imagen.rfind(kCarpetaPersonaje, 0) == 0) return imagen;
    return kCarpetaPersonaje + imagen;
}

std::string IdTexto(IDs id) {
    return std::to_string(static_cast<int>(id));
}
}  // namespace

OtrosPersonajes::OtrosPersonajes(plat::Platform& p, Registro& registro, plat::Group& capa,
                                 std::function<ObjetoPtr(IDs)> getObjetoEscenario)
    : p_(p), reg_(registro), capa_(capa), getObjetoEscenario_(std::move(getObjetoEscenario)) {}

// Timers of the alternation cycle may still be pending here; they hold a weak copy of vida_, find
// it expired and return without touching the object.
OtrosPersonajes::~OtrosPersonajes() {
    p_.stage.removeListener(balanceo_);
}

// Both ends are included: 2 to 5 gives a modulus of 4, so the offset is 0 to 3. Without a device,
// or with an empty or reversed range, the answer is desde, which also keeps the modulus above
// zero.
int OtrosPersonajes::Aleatorio(int desde, int hasta) {
    if (!p_.device || hasta <= desde) return desde;
    return desde + static_cast<int>(p_.device->random() % static_cast<std::uint32_t>(hasta - desde + 1));
}

std::shared_ptr<OtrosPersonajes::NPC> OtrosPersonajes::Busca(IDs ID) const {
    for (const auto& n : npcs_)
        if (n->ID == ID) return n;
    return nullptr;
}

void OtrosPersonajes::New(const Nivel& nivel, float escala, float fondoX, float fondoY) {
    if (nivel.infoOtroPersonaje.empty()) {
        reg_.Linea("INFO: no hay personajes secundarios en este escenario");
        return;
    }
    // Kept for the sway, which moves sprites long after this call and has to step in the same
    // scale.
    escala_ = escala;
    bool balanceo = false;
    for (const auto& info : nivel.infoOtroPersonaje) {
        // A time of 800 gives 100 per frame, so a sequence of 4 frames lasts 400. The division is
        // in floating point and only the whole sequence is rounded.
        double tiempoFrame = info.tiempo / kFramesPorTiempo;
        std::vector<plat::SpriteSequence> secuencias;
        std::optional<std::string> porDefecto;
        for (const auto& s : info.info) {
            // A sequence's own time holds for it and for every later one of the same NPC.
            if (s.tiempo) tiempoFrame = *s.tiempo / kFramesPorTiempo;
            secuencias.push_back({.name = s.nombreAnim,
                                  .start = s.frameInicial,
                                  .count = s.numFrames,
                                  .time = static_cast<int>(std::lround(s.numFrames * tiempoFrame)),
                                  .loopCount = s.secuencia});
            // A lone sequence is the default even without the flag. When several carry the flag,
            // the last one wins.
            if (s.animPorDefecto || info.info.size() == 1) {
                porDefecto = s.nombreAnim;
                reg_.Linea("INFO: anim por defecto seteada OK, nombreAnim: " + s.nombreAnim +
                           " , NPC: " + IdTexto(info.ID) + " , numInfo: " + std::to_string(info.info.size()));
            }
        }
        if (!porDefecto) {
            reg_.Linea("ERROR: no se ha seteado la animacion por defecto del NPC");
            return;  // this entry and every later one are left out, and nobody sways
        }

        bool oculto = false;
        auto obj = getObjetoEscenario_ ? getObjetoEscenario_(info.ID) : nullptr;
        if (obj) {
            // Only an object that is both blocked and solved hides its character. One that is
            // blocked but unsolved, or has no object at all, leaves it visible.
            oculto = obj->bloqueado && obj->resuelto;
        } else {
            reg_.Linea("ERROR: (ShouldMostrarNpc). No encuentro el npc en el escenario actual");
        }

        auto npc = std::make_shared<NPC>();
        npc->ID = info.ID;
        plat::SpriteSheet hoja{.path = RutaHoja(info.imagen),
                               .frameWidth = info.anchoFrame,
                               .frameHeight = info.altoFrame,
                               .numFrames = info.numFramesTotal};
        npc->sprite =
            std::make_shared<plat::Sprite>(hoja, std::move(secuencias), info.anchoFrame, info.altoFrame);
        auto& sp = *npc->sprite;
        sp.name = "npc " + IdTexto(info.ID);
        // Alpha takes only the exact values 0 and 1 in this class, and IsNpcEnEscenario and
        // ResumeAllAnim compare it with 1 for equality. A partial fade would make them treat the
        // character as hidden.
        sp.alpha = oculto ? 0.0f : 1.0f;
        npc->pausado = oculto;
        sp.x = info.x * escala + fondoX;
        sp.y = info.y * escala + fondoY;
        // Brings one sheet frame to the catalogue size and then to the view: a frame 200 wide
        // shown at 100 with escala 0.5 gets 0.25. Without a frame size the view scale is used
        // alone, which also avoids dividing by zero.
        sp.xScale = info.anchoFrame > 0 ? info.ancho / info.anchoFrame * escala : escala;
        sp.yScale = info.altoFrame > 0 ? info.alto / info.altoFrame * escala : escala;
        npc->delanteProta = info.delanteProta;
        npc->delanteEfectos = info.delanteEfectos;
        npc->ignoraAutoResume = info.ignoraAutoResume;
        sp.setSequence(*porDefecto);
        sp.prepare();
        if (!oculto) sp.play();
        // Mirrors by changing the sign of the scale worked out above, so it has to come after that
        // assignment.
        if (info.giraNPC) sp.xScale = -sp.xScale;
        if (info.rotation) sp.rotation = *info.rotation;
        capa_.insert(npc->sprite);
        npcs_.push_back(npc);

        // The cycle's data is stored even for a hidden character, whose cycle is not started here;
        // ResumeAnimacion needs it to start the cycle once the character is shown.
        if (!info.alternaSec.empty() && !info.tiempoAlterna.empty()) {
            npc->tieneAlternancia = true;
            npc->alternaSec = info.alternaSec;
            npc->tiempoAlterna = info.tiempoAlterna;
            npc->randomTiempo = info.randomTiempo;
            reg_.Linea("**INFO: lanzadas animaciones alternativas");
            if (!oculto) AlternaAnimacion(npc);
        }
        if (info.infoAnimComp) balanceo = true;
    }
    // One listener serves the whole scene, and the handle test keeps a second call from adding
    // another, which would double the speed of the sway.
    if (balanceo && !balanceo_) {
        std::weak_ptr<int> vida = vida_;
        balanceo_ = p_.stage.addFrameListener([this, vida](double) {
            if (!vida.expired()) MueveAnimComp();
        });
    }
}

// Shows the next step of the cycle and arms a timer that calls this method again. The caller must
// make sure that no timer of this character is pending: animAlter holds one handle, so an earlier
// chain would go on running with nothing left to cancel it.
void OtrosPersonajes::AlternaAnimacion(const std::shared_ptr<NPC>& npc) {
    // One index reads both lists below, so unequal lengths would read past the end of the shorter
    // one.
    if (npc->alternaSec.size() != npc->tiempoAlterna.size()) {
        reg_.Linea("ERROR: el tamanyo del array de tiempoAlterna y alternaSec han de ser iguales");
        return;
    }
    if (npc->alternaSec.empty()) return;
    // The index counts from 1 and wraps at the end: with two sequences it goes 0, 1, 2, 1, 2. The
    // 0 exists only before the first step.
    npc->indAlter = (npc->indAlter == 0 || npc->indAlter >= static_cast<int>(npc->alternaSec.size()))
                        ? 1
                        : npc->indAlter + 1;
    int espera = npc->tiempoAlterna[npc->indAlter - 1];
    // randomTiempo is the lower bound and the step's own time the upper one: 2000 with a step of
    // 5000 waits between 2000 and 5000. If it is not below the step's time, the wait is fixed.
    if (npc->randomTiempo && *npc->randomTiempo < espera) espera = Aleatorio(*npc->randomTiempo, espera);
    auto& sp = *npc->sprite;
    sp.pause();
    sp.setSequence(npc->alternaSec[npc->indAlter - 1]);
    sp.prepare();
    sp.setFrame(1);
    sp.play();
    std::weak_ptr<int> vida = vida_;
    std::weak_ptr<NPC> wn = npc;
    // The timer keeps neither the module nor the character alive. If either has gone, or the
    // sprite has left the display, the chain ends here.
    npc->animAlter = p_.timers.after(espera, [this, vida, wn] {
        if (vida.expired()) return;
        auto n = wn.lock();
        if (!n || n->sprite->removed()) return;
        // This timer has fired, so its handle is dropped before the next step stores a new one.
        n->animAlter = {};
        AlternaAnimacion(n);
    });
}

// Runs once per frame. A flag on any entry starts the listener, but the character that moves is
// picked by its id, and it holds still while paused.
void OtrosPersonajes::MueveAnimComp() {
    for (auto& n : npcs_) {
        if (n->ID != IDs::VIEJA || n->pausado) continue;
        if (!n->contadorPos) {
            n->contadorPos = 1;
            n->variacionPos = 1;
        }
        // Moves by a difference rather than to a computed position, so that it adds up with the
        // shifts onScroll makes to the same x.
        n->sprite->x += escala_ * static_cast<float>(n->variacionPos);
        if (*n->contadorPos < -kLimiteBalanceo || *n->contadorPos > kLimiteBalanceo)
            n->variacionPos = -n->variacionPos;
        *n->contadorPos += n->variacionPos;
    }
}

void OtrosPersonajes::Destroy() {
    p_.stage.removeListener(balanceo_);
    // An empty handle lets a later New register the sway again.
    balanceo_ = {};
    for (auto& n : npcs_) {
        // Cancelled before the sprite goes, so that no step of the cycle fires for a removed
        // character.
        p_.timers.cancel(n->animAlter);
        n->animAlter = {};
        n->sprite->pause();
        n->sprite->removeSelf();
    }
    npcs_.clear();
    reg_.Linea("INFO: personajes secundarios borrados OK; numero despues de borrado: " +
               std::to_string(npcs_.size()));
}

void OtrosPersonajes::onScroll(float dx, float) {
    for (auto& n : npcs_) n->sprite->x += dx;
}

void OtrosPersonajes::SetAlFrente() {
    for (auto& n : npcs_)
        if (n->delanteProta) n->sprite->toFront();
}

bool OtrosPersonajes::SetAlFrenteEfectos() {
    bool alguno = false;
    for (auto& n : npcs_)
        if (n->delanteEfectos) {
            n->sprite->toFront();
            alguno = true;
        }
    return alguno;
}

// Answers whether the character is visible, not just whether it exists: a hidden one gives false
// without an error in the log.
bool OtrosPersonajes::IsNpcEnEscenario(IDs ID) {
    auto n = Busca(ID);
    if (!n) {
        reg_.Linea("ERROR: el npc que se quiere consultar no existe(IsNpcEnEscenario)");
        return false;
    }
    return n->sprite->alpha == 1.0f;
}

// Each call flips the sprite from its present side, so two calls cancel out.
void OtrosPersonajes::GiraNPC(IDs ID) {
    auto n = Busca(ID);
    if (!n) {
        reg_.Linea("ERROR: el npc que se quiere girar no existe(GiraNPC)");
        return;
    }
    n->sprite->xScale = -n->sprite->xScale;
}

std::shared_ptr<plat::Sprite> OtrosPersonajes::GetInstanciaNPC(IDs ID) {
    auto n = Busca(ID);
    if (!n) {
        reg_.Linea("ERROR: No encuentro el NPC para devolver su instancia(GetInstanciaNPC)");
        return nullptr;
    }
    return n->sprite;
}

bool OtrosPersonajes::PausaAnim(IDs ID, bool ocultar) {
    auto n = Busca(ID);
    if (!n) return false;
    if (ocultar) n->sprite->alpha = 0;
    // The cycle has to stop as well: its next step would call play and set a paused character
    // moving again.
    p_.timers.cancel(n->animAlter);
    n->animAlter = {};
    n->sprite->pause();
    n->pausado = true;
    reg_.Linea("INFO: instancia con ID: " + IdTexto(ID) + " pausada OK");
    return true;
}

void OtrosPersonajes::ResumeAllAnim(bool sinAlternar) {
    for (auto& n : npcs_) {
        // Hidden characters stay paused; they come back through ResumeAnimacion with bloqueado
        // false.
        if (!n->pausado || n->sprite->alpha != 1.0f) continue;
        n->sprite->play();
        n->pausado = false;
        // ignoraAutoResume holds back only the cycle; the current sequence has already been
        // resumed above. The pending test prevents a second timer chain.
        if (!sinAlternar && n->tieneAlternancia && !p_.timers.pending(n->animAlter) && !n->ignoraAutoResume)
            AlternaAnimacion(n);
    }
}

void OtrosPersonajes::ResumeAnimacion(IDs ID, bool sinAlternar, std::optional<bool> bloqueado) {
    auto n = Busca(ID);
    if (!n) {
        reg_.Linea("ERROR: No se puede reanudar la animacion ( ResumeAnimacion )");
        return;
    }
    // An absent value is not equal to false, so only an explicit false makes the character
    // visible.
    if (bloqueado == false) n->sprite->alpha = 1;
    n->sprite->play();
    n->pausado = false;
    if (!sinAlternar && n->tieneAlternancia && !p_.timers.pending(n->animAlter)) AlternaAnimacion(n);
}

// An absent value counts as not blocked for the choice of branch, but is passed on as absent, so
// the character plays without being shown.
void OtrosPersonajes::BloqueaNPC(IDs ID, std::optional<bool> bloqueado) {
    if (bloqueado.value_or(false))
        PausaAnim(ID, true);
    else
        ResumeAnimacion(ID, false, bloqueado);
}

void OtrosPersonajes::LanzaAnimacion(std::optional<IDs> ID, const std::string& nombreAnim) {
    std::shared_ptr<NPC> n;
    std::optional<std::size_t> indice;
    if (ID)
        for (std::size_t i = 0; i < npcs_.size(); ++i)
            if (npcs_[i]->ID == *ID) {
                n = npcs_[i];
                // Counted from 1 and used only in the error text, where it tells an unknown id
                // ("nil") from a missing animation name.
                indice = i + 1;
                break;
            }
    if (!n || nombreAnim.empty()) {
        reg_.Linea(
            "ERROR: no encuentro el indice del NPC para lanzar la animacion o no se ha pasado nombre de "
            "animacion");
        reg_.Linea("indice: " + (indice ? std::to_string(*indice) : std::string("nil")));
        reg_.Linea("nombreAnim: " + (nombreAnim.empty() ? std::string("nil") : nombreAnim));
        return;
    }
    // An unknown name ends the call before prepare and play, so the sprite is not restarted.
    if (!n->sprite->setSequence(nombreAnim)) {
        reg_.Linea("WARNING: el NPC no tiene la animacion: " + nombreAnim);
        return;
    }
    // A running alternation cycle is not cancelled here; its next step replaces this sequence.
    n->sprite->prepare();
    n->sprite->play();
}

void OtrosPersonajes::EliminaNPC(IDs ID) {
    for (auto it = npcs_.begin(); it != npcs_.end(); ++it) {
        if ((*it)->ID != ID) continue;
        p_.timers.cancel((*it)->animAlter);
        (*it)->sprite->removeSelf();
        // Erasing invalidates the iterator, so the method returns at once; with duplicate ids only
        // the first character goes.
        npcs_.erase(it);
        reg_.Linea("INFO: NPC eliminado. IDnpc: " + IdTexto(ID));
        return;
    }
    reg_.Linea("ERROR: el npc que se quiere borrar no existe");
}

}  // namespace aventura
