/*
 * Shows and moves the player. Nuevo builds one sprite per animation in a group, or reuses them in
 * the next scene, and places him on the start node; from then on a single sprite is visible, the
 * one of animActual_. preMovimiento takes a route and picks the walking animation, Movimiento
 * advances pos_ each frame, and on reaching a node it hands the rest of the route back to
 * preMovimiento, until an empty route ends the walk. pos_ is in scene pixels, while the group's
 * own position and scale are in screen terms and are set apart from it.
 */
#include "core/personaje.h"

#include <cmath>
#include <string>

#include "core/registro.h"

namespace aventura {

namespace {

int Id(AnimPJ a) {
    return static_cast<int>(a);
}

bool EsParado(AnimPJ a) {
    return a == AnimPJ::PARADO_DERECHA || a == AnimPJ::PARADO_IZQUIERDA;
}

// The standing and pick-up poses end on their own; their end leads to the action's outcome.
bool TieneFinDePose(int id) {
    // These ids have to match the table entries marked unaVez, since a looping sequence never
    // reaches an end.
    return id == 3 || id == 4 || id >= 11;
}

// The frame time of the player's sprites is an eighth of the scene's walk cycle.
constexpr double kFramesPorCiclo = 8;

}  // namespace

// Indexed directly by animation id, which starts at 1, so slot 0 stays empty. The result is a
// starting state: preMovimiento rewrites animParado of the two vertical walks as he moves.
TablaAnimPJ TablaAnimPJInicial() {
    using A = AnimPJ;
    TablaAnimPJ t{};
    auto andar = [](std::string img, int frames, A parado) {
        return InfoAnimPJ{.nomImg = std::move(img), .numFrames = frames, .animParado = parado};
    };
    auto coger = [](std::string img, A parado) {
        // Pick-ups have a fixed duration of their own, so the pace of the scene's walk does not
        // change them.
        return InfoAnimPJ{.nomImg = std::move(img),
                          .numFrames = 3,
                          .frameTamX = 256,
                          .unaVez = true,
                          .tiempo = Personaje::kMsCogida,
                          .animParado = parado};
    };
    t[1] = andar("Personaje/Derecha.png", 8, A::PARADO_DERECHA);
    t[1].nomImgAtraco = "Personaje/Derecha_atrc.png";
    t[2] = andar("Personaje/Izquierda.png", 8, A::PARADO_IZQUIERDA);
    t[2].nomImgAtraco = "Personaje/Izquierda_atrc.png";
    t[3] = InfoAnimPJ{.nomImg = "Personaje/pDerecha.png",
                      .nomImgAtraco = "Personaje/pDerecha_atrc.png",
                      .unaVez = true,
                      .animCogerDePie = A::COGER_DERECHA_DEPIE,
                      .animCogerAgachado = A::COGER_DERECHA_AGACHADO};
    t[4] = InfoAnimPJ{.nomImg = "Personaje/pIzquierda.png",
                      .nomImgAtraco = "Personaje/pIzquierda_atrc.png",
                      .unaVez = true,
                      .animCogerDePie = A::COGER_IZQUIERDA_DEPIE,
                      .animCogerAgachado = A::COGER_IZQUIERDA_AGACHADO};
    t[5] = andar("Personaje/ArDer.png", 6, A::PARADO_DERECHA);
    t[6] = andar("Personaje/ArIzq.png", 6, A::PARADO_IZQUIERDA);
    t[7] = andar("Personaje/AbDer.png", 6, A::PARADO_DERECHA);
    t[8] = andar("Personaje/AbIzq.png", 6, A::PARADO_IZQUIERDA);
    t[9] = andar("Personaje/arriba.png", 6, A::PARADO_IZQUIERDA);
    t[10] = andar("Personaje/abajo.png", 4, A::PARADO_IZQUIERDA);
    // Each frame is held a fifth longer: with a walk cycle of 950 the 4 frames last 4 * 1.2 *
    // 118.75 = 570 instead of 475.
    t[10].factorFrame = 1.2f;
    t[11] = coger("Personaje/coger_izq.png", A::PARADO_IZQUIERDA);
    t[12] = coger("Personaje/coger_der.png", A::PARADO_DERECHA);
    t[13] = coger("Personaje/coger_izq_abajo.png", A::PARADO_IZQUIERDA);
    t[14] = coger("Personaje/coger_der_abajo.png", A::PARADO_DERECHA);
    return t;
}

std::optional<Orientacion> GetDirContraria(std::optional<Orientacion> direccion) {
    if (!direccion) return std::nullopt;
    return *direccion == Orientacion::DERECHA ? Orientacion::IZQUIERDA : Orientacion::DERECHA;
}

Personaje::Personaje(plat::Timers& timers, Registro& log, EntornoPersonaje entorno)
    : timers_(timers), log_(log), entorno_(std::move(entorno)), tabla_(TablaAnimPJInicial()) {}

Personaje::~Personaje() {
    // The sprites' end callbacks hold a pointer to this object, so they are detached before it
    // goes.
    Destroy();
}

plat::Sprite* Personaje::sprite(AnimPJ id) const {
    return sprites_[Id(id)].get();
}

// Puts the player into a scene. The sprites are built on the first call and carried over to later
// scenes; position, depth, scale and pose are set again on every call.
void Personaje::Nuevo(Nivel& nivel, plat::Group& padre, float escala, const NodosPantalla& nodos,
                      std::optional<float> reductor, bool atraco) {
    // A sprite's sheet is fixed when it is built, so both putting on the atraco images and
    // returning from them need a rebuild. atraco_ remembers that the present sprites use them.
    if (atraco || atraco_) {
        Destroy();
        atraco_ = false;
    }
    if (!grupo_) {
        grupo_ = plat::newGroup();
        grupo_->name = "personaje";
        padre.insert(grupo_);
        // A cycle of 950 gives 118.75 per frame, so with a factorFrame of 1 a walk of 8 frames
        // lasts 950 and one of 6 frames 712.5, rounded to 713. The value is built into the
        // sprites, so scenes that reuse them keep it.
        const double t = nivel.infoPersonaje.tiempo / kFramesPorCiclo;
        std::weak_ptr<int> vivo = vida_;
        for (int id = 1; id <= kNumAnimPJ; ++id) {
            const InfoAnimPJ& info = tabla_[id];
            std::string hoja = info.nomImg;
            if (atraco && info.nomImgAtraco) {
                hoja = *info.nomImgAtraco;
                atraco_ = true;
            }
            const double duracion = info.tiempo ? *info.tiempo : info.numFrames * info.factorFrame * t;
            plat::SpriteSequence seq{.name = std::to_string(id),
                                     .start = 1,
                                     .count = info.numFrames,
                                     .time = static_cast<int>(std::lround(duracion)),
                                     .loopCount = info.unaVez ? 1 : 0};
            auto sp = std::make_shared<plat::Sprite>(plat::SpriteSheet{.path = hoja,
                                                                       .frameWidth = info.frameTamX,
                                                                       .frameHeight = info.frameTamY,
                                                                       .numFrames = info.numFrames},
                                                     std::vector<plat::SpriteSequence>{seq}, info.frameTamX,
                                                     info.frameTamY);
            sp->name = std::to_string(id);
            // Every sprite starts hidden; the standing one is revealed at the end of this method.
            sp->alpha = 0;
            sp->setSequence(seq.name);
            if (TieneFinDePose(id)) {
                sp->onEnd = [this, vivo, id](plat::Sprite&) {
                    if (!vivo.expired()) FinDePose(id);
                };
            }
            grupo_->insert(sp);
            sprites_[id] = sp;
        }
    } else {
        // animActual_ is overwritten below, so the sprite it names must be hidden now or it would
        // stay visible beside the new pose.
        if (auto* sp = sprite(animActual_)) {
            sp->pause();
            sp->alpha = 0;
        }
        if (grupo_->parent() == &padre)
            grupo_->toFront();
        else
            padre.insert(grupo_);
    }

    porcentaje_ = reductor.value_or(100);
    nodoActual_ = NodoXY{.x = nivel.infoNodos.inicio.x, .y = nivel.infoNodos.inicio.y};
    // He enters standing on a node: a step broken off in the previous scene is over.
    paso_.reset();
    escala_ = escala;
    // Has to follow the reset of paso_: with a vertical step still set, this call would shift
    // porcentaje_ and he would enter at the wrong size.
    const float f = getReductorActual(nivel.infoPersonaje.reductor);
    grupo_->xScale = nivel.infoPersonaje.ancho / kAnchoImagen * escala * f;
    grupo_->yScale = nivel.infoPersonaje.alto / kAltoImagen * escala * f;

    const NodoObj inicio = getNodoActual();
    // The logical position comes from the scene grid and the drawn one from nodos, so each is
    // checked against its own table. A start node outside the grid leaves pos_ as it was.
    if (NodoEnRejilla(nivel.pathNodes, inicio)) {
        const Nodo& n = nivel.pathNodes[inicio.fila - 1][inicio.columna - 1];
        pos_ = {n.x, n.y};
    } else {
        log_.Linea("ERROR: nodo de inicio fuera de la rejilla, columna " + std::to_string(inicio.columna) +
                   ", fila " + std::to_string(inicio.fila));
    }
    const AnimPJ parado = nivel.infoNodos.inicio.postura == "EstaticoDerecha" ? AnimPJ::PARADO_DERECHA
                                                                              : AnimPJ::PARADO_IZQUIERDA;
    const auto fila = static_cast<std::size_t>(inicio.fila - 1);
    const auto col = static_cast<std::size_t>(inicio.columna - 1);
    // The tests for 1 or more come before the unsigned indexes are used, because a row or column
    // of 0 would have wrapped to a huge number.
    if (inicio.fila >= 1 && fila < nodos.size() && inicio.columna >= 1 && col < nodos[fila].size()) {
        grupo_->x = nodos[fila][col].x;
        // Raised by half the height of the standing sprite, so that the node lies at his feet and
        // not at his middle.
        grupo_->y = nodos[fila][col].y - sprite(parado)->contentHeight() / 2;
    }
    animActual_ = parado;
    grupo_->alpha = 1;
    auto* sp = sprite(parado);
    sp->alpha = 1;
    sp->prepare();
    sp->play();
}

// Removes only what is displayed: route, node, depth and current object survive. Calling it twice
// is harmless, because empty slots and an empty group are skipped.
void Personaje::Destroy() {
    for (auto& sp : sprites_) {
        if (!sp) continue;
        // Detached first, so that removing a sprite cannot lead to the end of its pose being
        // handled.
        sp->onEnd = nullptr;
        sp->removeSelf();
        sp.reset();
    }
    if (grupo_) {
        grupo_->removeSelf();
        grupo_.reset();
    }
}

void Personaje::SetAlFrente() {
    if (grupo_) grupo_->toFront();
}

void Personaje::SetVisible(bool visible) {
    // Works on the group, so the choice of visible sprite inside it is kept and comes back
    // unchanged.
    if (grupo_) grupo_->alpha = visible ? 1.0f : 0.0f;
}

void Personaje::PausaAnim(bool pausar) {
    if (auto* sp = sprite(animActual_)) {
        if (pausar)
            sp->pause();
        else
            sp->play();
    }
}

bool Personaje::IsPjParado() const {
    return EsParado(animActual_);
}

// Switches the visible sprite, hiding the old one first, which also works when both are the same.
// While there is no group it only records the id.
void Personaje::MuestraAnim(AnimPJ id) {
    if (!grupo_) {
        animActual_ = id;
        return;
    }
    if (auto* viejo = sprite(animActual_)) {
        viejo->alpha = 0;
        viejo->pause();
    }
    animActual_ = id;
    auto* sp = sprite(id);
    sp->prepare();
    sp->alpha = 1;
    sp->play();
}

// Breaks off whatever he was doing: route, step and target object are all dropped, so no action
// follows. Without an id he ends up facing right.
void Personaje::FuerzaPararPJ(std::optional<AnimPJ> idAnimacion) {
    ruta_.reset();
    paso_.reset();
    setObjetoActual(nullptr);
    MuestraAnim(idAnimacion.value_or(AnimPJ::PARADO_DERECHA));
}

void Personaje::setObjetoActual(ObjetoPtr objeto) {
    // Letting go of the object also discards the item script waiting on it; otherwise an abandoned
    // walk would leave it to run on a later visit.
    if (!objeto && objetoActual_) objetoActual_->combPendiente.reset();
    objetoActual_ = std::move(objeto);
}

std::optional<Ruta> Personaje::getRutaActual() const {
    if (!ruta_ || ruta_->empty()) return std::nullopt;
    return ruta_;
}

// The difference in columns and rows from the current node: from column 4, row 7 to column 5, row
// 6 it is (1, -1). Rows grow downwards, so a negative y is a step up.
PasoDir Personaje::ConstruyeDireccion(NodoObj nodo) const {
    return {.x = nodo.columna - nodoActual_.x, .y = nodo.fila - nodoActual_.y};
}

AnimPJ Personaje::AnimParaPaso(PasoDir p) const {
    if (p.y == 0) return p.x > 0 ? AnimPJ::DERECHA : AnimPJ::IZQUIERDA;
    if (p.x == 0) return p.y > 0 ? AnimPJ::ABAJO : AnimPJ::ARRIBA;
    if (p.y < 0) return p.x > 0 ? AnimPJ::DERECHA_ARRIBA : AnimPJ::IZQUIERDA_ARRIBA;
    return p.x > 0 ? AnimPJ::DERECHA_ABAJO : AnimPJ::IZQUIERDA_ABAJO;
}

// Called with a new route and again by Movimiento at each node with what remains. The first entry
// is the node to walk to next, not the one he stands on; an empty route means that the walk is
// over.
void Personaje::preMovimiento(const Ruta& ruta) {
    if (!ruta.empty()) {
        ruta_ = ruta;
        paso_ = ConstruyeDireccion(ruta.front());
        const AnimPJ anim = AnimParaPaso(*paso_);
        // Consecutive steps in one direction keep the running animation; showing it again at each
        // node would interrupt the walk cycle.
        if (anim == animActual_) return;
        if (anim == AnimPJ::ARRIBA || anim == AnimPJ::ABAJO) {
            // After a straight vertical walk he stands facing the side he faced before it.
            const auto& antes = tabla_[Id(animActual_)];
            // Turning from DERECHA to ARRIBA copies PARADO_DERECHA into ARRIBA's entry, so he
            // later stops facing right. From one vertical walk to the other, the stored side is
            // passed on.
            tabla_[Id(anim)].animParado =
                EsParado(animActual_) ? std::optional(animActual_) : antes.animParado;
        }
        MuestraAnim(anim);
        return;
    }

    ruta_.reset();
    AnimPJ parado = animActual_;
    if (!EsParado(animActual_))
        parado = tabla_[Id(animActual_)].animParado.value_or(AnimPJ::PARADO_IZQUIERDA);
    // With no step left, getReductorActual stops changing his depth while he stands.
    paso_.reset();
    if (entorno_.SetNodosEscenarioActual) entorno_.SetNodosEscenarioActual(nodoActual_, porcentaje_);
    if (objetoActual_) {
        // The action goes ahead only on the object's own walk node. If the route ended elsewhere,
        // the object is let go and he just stands.
        if (objetoActual_->nodo == getNodoActual()) {
            // The walking animation runs on until the next frame starts the action.
            if (entorno_.SetAccionPendiente) entorno_.SetAccionPendiente();
            return;
        }
        setObjetoActual(nullptr);
    }
    MuestraAnim(parado);
}

// Advances one frame and returns his x in scene pixels. It also writes the node reached into
// nivel, so the record passed in changes as he walks.
float Personaje::Movimiento(Nivel& nivel, double dt) {
    if (!ruta_ || ruta_->empty()) return pos_.x;
    const NodoObj destino = ruta_->front();
    if (!NodoEnRejilla(nivel.pathNodes, destino)) {
        log_.Linea("ERROR: nodo de la ruta fuera de la rejilla, columna " + std::to_string(destino.columna) +
                   ", fila " + std::to_string(destino.fila));
        // An empty route ends the walk at the last node reached, with the same steps as a normal
        // arrival.
        preMovimiento({});
        return pos_.x;
    }
    // Nuevo clears the step but not the route, so the direction may have to be worked out again
    // here.
    if (!paso_) paso_ = ConstruyeDireccion(destino);

    int ux = paso_->x;
    const int uy = paso_->y;
    // A straight vertical step is worked out as a diagonal one whose x is held at the node, so
    // that it takes as long as a diagonal step of the same grid.
    if (ux == 0 && uy != 0) ux = (nodoActual_.y % 2 == 0) ? -1 : 1;

    const Nodo& meta = nivel.pathNodes[destino.fila - 1][destino.columna - 1];
    const double ex = nivel.infoNodos.espacioX, ey = nivel.infoNodos.espacioY;
    // The length of the step in pixels, used to share the speed between the axes. With spacings of
    // 40 and 30 a diagonal measures 50, so a speed of 0.18 splits into 0.144 and 0.108. A straight
    // vertical step uses the same 50, so its 30 pixels take as long as the whole diagonal.
    const double L = std::sqrt((ex * ux) * (ex * ux) + (ey * uy) * (ey * uy));
    float cx = meta.x, cy = meta.y;
    bool llegaX = true, llegaY = true;
    if (L > 0 && (ux != 0 || uy != 0)) {
        const double v = nivel.infoPersonaje.velocidad;
        const double vx = v * ex / L, vy = v * ey / L;
        cx = static_cast<float>(pos_.x + dt * vx * ux);
        cy = static_cast<float>(pos_.y + dt * vy * uy);
        // Each axis stops on its own once it reaches or passes the node. In a vertical step x is
        // already there, so it counts as arrived and is pinned to the node at once; the same holds
        // for y in a horizontal one.
        llegaX = (ux > 0 && cx >= meta.x) || (ux < 0 && cx <= meta.x);
        llegaY = (uy >= 0 && cy >= meta.y) || (uy <= 0 && cy <= meta.y);
        if (llegaX) cx = meta.x;
        if (llegaY) cy = meta.y;
    }
    pos_ = {cx, cy};

    if (llegaX && llegaY) {
        // Node reached. The rest of this frame's time is dropped.
        nodoActual_ = NodoXY{.x = destino.columna, .y = destino.fila};
        // The scene's start node follows him, so a later Nuevo with this record puts him where he
        // last arrived.
        nivel.infoNodos.inicio.x = destino.columna;
        nivel.infoNodos.inicio.y = destino.fila;
        // Copied before the call, because preMovimiento replaces or clears ruta_.
        Ruta resto(ruta_->begin() + 1, ruta_->end());
        preMovimiento(resto);
    }
    return pos_.x;
}

// Not a plain getter: each call during a step with a vertical part moves the depth by paso. From
// 100 with a paso of 0.5, a step up gives 99.5 and a factor of 0.995. Without a paso the scene has
// no depth and the factor is 1.
float Personaje::getReductorActual(std::optional<float> paso) {
    if (!paso) return 1;
    if (paso_ && paso_->y != 0) {
        const float candidato = porcentaje_ + *paso * static_cast<float>(paso_->y);
        // A value of zero or less is refused and the last one kept, since it would make him vanish
        // or turn him over.
        if (candidato > 0) porcentaje_ = candidato;
    }
    return porcentaje_ / 100;
}

void Personaje::setImagenActual(const TransformacionPJ& t) {
    if (!grupo_) return;
    grupo_->xScale = t.xScale;
    grupo_->yScale = t.yScale;
    grupo_->x = t.x;
    grupo_->y = t.y;
}

float Personaje::getAlto() const {
    auto* sp = sprite(animActual_);
    return sp ? sp->contentHeight() : 0;
}

AnclaPJ Personaje::getInfoAnimActual() const {
    AnclaPJ a;
    if (!grupo_) return a;
    grupo_->screenPosition(a.x, a.y);
    // Measured on one fixed standing sprite whatever is being shown, so the anchor does not jump
    // when a pose with another frame width, such as a pick-up, comes on.
    if (auto* sp = sprite(AnimPJ::PARADO_IZQUIERDA)) {
        a.contentWidth = sp->contentWidth();
        a.contentHeight = sp->contentHeight();
    }
    return a;
}

std::optional<Orientacion> Personaje::GetDireccionProta(const ObjetoEscenario* objeto) {
    if (!objeto) {
        log_.Linea("WARNING: no existe el objeto de refencia para devolver direccion - (GetDireccionProta)");
        return std::nullopt;
    }
    // The box width is in screen pixels and is divided by the view scale to match PosOrigX: 100
    // with a box 60 wide at scale 0.5 has its centre at 100 + 30 / 0.5 = 160.
    const float centro = objeto->PosOrigX + (objeto->contentWidth() / 2) / escala_;
    // The answer is the side on which the player stands as seen from the object: a centre at 160
    // with him at 300 gives DERECHA.
    return centro < pos_.x ? Orientacion::DERECHA : Orientacion::IZQUIERDA;
}

std::optional<Orientacion> Personaje::EncaraPersonaje(const ObjetoEscenario* objeto) {
    // Reversed, because he has to look towards the object: DERECHA above becomes IZQUIERDA.
    // Without an object the empty value passes through and his pose stays as it is.
    const auto dir = GetDirContraria(GetDireccionProta(objeto));
    // The cast relies on Orientacion having the same numbers as the two standing animations.
    if (dir) MuestraAnim(static_cast<AnimPJ>(static_cast<int>(*dir)));
    return dir;
}

}  // namespace aventura
