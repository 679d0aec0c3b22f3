/*
 * Shows one speech bubble at a time and slides framed portraits in and out at the sides of the
 * screen. CreaBocadillo replaces the current bubble and starts a fade-in; when that ends,
 * AlFinFundido gives a remark its timer and its tap, while conversation text waits for
 * BorrarBocadillo. Portraits are created and placed out of view first, then shown by id. The two
 * halves meet when a remark is shown under the protagonist's portrait, which then leaves with it.
 * Tween and timer callbacks use this object, so their handles are cancelled before a bubble goes.
 */
#include "dialogue/bocadillo.h"

#include <algorithm>
#include <cmath>

#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

constexpr plat::Color COLOR_CAJA{244, 246, 239, 255};
constexpr plat::Color NEGRO{0, 0, 0, 255};
// Portrait frame: a third of the screen high, with the picture tilted inside it.
constexpr float ASPECTO_MARCO = 388.0f / 332.0f;
constexpr float LADO_FOTO = 0.745f;
constexpr float GIRO_FOTO = 7.5f;
// The gap a portrait keeps to the screen's top or bottom edge, as a share of its half height.
constexpr float MARGEN_AVATAR = 1.3f;

}  // namespace

void TiempoTexto::Update(int porcentaje) {
    // The clamp keeps the factor between 5 and 100, so no display time falls to zero. Speed 50
    // gives 110 ms per byte with a minimum of 4150 ms; speed 95 or more gives 11 ms and 415 ms.
    const int p = std::clamp(porcentaje, 0, VELOCIDAD_MAXIMA);
    msPorByte_ = 2.2 * (100 - p);
    minimo_ = 83.0 * (100 - p);
}

double TiempoTexto::Get(std::string_view texto) const {
    // Short and empty texts get the minimum. At speed 50, 20 bytes would come to 2200 ms and are
    // raised to 4150, while 60 bytes get 6600.
    return std::max(msPorByte_ * static_cast<double>(texto.size()), minimo_);
}

Bocadillos::Bocadillos(plat::Platform& p, Registro& log, plat::Group& capa, float W, float H,
                       EntornoBocadillos e)
    : p_(p), log_(log), capa_(capa), W_(W), H_(H), sx_(W / 800.0f), sy_(H / 480.0f), e_(std::move(e)) {
    // The protagonist's portrait lives for the whole run, hidden at the left edge, at the bottom.
    idProta_ = RutaAvatar(NPC::X);
    Retrato r{.ID = idProta_};
    r.g = CreaRetrato(idProta_, r.ancho, r.alto);
    r.g->alpha = 0;
    capa_.insert(r.g);
    // The protagonist must stay entry 0: CreaBocadillo takes him with front(), and
    // BorraAvataresNPC keeps just the first entry.
    avatares_.push_back(std::move(r));
    PosicionaAvatar(idProta_, Orientacion::IZQUIERDA, std::nullopt, false);
}

Bocadillos::~Bocadillos() {
    if (bocadillo_) {
        // The callbacks capture this, so none may fire after destruction. The nodes hang in capa_,
        // which is not owned here, so they are taken out by hand.
        p_.timers.cancel(bocadillo_->anim);
        p_.tweens.cancel(bocadillo_->animFadeIn);
        bocadillo_->g->removeSelf();
    }
    for (auto& r : avatares_) {
        p_.tweens.cancel(r.anim);
        r.g->removeSelf();
    }
}

std::shared_ptr<plat::Group> Bocadillos::CreaRetrato(const std::string& ruta, float& ancho,
                                                     float& alto) const {
    // On a screen 480 high the frame is 160 high and about 187 wide, and the photo about 119 a
    // side.
    alto = H_ / 3;
    ancho = alto * ASPECTO_MARCO;
    auto g = plat::newGroup();
    g->name = "avatar:" + ruta;
    auto marco = plat::newImage(MARCO, ancho, alto);
    g->insert(marco);
    const float lado = LADO_FOTO * alto;
    auto foto = plat::newImage(ruta, lado, lado);
    foto->rotation = GIRO_FOTO;
    foto->x = -ancho / 14;
    foto->y = alto / 35;
    g->insert(foto);
    return g;
}

Bocadillos::Retrato* Bocadillos::Busca(const std::string& id) {
    // The result points into avatares_, so it must not be kept across a call that adds or removes
    // portraits.
    const std::string& clave = Id(id);
    for (auto& r : avatares_)
        if (r.ID == clave) return &r;
    return nullptr;
}

const Bocadillos::Retrato* Bocadillos::Busca(const std::string& id) const {
    // The other overload changes nothing, so dropping const for the search is harmless, and the
    // result is const again.
    return const_cast<Bocadillos*>(this)->Busca(id);
}

