/*
 * Builds the questions as a column of touchable items inside one group and moves that group as a
 * whole when the player drags it. Construye clears any earlier list, lays the items out from the
 * top and decides whether they overflow the screen, which governs the arrows and where a drag
 * comes to rest. A tap locks in one choice, plays a pulse and only then calls elegida_, whose
 * owner may remove the list from inside that call. Borra therefore has to work at any moment, also
 * with no list up.
 */
#include "dialogue/lista_preguntas.h"

#include <algorithm>

#include "platform/device.h"

namespace aventura {
namespace {

constexpr const char* SELECTOR = "SistemaTexto/sel_pregunta.png";
constexpr const char* PANEL_ARRIBA = "SistemaTexto/PregTop.png";
constexpr const char* PANEL_MEDIO = "SistemaTexto/PregMedio.png";
constexpr const char* PANEL_ABAJO = "SistemaTexto/PregAbajo.png";
constexpr const char* MARCA = "SistemaTexto/respuestaElegida.png";
constexpr const char* FLECHA = "SistemaTexto/flecha_diag.png";
// Width over height for the selector, but height over width for the two panel strips.
constexpr float ASPECTO_SELECTOR = 167.0f / 123.0f;
constexpr float ASPECTO_ARRIBA = 57.0f / 982.0f;
constexpr float ASPECTO_ABAJO = 26.0f / 982.0f;

}  // namespace

ListaPreguntas::ListaPreguntas(plat::Platform& p, Registro& log, plat::Group& capa, float W, float H)
    : p_(p), log_(log), capa_(capa), W_(W), H_(H), sy_(H / 480.0f) {}

ListaPreguntas::~ListaPreguntas() {
    Borra();
}

// The text is made first, since its wrapped height sets the panel's, and the item is as tall as
// the larger of panel and selector. On an 800 by 480 screen the selector is 60 high and about 81
// wide, and the panel runs from about 102 to 720. The group sits at the item's centre, so each
// child's x has cx taken off.
void ListaPreguntas::CreaItem(ItemPregunta datos, float arriba) {
    const float altoSel = H_ / 8;
    const float anchoSel = altoSel * ASPECTO_SELECTOR;
    const float izqSel = anchoSel / 4;
    const float izqPanel = izqSel + anchoSel;
    const float derPanel = 0.9f * W_;
    const float anchoPanel = derPanel - izqPanel;
    const float altoArriba = anchoPanel * ASPECTO_ARRIBA;
    const float altoAbajo = anchoPanel * ASPECTO_ABAJO;

    auto letra = plat::newText(datos.texto, plat::kSystemFont, TAMANO_LETRA * sy_, 0.9f * anchoPanel);
    letra->align = plat::TextAlign::Center;
    const float altoTexto = letra->localHeight();
    const float altoPanel = altoArriba + altoTexto + altoAbajo;
    const float alto = std::max(altoPanel, altoSel);
    const float cx = (izqSel + derPanel) / 2;
    // Children are placed about the item's centre, so that its pulse grows from the middle.
    const float y0 = -alto / 2 + (alto - altoPanel) / 2;  // the panel's top

    Item it;
    it.datos = std::move(datos);
    it.alto = alto;
    it.g = plat::newGroup();
    it.g->name = "pregunta:" + std::to_string(it.datos.indice);
    it.g->x = cx;
    it.g->y = arriba + alto / 2;

    auto sel = plat::newImage(SELECTOR, anchoSel, altoSel);
    sel->x = izqSel + anchoSel / 2 - cx;
    sel->y = 0;
    it.g->insert(sel);
    const float centroPanel = (izqPanel + derPanel) / 2 - cx;
    auto top = plat::newImage(PANEL_ARRIBA, anchoPanel, altoArriba);
    top->x = centroPanel;
    top->y = y0 + altoArriba / 2;
    it.g->insert(top);
    auto medio = plat::newImage(PANEL_MEDIO, anchoPanel, altoTexto);
    medio->x = centroPanel;
    medio->y = y0 + altoArriba + altoTexto / 2;
    it.g->insert(medio);
    auto abajo = plat::newImage(PANEL_ABAJO, anchoPanel, altoAbajo);
    abajo->x = centroPanel;
    abajo->y = y0 + altoArriba + altoTexto + altoAbajo / 2;
    it.g->insert(abajo);
    letra->x = centroPanel;
    letra->y = (top->y + abajo->y) / 2;
    it.g->insert(letra);
    it.marca = plat::newImage(MARCA, altoSel, altoSel);
    it.marca->alpha = 0;
    it.marca->x = sel->x - altoSel / 4.5f;
    it.marca->y = sel->y;
    it.g->insert(it.marca);
    // One invisible box over the whole item takes its taps and the list's drags.
    it.zona = plat::newRect(derPanel - izqSel, alto);
    it.zona->alpha = 0;
    // Needed because the box has alpha 0 and still has to receive touches.
    it.zona->hitTestInvisible = true;
    it.g->insert(it.zona);

    lista_->insert(it.g);
    items_.push_back(std::move(it));
}

void ListaPreguntas::Construye(std::vector<ItemPregunta> items, std::function<void(ItemPregunta)> elegida) {
    Borra();
    elegida_ = std::move(elegida);
    lista_ = plat::newGroup();
    lista_->name = "listaPreguntas";
    capa_.insert(lista_);
    // The list takes its taps above anything the scene, the inventory or the phone put up.
    capa_.toFront();
    float arriba = 0;
    for (auto& d : items) {
        CreaItem(std::move(d), arriba);
        arriba += items_.back().alto + H_ / 20;
    }
    // Takes off the gap after the last item. On a 480 high screen two items of 80 bring arriba to
    // 208, and the list measures 184.
    alto_ = items_.empty() ? 0 : arriba - H_ / 20;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The box's own handler would keep the box alive if it held a shared pointer to it. The
        // handlers carry an index rather than a reference because items_ may move its elements as
        // it grows.
        std::weak_ptr<plat::Node> zona = items_[i].zona;
        items_[i].zona->onTap = [this, i](const plat::TapEvent&) { return onTapPregunta(i); };
        items_[i].zona->onTouch = [this, zona](const plat::TouchEvent& e) {
            return onTouchListaPreguntas(e, zona.lock());
        };
    }
    lista_->y = H_ / 20;
    // With the top at H_ / 20, this holds when the items alone are taller than the screen.
    activado_ = Arriba() + alto_ > H_ + H_ / 20;

