/*
 * Plays a comic as a chain of tweens and timers. New() locks the game's input, builds the hidden
 * buttons and puts up the first vignette; its bubbles then follow one another, each started by the
 * previous one's timeout or by a tap. After the last bubble the buttons slide in, and they lead to
 * CambiaVinyeta(), which restarts the chain on another vignette, or to the end of the comic. While
 * imagenes_ holds a value a comic is open, and ocupado_ blocks the buttons during a change.
 * Delayed steps check Vigente() before touching the player.
 */
#include "screens/comic.h"

#include <algorithm>

namespace aventura {
namespace {

// The vignettes are drawn for this reference screen and scaled to fit the real one.
constexpr float kAnchoReferencia = 800;
constexpr float kAltoReferencia = 480;

// Must differ from -1 and 1, which PulsaBoton() passes on as paging directions.
constexpr int kDireccionFin = 2;

const std::string kDiscontinua(28, '-');

}  // namespace

ReproductorComic::ReproductorComic(plat::Platform& p, Registro& log, float anchoPantalla, float altoPantalla,
                                   std::vector<comics::Comic> datos, EntornoComic entorno)
    : p_(p),
      log_(log),
      W_(anchoPantalla),
      H_(altoPantalla),
      comics_(std::move(datos)),
      e_(std::move(entorno)) {}

// The tap listener captures this with no liveness check, so it has to be removed here. Queued
// tweens and timers need no such step: they hold a weak pointer to vivo_, which expires with the
// player.
ReproductorComic::~ReproductorComic() {
    if (toque_) p_.stage.removeListener(toque_);
}

// The order of the tests matters: generacion_ and imagenes_ are read through this, which is valid
// only if vivo has not expired. The capture is weak because a strong copy would keep vivo_ alive
// and defeat the test. The generation rejects callbacks of an earlier comic even when another one
// is now open.
std::function<bool()> ReproductorComic::Vigente() {
    std::weak_ptr<Vivo> vivo = vivo_;
    const unsigned gen = generacion_;
    return [this, vivo, gen] { return !vivo.expired() && generacion_ == gen && imagenes_.has_value(); };
}

// A higher percentage means shorter bubbles: 0 gives 220 ms per byte with a minimum of 8300 ms, 70
// gives 66 and 2490. The cap at 95 leaves 11 and 415, so the times never reach zero.
void ReproductorComic::UpdateTiempoPalabra(int porcentaje) {
    const double p = std::clamp(porcentaje, 0, 95);
    msPorByte_ = 2.2 * (100 - p);
    msMinimo_ = 83 * (100 - p);
}

// Length is counted in bytes, so a multi-byte character adds more than one share. With the initial
// 65 and 2500, a text of 20 bytes gets the minimum of 2500 ms and one of 60 bytes gets 3900 ms.
double ReproductorComic::TiempoBocadillo(const std::string& texto) const {
    return std::max(msPorByte_ * static_cast<double>(texto.size()), msMinimo_);
}

// Fits the 800 by 480 shape to the width first and, if that is too tall, to the height. A 1000 by
// 500 screen would need a height of 600, so the image becomes about 833 by 500. The path uses
// comicActual_, which must be set beforehand.
std::shared_ptr<plat::Image> ReproductorComic::NuevaImagen(int numVinyeta) const {
    float ancho = W_, alto = W_ * kAltoReferencia / kAnchoReferencia;
    if (alto > H_) {
        alto = H_;
        ancho = H_ * kAnchoReferencia / kAltoReferencia;
    }
    auto img = plat::newImage(
        "Comic/" + std::to_string(comicActual_) + "/" + std::to_string(numVinyeta) + ".jpg", ancho, alto);
    img->x = W_ / 2;
    img->y = H_ / 2;
    img->name = "vinyeta";
    return img;
}

// The button starts transparent at the bottom of the screen; the caller sets x to a screen edge,
// from where MuestraFlechas() slides it in.
std::shared_ptr<plat::Image> ReproductorComic::NuevoBoton(const std::string& imagen, float lado,
                                                          bool espejo) {
    auto b = plat::newImage(imagen, lado, lado);
    if (espejo) b->xScale = -1;
    b->alpha = 0;
    b->y = H_ - lado / 2;
    p_.stage.root().insert(b);
    return b;
}

void ReproductorComic::New(std::optional<int> idComic, std::optional<OpcionesMusica> musica,
                           std::function<void()> alTerminar) {
    // A rejected call returns before alTerminar is stored, so the new callback is dropped and that
    // of a comic already open stays in place.
    if (!idComic) {
        log_.Linea("ERROR: ID pasada a comic es nulo!");
        return;
    }
    // One comic at a time, and only the twelve that exist; no caller asks for anything else.
    if (*idComic < 1 || *idComic > comics::NUM_COMICS || imagenes_) {
        log_.Linea("ERROR: comic no valido o ya abierto, ignorado: " + std::to_string(*idComic));
        return;
    }
    alTerminar_ = std::move(alTerminar);
    if (musica) {
        std::weak_ptr<Vivo> vivo = vivo_;
        // This checks only that the player exists, not Vigente(), so the music changes even if the
        // comic is closed within that second.
        p_.timers.after(kMsMusica, [this, vivo, m = *musica] {
            if (vivo.expired()) return;
            if (m.stopMusica && e_.StopMusica) e_.StopMusica(*m.stopMusica + e_.extAudio);
            if (m.reproduceMusica && e_.ReproduceMusica)
                e_.ReproduceMusica(*m.reproduceMusica + e_.extAudio, m.loop.value_or(0));
        });
    }
    if (e_.HabilitaTouchJuego) e_.HabilitaTouchJuego(false);
    if (e_.HabilitaTouchInventario) e_.HabilitaTouchInventario(false);
    if (e_.SetVisibleInventario) e_.SetVisibleInventario(false);
    if (e_.OcultaBotonPausa) e_.OcultaBotonPausa();

    // Generation, comic number and imagenes_ must be set before MuestraPrimeraVinyeta(), whose
    // Vigente() captures the generation and whose Actual() indexes comics_ directly by the ID.
    ++generacion_;
    comicActual_ = *idComic;
    imagenes_.emplace();
    ocupado_ = false;

    // Button size follows the height: 80 at 480, 120 at 720.
    const float lado = 80 * H_ / 480;
    prev_ = NuevoBoton("Comic/arrowLeft.png", lado, false);
    prev_->x = 0;
    prev_->name = "comic_prev";
    next_ = NuevoBoton("Comic/arrowLeft.png", lado, true);
    next_->x = W_;
    next_->name = "comic_next";
    fin_ = NuevoBoton("Comic/pasarFin.png", lado, false);
    fin_->x = W_;
    fin_->name = "comic_fin";

    MuestraPrimeraVinyeta();

    prev_->onTap = [this](const plat::TapEvent&) {
        PulsaBoton(-1);
        return true;
    };
    next_->onTap = [this](const plat::TapEvent&) {
        PulsaBoton(1);
        return true;
    };
    fin_->onTap = [this](const plat::TapEvent&) {
        PulsaBoton(kDireccionFin);
        return true;
    };
    toque_ = p_.stage.addTapListener([this](const plat::TapEvent& e) { return onPasaBocadillo(e); });

    // IsComicAbierto() turns true only once setup is done; the player's own checks use imagenes_,
    // which is set earlier.
    abierto_ = true;
    if (e_.MenuSalirAlFrente) e_.MenuSalirAlFrente();
}

// Two optional fades run in sequence. tieneFundidoIN darkens the running level before the vignette
// appears, and tieneFundido then lifts a black cover off the vignette. With both, the first bubble
// comes after 3000 ms; with neither, at once.
void ReproductorComic::MuestraPrimeraVinyeta() {
    vinyetaActual_ = 1;
    auto vigente = Vigente();
    auto muestra = [this, vigente] {
        if (!vigente()) return;
        auto img = NuevaImagen(1);
        img->alpha = 0;
        p_.stage.root().insert(img);
        imagenes_->push_back(img);
        if (!Actual().tieneFundido) {
            img->alpha = 1;
            lanzaProxBocadillos(1, 1);
            return;
        }
        auto negro = plat::newRect(W_, H_);
        negro->anchor = plat::Anchor::TopLeft;
        negro->fill = {0, 0, 0, 255};
        p_.stage.root().insert(negro);
        // Kept in fundidos_ so that Destroy() can take the cover off the screen in mid-fade.
        fundidos_.push_back(negro);
        img->alpha = 1;
        p_.tweens.to(negro, {.alpha = 0.0f}, {.time = kMsFundido, .onComplete = [this, vigente, negro] {
                                                  // Removal needs only the captured pointer, so it can
                                                  // come before the check; the lines after it use the
                                                  // player.
                                                  negro->removeSelf();
                                                  if (!vigente()) return;
                                                  std::erase(fundidos_, negro);
                                                  lanzaProxBocadillos(1, 1);
                                              }});
    };
    if (!Actual().tieneFundidoIN) {
        muestra();
        return;
    }
    auto negro = plat::newRect(W_, H_);
    negro->anchor = plat::Anchor::TopLeft;
    negro->fill = {0, 0, 0, 255};
    negro->alpha = 0;
    p_.stage.root().insert(negro);
    fundidos_.push_back(negro);
    p_.tweens.to(negro, {.alpha = 1.0f}, {.time = kMsFundido, .onComplete = [this, vigente, negro, muestra] {
                                              negro->removeSelf();
                                              if (!vigente()) return;
                                              std::erase(fundidos_, negro);
                                              if (e_.BorrarNivelActual) e_.BorrarNivelActual();
                                              // muestra() checks again that the comic is current,
                                              // since BorrarNivelActual runs outside code that may
                                              // have closed it.
                                              muestra();
                                          }});
}

// Both numbers count from 1. A missing number or a vignette out of range is logged and ends the
// chain without showing the buttons.
void ReproductorComic::lanzaProxBocadillos(std::optional<int> numVinyeta, std::optional<int> numBocadillo) {
    if (!numVinyeta || !numBocadillo || *numVinyeta < 1 || *numVinyeta > Actual().numVinyetas) {
        log_.Linea("ERROR: (lanzaProxBocadillos) " + (numVinyeta ? std::to_string(*numVinyeta) : "nil") +
                   " " + (numBocadillo ? std::to_string(*numBocadillo) : "nil"));
        return;
    }
    const auto& frases = Actual().vinyeta[static_cast<std::size_t>(*numVinyeta - 1)].frase;
    // Running past the last bubble is the normal end of a vignette; one with no bubbles comes
    // straight here from bubble 1.
    if (*numBocadillo > static_cast<int>(frases.size())) {
        MuestraFlechas(*numVinyeta);
        return;
    }
    const auto& b = frases[static_cast<std::size_t>(*numBocadillo - 1)];
    const int idioma = static_cast<int>(e_.GetIdiomaSeleccionado ? e_.GetIdiomaSeleccionado() : Idioma::EN);
    std::optional<std::string> texto;
    if (idioma >= 1 && idioma <= NUM_IDIOMAS) texto = b.t[static_cast<std::size_t>(idioma - 1)];
    // The fallback order is English, Spanish, then the placeholder. The warning is logged whenever
    // the selected language has no text, even if a fallback is found.
    if (!texto) {
        texto = b.t[static_cast<std::size_t>(Idioma::EN) - 1];
        if (!texto) texto = b.t[static_cast<std::size_t>(Idioma::ES) - 1];
        if (!texto) texto = kSinTexto;
        log_.Linea(kDiscontinua);
        log_.Linea("WARNING: texto no encontrado, idioma sel: " + std::to_string(idioma) + " NUM VINYETA:" +
                   std::to_string(*numVinyeta) + " NUM BOCADILLO:" + std::to_string(*numBocadillo));
        log_.Linea(kDiscontinua);
    }
    CreaBocadillo(*texto, b.posX, b.posY, numBocadillo, numVinyeta);
}

void ReproductorComic::CreaBocadillo(const std::string& texto, float posX, float posY,
                                     std::optional<int> numBocadillo, std::optional<int> numVinyeta) {
    if (!numBocadillo || !numVinyeta) {
        log_.Linea("ERROR: CreaBocadillo(), numBocadillo:" +
                   (numBocadillo ? std::to_string(*numBocadillo) : std::string("nil")));
        log_.Linea("numVinyeta: " + (numVinyeta ? std::to_string(*numVinyeta) : std::string("nil")));
        return;
    }
    const auto& datos = Actual()
                            .vinyeta[static_cast<std::size_t>(*numVinyeta - 1)]
                            .frase[static_cast<std::size_t>(*numBocadillo - 1)];
    float ancho = 0;  // one line at its natural width
    if (datos.ancho)
        ancho = *datos.ancho;
    else if (texto.size() > kBytesUnaLinea)
        ancho = W_ / 2;

    // Cancels the previous bubble's tween and timer as well as removing it, so two chains never
    // advance side by side.
    QuitaBocadillo();

    auto grupo = plat::newGroup();
    grupo->name = "bocadillo";
    grupo->alpha = 0;
    // The text is created first because the box is sized from its measured width and height.
    // Margins, font and stroke scale from the 800 by 480 reference: the font is 22 at height 480
    // and 33 at 720.
    auto t = plat::newText(texto, kFuente, 22 * H_ / 480, ancho);
    t->color = {0, 0, 0, 255};
    t->align = plat::TextAlign::Center;
    auto caja =
        plat::newRect(t->localWidth() + 35 * W_ / 800, t->localHeight() + 30 * H_ / 480, 20 * H_ / 480);
    caja->fill = {244, 246, 239, 255};
    caja->stroke = plat::Color{0, 0, 0, 255};
    caja->strokeWidth = 3 * H_ / 480;
    grupo->insert(caja);
    grupo->insert(t);
    if (datos.direccion) {
        const int dir = *datos.direccion;
        auto cola = plat::newImage("Comic/senyala_izq.png", 45 * W_ / 800, 25 * W_ / 800);
        cola->name = "cola";
        // A turn of 180 degrees also swaps left and right, so the mirroring rule is reversed when
        // arriba is set. For dir = -1 with arriba, turn and mirror together leave just a vertical
        // flip.
        if ((datos.arriba && dir == -1) || (!datos.arriba && dir == 1)) cola->xScale = -1;
        if (datos.arriba) cola->rotation = 180;
        // Dividing by 2.4 and not 2 tucks the tail slightly under the box's edge: a tail 45 wide
        // is offset by 18.75 instead of 22.5, an overlap of 3.75.
        cola->x = static_cast<float>(dir) * (caja->width / 2 + cola->width / 2.4f);
        cola->y = 0;
        grupo->insert(cola);
    }
    grupo->x = posX;
    grupo->y = posY;
    p_.stage.root().insert(grupo);

    // Stored before the tween starts, because the tween's handle is kept inside it. The start time
    // is that of the fade-in, so the delay before a tap may skip includes the 250 ms of fading.
    bocadillo_ = BocadilloVivo{.grupo = grupo,
                               .texto = t,
                               .numVinyeta = *numVinyeta,
                               .numBocadillo = *numBocadillo,
                               .inicio = p_.clock.now(),
                               .aparicion = {},
                               .espera = {}};
    auto vigente = Vigente();
    const double espera = TiempoBocadillo(texto);
    const int v = *numVinyeta, n = *numBocadillo;
    bocadillo_->aparicion =
        p_.tweens.to(grupo, {.alpha = 1.0f},
                     {.time = kMsAparicionBocadillo, .onComplete = [this, vigente, grupo, espera, v, n] {
                          // Vigente() covers a closed comic; comparing the group covers a bubble
                          // replaced within the same comic. The reading time starts only after the
                          // fade, so a short text at the initial speed stays 250 + 2500 ms in all.
                          if (!vigente() || !bocadillo_ || bocadillo_->grupo != grupo) return;
                          bocadillo_->espera = p_.timers.after(espera, [this, vigente, grupo, v, n] {
                              if (!vigente() || !bocadillo_ || bocadillo_->grupo != grupo) return;
                              QuitaBocadillo();
                              // A bubble that ran its full time ends fast skipping, so the next
                              // tap must wait out the delay again.
                              saltado_ = false;
                              lanzaProxBocadillos(v, n + 1);
                          });
                      }});
}

// Stops the chain at whichever stage it has reached. A caller that wants the comic to go on has to
// launch the next bubble itself.
void ReproductorComic::QuitaBocadillo() {
    if (!bocadillo_) return;
    p_.tweens.cancel(bocadillo_->aparicion);
    p_.timers.cancel(bocadillo_->espera);
    bocadillo_->grupo->removeSelf();
    bocadillo_.reset();
}

// The first skip needs more than 1000 ms on screen, but saltado_ then lets later taps through at
// once. A tap at 1200 ms skips bubble 1, and one 100 ms into bubble 2 skips that too.
bool ReproductorComic::onPasaBocadillo(const plat::TapEvent&) {
    if (!bocadillo_) return false;
    const double transcurrido = p_.clock.now() - bocadillo_->inicio;
    if (saltado_ || transcurrido > kMsAntesDeSaltar) {
        // Copied out first, because QuitaBocadillo() resets bocadillo_.
        const int v = bocadillo_->numVinyeta, n = bocadillo_->numBocadillo;
        QuitaBocadillo();
        saltado_ = true;
        lanzaProxBocadillos(v, n + 1);
    } else {
        log_.Linea(std::string("IGNORANDO TAP ") + (saltado_ ? "true" : "false") + " " +
                   std::to_string(static_cast<long long>(transcurrido)));
    }
    // The other screen-wide handlers hear the tap as well.
    return false;
}

// Vignettes inserted after the buttons would cover them, hence toFront(). The last vignette gets
// the end button in place of the next arrow, and a comic of one vignette shows the end button
// alone. Clearing ocupado_ here lets the buttons respond while they are still sliding in.
void ReproductorComic::MuestraFlechas(int numVinyeta) {
    prev_->toFront();
    next_->toFront();
    fin_->toFront();
    auto entra = [this](const std::shared_ptr<plat::Image>& b, float x) {
        tweensBotones_.push_back(
            p_.tweens.to(b, {.x = x, .alpha = 1.0f}, {.time = kMsFlechas, .easing = plat::Easing::OutExpo}));
    };
    if (numVinyeta > 1) entra(prev_, prev_->width / 2);
    if (numVinyeta < Actual().numVinyetas)
        entra(next_, W_ - next_->width / 2);
    else
        entra(fin_, W_ - fin_->width / 2);
    ocupado_ = false;
}

void ReproductorComic::CancelaBotones() {
    for (auto& t : tweensBotones_) p_.tweens.cancel(t);
    tweensBotones_.clear();
}

void ReproductorComic::PulsaBoton(int direccion) {
    if (ocupado_ || !imagenes_) return;
    if (direccion != kDireccionFin) {
        CambiaVinyeta(direccion);
        return;
    }
    // Set before handing over, so a second press while the scene change is under way does nothing.
    ocupado_ = true;
    CancelaBotones();
    const auto& c = Actual();
    if (c.cargarEscenario) {
        if (e_.PreCambiarNivel) e_.PreCambiarNivel(*c.cargarEscenario, c.accionDespues);
    } else {
        Destroy();
    }
}

// An arrow still fading in counts as not visible, because alpha must be exactly 1.
bool ReproductorComic::IsBotonPrevVisible() const {
    return imagenes_ && prev_ && prev_->alpha == 1;
}

bool ReproductorComic::CambiaVinyeta(int direccion) {
    if (!imagenes_ || ocupado_) return false;
    const bool valida =
        (direccion == 1 && vinyetaActual_ < Actual().numVinyetas) || (direccion == -1 && vinyetaActual_ > 1);
    if (!valida) return false;
    // Stays set through the slide and all the new vignette's bubbles, until MuestraFlechas()
    // clears it.
    ocupado_ = true;
    // The button tweens must be cancelled before the buttons are hidden and moved back, or they
    // would go on changing alpha and x.
    CancelaBotones();
    for (const auto& b : {prev_, next_, fin_}) b->alpha = 0;
    prev_->x = 0;
    next_->x = W_;
    fin_->x = W_;

    vinyetaActual_ += direccion;
    saltado_ = false;
    // The vignette on screen is at the front; the new one is appended behind it and becomes the
    // front when the slide ends and the old one is erased.
    auto vieja = imagenes_->front();
    auto nueva = NuevaImagen(vinyetaActual_);
    // Both images move the same way. At W_ = 800 and direction 1, the new one goes from 1200 to
    // 400 while the old one goes from 400 to -400.
    nueva->x = W_ / 2 + static_cast<float>(direccion) * W_;
    p_.stage.root().insert(nueva);
    imagenes_->push_back(nueva);

    for (auto& t : tweensImagenes_) p_.tweens.cancel(t);
    tweensImagenes_.clear();
    tweensImagenes_.push_back(p_.tweens.to(vieja, {.x = W_ / 2 - static_cast<float>(direccion) * W_},
                                           {.time = kMsDeslizamiento, .easing = plat::Easing::OutExpo}));
    auto vigente = Vigente();
    const int v = vinyetaActual_;
    tweensImagenes_.push_back(p_.tweens.to(
        nueva, {.x = W_ / 2},
        {.time = kMsDeslizamiento, .easing = plat::Easing::OutExpo, .onComplete = [this, vigente, vieja, v] {
             if (!vigente()) return;
             p_.tweens.cancelAll(vieja.get());
             vieja->removeSelf();
             std::erase(*imagenes_, vieja);
             tweensImagenes_.clear();
             // Sound and bubbles wait until the new vignette is in place.
             const auto& sonido = Actual().vinyeta[static_cast<std::size_t>(v - 1)].sonido;
             if (sonido && e_.ReproduceSonido) e_.ReproduceSonido(*sonido + e_.extAudio);
             lanzaProxBocadillos(v, 1);
         }}));
    return true;
}

// A second call returns at once, because imagenes_ is already empty.
void ReproductorComic::Destroy() {
    if (!imagenes_) return;
    if (toque_) p_.stage.removeListener(toque_);
    CancelaBotones();
    // Iterates over pointers to the members, so that reset() clears prev_, next_ and fin_
    // themselves and not copies.
    for (auto* b : {&prev_, &next_, &fin_}) {
        if (*b) (*b)->removeSelf();
        b->reset();
    }
    for (auto& t : tweensImagenes_) p_.tweens.cancel(t);
    tweensImagenes_.clear();
    for (auto& img : *imagenes_) {
        p_.tweens.cancelAll(img.get());
        img->removeSelf();
    }
    imagenes_.reset();
    // A bubble or a fade still on screen goes with the comic.
    QuitaBocadillo();
    for (auto& f : fundidos_) f->removeSelf();
    fundidos_.clear();
    // Outdates the checks held by steps still queued for this comic.
    ++generacion_;

    // Moved to a local and then cleared explicitly, since a moved-from std::function has no
    // specified content. The callback therefore runs once per comic, and it runs while
    // IsComicAbierto() is still true and the inventory's touch is still off.
    auto fin = std::move(alTerminar_);
    alTerminar_ = nullptr;
    if (fin) fin();

    abierto_ = false;
    if (e_.HabilitaTouchInventario) e_.HabilitaTouchInventario(true);
    log_.Linea("\n[-- COMIC BORRADO OK --]");
}

}  // namespace aventura