float Bocadillos::XOculta(const Retrato& r) const {
    // The centre lies half a width beyond the edge, so the frame just clears the screen: with a
    // width of 187 on a screen of 800, x is 893.5 or -93.5.
    return r.direccion == Orientacion::DERECHA ? W_ + r.ancho / 2 : -r.ancho / 2;
}

// --- The bubble ----------------------------------------------------------------------------

void Bocadillos::CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho,
                               float alto, bool esDialogo, bool forzarAvatar) {
    // Tested before anything is removed, so a missing text leaves the current bubble up. An empty
    // string is accepted.
    if (!texto) {
        log_.Linea("ERROR: texto para creaBocadillo() incorrecto!");
        return;
    }
    const std::size_t bytes = texto->size();
    float corte = 0;
    // On a screen 800 wide, 25 bytes stay on one line and 26 wrap at about 267. A conversation
    // text of 56 bytes or more wraps at 440 instead, as the second test overrides the first.
    if (bytes > MAX_BYTES_SIN_CORTE) corte = W_ / 3;
    if (esDialogo && bytes > MAX_BYTES_CORTE_CORTO) corte = W_ / 3 * 1.65f;

    const bool modoRetrato = (e_.inventarioAbierto && e_.inventarioAbierto()) || forzarAvatar;
    // Has to be read before BorrarBocadillo drops the old bubble; otherwise the portrait from the
    // last remark would stay up beside a text that does not use it.
    const bool eraRetrato = bocadillo_ && bocadillo_->isAvatar;
    BorrarBocadillo(false);
    if (!modoRetrato && eraRetrato) OcultaAvatar(idProta_);

    Burbuja b;
    b.texto = *texto;
    b.esDialogo = esDialogo;
    b.corte = corte;
    b.g = plat::newGroup();
    b.g->name = esDialogo ? "bocadillo:dialogo" : "bocadillo";
    auto letra = plat::newText(*texto, FUENTE, TAMANO_LETRA * sy_, corte);
    letra->color = NEGRO;
    letra->align = plat::TextAlign::Center;
    const float anchoCaja = letra->localWidth() + 35 * sx_;
    const float altoCaja = letra->localHeight() + 30 * sy_;
    b.caja = plat::newRect(anchoCaja, altoCaja, 20 * sy_);
    b.caja->fill = COLOR_CAJA;
    b.caja->stroke = NEGRO;
    b.caja->strokeWidth = 3 * sy_;
    b.g->insert(b.caja);
    b.g->insert(letra);

    // Right of the speaker, level with the top of his box; to his left when that would leave
    // the screen.
    float cx = x + ancho / 2 + anchoCaja / 2;
    float cy = y - alto / 2;
    // dir is the side of the box on which the speaker stands: -1 left, 1 right. With x 700, ancho
    // 60 and a box of 200 on a screen of 800, cx starts at 830, the right edge would be 930, and
    // so the box moves to 570 with dir 1.
    b.dir = -1;
    if (cx + anchoCaja / 2 > W_) {
        cx = x - ancho / 2 - anchoCaja / 2;
        b.dir = 1;
    }
    // Conversation text is centred on the speaker's height. Testing it first means an open
    // inventory does not turn it into a remark under the portrait.
    if (esDialogo) {
        cy = y;
        b.cola = COLA_SUAVE;
    } else if (modoRetrato) {
        PosicionaAvatar(idProta_, Orientacion::DERECHA, std::nullopt, false);
        Retrato& prota = avatares_.front();
        // Set after PosicionaAvatar, which puts y at the bottom. The bubble then hangs from the
        // frame's lower edge, its right side in line with the centre of the portrait at rest.
        prota.g->y = H_ / 2.5f;
        MuestraAvatar(idProta_);
        cx = W_ - anchoCaja / 2 - prota.ancho / 2;
        cy = prota.g->y + prota.alto / 2 + altoCaja / 2;
        b.dir = 1;
        b.cola = COLA_SUAVE;
        b.isAvatar = true;
    } else {
        b.cola = COLA_PUNTIAGUDA;
    }

    const float anchoCola = 32 * sx_;
    auto cola = plat::newImage(b.cola, anchoCola, 22 * sx_);
    // Dividing by 2.4 instead of 2 pulls the tail slightly inward, so that it overlaps the edge of
    // the box and leaves no gap.
    cola->x = static_cast<float>(b.dir) * (anchoCaja / 2 + anchoCola / 2.4f);
    if (b.dir == 1) cola->xScale = -1;
    b.g->insert(cola);
    b.g->x = cx;
    b.g->y = cy;
    b.g->alpha = 0;
    capa_.insert(b.g);
    // Stored before the fade starts, because AlFinFundido looks for the bubble in bocadillo_.
    bocadillo_ = std::move(b);
    bocadillo_->animFadeIn =
        p_.tweens.to(bocadillo_->g, {.alpha = 1.0f},
                     {.time = FUNDIDO_BOCADILLO_MS, .onComplete = [this] { AlFinFundido(); }});
}