    // CreaFlechasScroll
    const float lado = H_ / 10;
    flechaArriba_ = plat::newImage(FLECHA, lado, lado);
    flechaArriba_->x = W_ / 2;
    flechaArriba_->y = 1.05f * lado / 2;
    flechaArriba_->alpha = 0;
    flechaAbajo_ = plat::newImage(FLECHA, lado, lado);
    flechaAbajo_->rotation = 180;
    flechaAbajo_->x = W_ / 2;
    flechaAbajo_->y = H_ - 1.05f * lado / 2;
    flechaAbajo_->alpha = 0;
    // The arrows hang from the layer and not from the list, so they stay put during a drag.
    capa_.insert(flechaArriba_);
    capa_.insert(flechaAbajo_);
    RefrescaFlechas();

    preguntaElegida_ = false;
    mostrada_ = true;
}

void ListaPreguntas::Borra() {
    mostrada_ = false;
    p_.tweens.cancel(anim_);
    // Otherwise the stage's focus would stay on a box that is being taken away.
    if (isFocus_) {
        p_.stage.setFocus(nullptr);
        isFocus_ = false;
    }
    for (auto& it : items_) {
        it.zona->onTap = nullptr;
        it.zona->onTouch = nullptr;
        // Stops a pulse still running, which would otherwise go on to report a choice from a list
        // already gone.
        p_.tweens.cancelAll(it.g.get());
        p_.tweens.cancelAll(it.marca.get());
    }
    items_.clear();
    if (flechaArriba_) flechaArriba_->removeSelf();
    if (flechaAbajo_) flechaAbajo_->removeSelf();
    flechaArriba_.reset();
    flechaAbajo_.reset();
    if (lista_) lista_->removeSelf();
    lista_.reset();
    alto_ = 0;
}

bool ListaPreguntas::onTapPregunta(std::size_t i) {
    // After the first tap the rest are swallowed until Construye builds a new list.
    if (preguntaElegida_ || i >= items_.size()) return true;
    preguntaElegida_ = true;
    Item& it = items_[i];
    auto marca = it.marca;
    auto fundido =
        std::make_shared<plat::TweenHandle>(p_.tweens.to(marca, {.alpha = 1.0f}, {.time = FUNDIDO_MARCA_MS}));
    auto g = it.g;
    // The pulse grows for 200 ms and shrinks for 300, so the choice is reported about half a
    // second after the tap, when the 400 ms fade of the mark has had time to finish.
    p_.tweens.to(
        g, {.xScale = ESCALA_PULSO, .yScale = ESCALA_PULSO},
        {.time = PULSO_CRECE_MS, .easing = plat::Easing::InOutExpo, .onComplete = [this, g, fundido, i] {
             p_.tweens.to(
                 g, {.xScale = 1.0f, .yScale = 1.0f},
                 {.time = PULSO_ENCOGE_MS, .easing = plat::Easing::OutExpo, .onComplete = [this, fundido, i] {
                      p_.tweens.cancel(*fundido);
                      if (i >= items_.size() || !elegida_) return;
                      // Both are copied because the callback may call Borra, which empties items_,
                      // or Construye, which replaces elegida_.
                      ItemPregunta datos = items_[i].datos;
                      auto alElegir = elegida_;
                      alElegir(std::move(datos));
                  }});
         }});
    return true;
}