void Bocadillos::AlFinFundido() {
    if (!bocadillo_) return;
    bocadillo_->animFadeIn = {};
    if (bocadillo_->esDialogo) return;
    const double t = tiempo_.Get(bocadillo_->texto);
    // Also marks the end of the fade-in: onScrollBocadillo does not move a bubble until this is
    // set.
    bocadillo_->tiempoTotal = t;
    bocadillo_->anim = p_.timers.after(t, [this] {
        if (!bocadillo_) return;
        bocadillo_->anim = {};
        // isAvatar is passed by value, so it stays valid while BorrarBocadillo destroys the bubble
        // it came from.
        BorrarBocadillo(bocadillo_->isAvatar);
    });
    bocadillo_->caja->onTap = [this](const plat::TapEvent&) {
        // onCierraBocadillo
        OcultaAvatar(idProta_);
        BorrarBocadillo(false);
        return true;
    };
}

void Bocadillos::BorrarBocadillo(bool ocultarRetrato) {
    if (bocadillo_) {
        // ZonaToque shares ownership of the box, so a caller may still hold it after the bubble is
        // gone; without its handler it no longer reacts.
        bocadillo_->caja->onTap = nullptr;
        p_.tweens.cancel(bocadillo_->animFadeIn);
        p_.timers.cancel(bocadillo_->anim);
        bocadillo_->g->removeSelf();
        bocadillo_.reset();
    }
    if (ocultarRetrato) OcultaAvatar(idProta_);
}

void Bocadillos::BorrarBocadilloAbrirInv() {
    if (bocadillo_ && !bocadillo_->isAvatar) BorrarBocadillo(false);
}

void Bocadillos::onScrollBocadillo(const AnclaPJ& ancla) {
    if (!bocadillo_ || bocadillo_->isAvatar || bocadillo_->esDialogo || !bocadillo_->tiempoTotal) return;
    if (e_.inventarioAbierto && e_.inventarioAbierto()) return;
    const float medio = bocadillo_->caja->width / 2;
    // The side chosen at creation is kept. With the player at 400, 60 wide, and a box of 200, cx
    // is 530 for dir -1 and 270 for dir 1. A remark that would cross a screen edge is removed, not
    // switched to the other side.
    const float cx = ancla.x - static_cast<float>(bocadillo_->dir) * (ancla.contentWidth / 2 + medio);
    if (cx - medio < 0 || cx + medio > W_) {
        BorrarBocadillo(false);
        return;
    }
    bocadillo_->g->x = cx;
    bocadillo_->g->y = ancla.y - ancla.contentHeight / 2;
}

std::optional<Bocadillos::InfoBocadillo> Bocadillos::Bocadillo() const {
    if (!bocadillo_) return std::nullopt;
    const auto& b = *bocadillo_;
    return InfoBocadillo{.texto = b.texto,
                         .x = b.g->x,
                         .y = b.g->y,
                         .ancho = b.caja->width,
                         .alto = b.caja->height,
                         .dir = b.dir,
                         .isAvatar = b.isAvatar,
                         .esDialogo = b.esDialogo,
                         .corte = b.corte,
                         .cola = b.cola,
                         .tiempoTotal = b.tiempoTotal,
                         .aceptaToque = static_cast<bool>(b.caja->onTap)};
}

std::shared_ptr<plat::Node> Bocadillos::ZonaToque() const {
    if (!bocadillo_ || !bocadillo_->caja->onTap) return nullptr;
    return bocadillo_->caja;
}

// --- Portraits -----------------------------------------------------------------------------

void Bocadillos::CreaAvatares(const std::vector<std::string>& lista, Orientacion lado,
                              std::optional<float> y) {
    for (const auto& ruta : lista) {
        // This also catches a path listed twice. The portrait already there keeps its side and
        // position.
        if (Busca(ruta)) {
            log_.Linea("INFO: a imagen de avatar para cargar ya existe en memoria, ignorando...");
            continue;
        }
        Retrato r{.ID = ruta};
        r.g = CreaRetrato(ruta, r.ancho, r.alto);
        r.g->alpha = 0;
        capa_.insert(r.g);
        avatares_.push_back(std::move(r));
        // Finds the portrait by id, so it must already be in the list. It also sets y, which is
        // why the caller's y is applied afterwards.
        PosicionaAvatar(ruta, lado, std::nullopt, false);
        if (y) avatares_.back().g->y = *y;
    }
}

void Bocadillos::PosicionaAvatar(const std::string& id, Orientacion lado, const std::optional<AnclaPJ>& ancla,
                                 bool desdeMovil) {
    Retrato* r = Busca(id);
    if (!r) {
        log_.Linea("ERROR: avatar invalido para ponerle la posicion");
        return;
    }
    // Every portrait is drawn looking left, into the screen from the right edge; one on the left
    // is mirrored so that it looks in too.
    const bool espejo = lado == Orientacion::IZQUIERDA;
    r->g->xScale = espejo ? -1.0f : 1.0f;
    r->direccion = lado;
    // A slide still running would go on moving x after the portrait has been placed.
    p_.tweens.cancel(r->anim);
    r->posOrigX = lado == Orientacion::DERECHA ? W_ - r->ancho / 2 : r->ancho / 2;
    // XOculta reads direccion, so the side has to be stored first. Placing a portrait therefore
    // also takes it out of view until MuestraAvatar is called.
    r->g->x = XOculta(*r);
    const float medio = r->alto / 2;
    // On a screen 480 high medio is 80, so the margin puts the centre at 104 or 376. An anchor at
    // y 300 sends the portrait to 104, one at 200 to 376; with no anchor it sits flush with the
    // bottom, at 400.
    if (desdeMovil) {
        r->g->y = H_ - MARGEN_AVATAR * medio;
    } else if (ancla) {
        // Keep clear of the protagonist: at the top when he stands low, at the bottom otherwise.
        r->g->y = ancla->y > H_ - ancla->y ? MARGEN_AVATAR * medio : H_ - MARGEN_AVATAR * medio;
    } else {
        r->g->y = H_ - medio;
    }
}

void Bocadillos::MuestraAvatar(const std::string& idPedido) {
    // Copied because the caller may pass the string held in avatarVisible_, which OcultaAvatar
    // resets.
    const std::string id = Id(idPedido);
    if (!avatarVisible_ || *avatarVisible_ != id) {
        OcultaAvatar(avatarVisible_.value_or(idProta_));
        // Must follow OcultaAvatar, which clears this field.
        avatarVisible_ = id;
    }
    Retrato* r = Busca(id);
    if (!r) return;
    capa_.toFront();
    r->g->toFront();
    r->g->alpha = 1;
    // Stops a slide out that is still running, so that two tweens do not pull x in opposite
    // directions.
    p_.tweens.cancel(r->anim);
    r->anim =
        p_.tweens.to(r->g, {.x = r->posOrigX}, {.time = ENTRA_AVATAR_MS, .easing = plat::Easing::OutExpo});
}

void Bocadillos::OcultaAvatar(const std::string& id) {
    Retrato* r = Busca(id);
    if (!r) return;
    avatarVisible_.reset();
    p_.tweens.cancel(r->anim);
    r->anim =
        p_.tweens.to(r->g, {.x = XOculta(*r)}, {.time = SALE_AVATAR_MS, .easing = plat::Easing::Linear});
}

std::optional<PosAvatar> Bocadillos::GetPosAvatar(const std::string& id) const {
    const Retrato* r = Busca(id);
    if (!r) return std::nullopt;
    // Gives the resting x, not the current one, so a bubble can be placed while the portrait is
    // still sliding in.
    return PosAvatar{.x = r->posOrigX, .y = r->g->y, .tamX = r->ancho, .tamY = r->alto};
}

std::optional<std::size_t> Bocadillos::GetIndiceAvatar(const std::string& id) const {
    const std::string& clave = Id(id);
    for (std::size_t i = 0; i < avatares_.size(); ++i)
        if (avatares_[i].ID == clave) return i;
    return std::nullopt;
}

std::optional<Orientacion> Bocadillos::DireccionAvatar(const std::string& id) const {
    const Retrato* r = Busca(id);
    if (!r) return std::nullopt;
    return r->direccion;
}

void Bocadillos::BorraAvataresNPC() {
    for (std::size_t i = 1; i < avatares_.size(); ++i) {
        p_.tweens.cancel(avatares_[i].anim);
        avatares_[i].g->removeSelf();
        // Otherwise AvatarVisible would go on naming a portrait that has been removed.
        if (avatarVisible_ && *avatarVisible_ == avatares_[i].ID) avatarVisible_.reset();
    }
    avatares_.resize(1);
}

std::vector<Bocadillos::InfoAvatar> Bocadillos::Avatares() const {
    std::vector<InfoAvatar> r;
    for (const auto& a : avatares_)
        r.push_back({.ID = a.ID,
                     .x = a.g->x,
                     .y = a.g->y,
                     .ancho = a.ancho,
                     .alto = a.alto,
                     .posOrigX = a.posOrigX,
                     .direccion = a.direccion,
                     .espejo = a.g->xScale < 0,
                     .alpha = a.g->alpha});
    return r;
}

}  // namespace aventura