bool ListaPreguntas::onTouchListaPreguntas(const plat::TouchEvent& e,
                                           const std::shared_ptr<plat::Node>& zona) {
    if (!lista_) return true;
    switch (e.phase) {
        case plat::Phase::Began:
            // A finger put down while the list is still settling takes over from that movement.
            p_.tweens.cancel(anim_);
            if (zona) p_.stage.setFocus(zona);
            isFocus_ = true;
            // The finger's offset from the list's top. With the list at 24 and the finger at 200
            // it is 176, so moving to 150 asks for a top of -26.
            y0_ = e.y - lista_->y;
            posAnt_ = lista_->y;
            break;
        case plat::Phase::Moved: {
            if (!isFocus_) break;
            auxY_ = e.y - y0_;
            direccion_ = auxY_ > posAnt_ ? 1 : -1;
            // Tested on the position before the move. At a height of 480 the list follows
            // downwards while its top is above 48, and upwards while its bottom is below 432 or,
            // for a list that fits, while its top is below -24.
            const bool sigue =
                (direccion_ == 1 && Arriba() < H_ / 10) ||
                (direccion_ == -1 && ((Arriba() > -H_ / 20 && !activado_) || Abajo() > 0.9f * H_));
            if (sigue) {
                lista_->y = auxY_;
            } else {
                // Past the rest zones the list only creeps, and the finger drags it on from there.
                lista_->y += static_cast<float>(direccion_) * AVANCE_LENTO * sy_;
                y0_ = e.y - lista_->y;
            }
            posAnt_ = auxY_;
            RefrescaFlechas();
            break;
        }
        case plat::Phase::Ended:
        case plat::Phase::Cancelled: {
            if (isFocus_) p_.stage.setFocus(nullptr);
            isFocus_ = false;
            float destino = H_ / 20;
            // True when the list's middle lies above the screen's. With a height of 480 and a list
            // of 600, a top of -100 gives -100 < -20, and the list settles at -144 with its bottom
            // 24 above the edge; a top of -40 gives -40 < -80, which fails, and it returns to 24.
            if (activado_ && Arriba() < H_ - Abajo()) destino = H_ - alto_ - H_ / 20;
            const float ahora = lista_->y;
            // The list is put at its destination for a moment so that the arrows are set for where
            // it will stop; they are not refreshed during the movement.
            lista_->y = destino;
            RefrescaFlechas();
            lista_->y = ahora;
            anim_ = p_.tweens.to(lista_, {.y = destino}, {.easing = plat::Easing::OutExpo});
            break;
        }
    }
    return true;
}

void ListaPreguntas::RefrescaFlechas() {
    // A list that fits keeps the alpha 0 its arrows were created with.
    if (!activado_ || !flechaArriba_ || !flechaAbajo_) return;
    flechaArriba_->alpha = Arriba() < 0 ? 1.0f : 0.0f;
    flechaAbajo_->alpha = Abajo() > H_ ? 1.0f : 0.0f;
}

float ListaPreguntas::Arriba() const {
    return lista_ ? lista_->y : 0;
}

float ListaPreguntas::Alto() const {
    return alto_;
}

bool ListaPreguntas::Desborda() const {
    return activado_;
}

bool ListaPreguntas::FlechaArribaVisible() const {
    return flechaArriba_ && flechaArriba_->alpha > 0;
}

bool ListaPreguntas::FlechaAbajoVisible() const {
    return flechaAbajo_ && flechaAbajo_->alpha > 0;
}

std::vector<ListaPreguntas::InfoItem> ListaPreguntas::Items() const {
    std::vector<InfoItem> r;
    for (const auto& it : items_) {
        float x = 0, y = 0;
        // Asked of the group each time, so the centres follow a drag; the width is that of the
        // touch box.
        it.g->screenPosition(x, y);
        r.push_back({.texto = it.datos.texto,
                     .indice = it.datos.indice,
                     .x = x,
                     .y = y,
                     .ancho = it.zona->width,
                     .alto = it.alto});
    }
    return r;
}

}  // namespace aventura
