/*
 * Shows the metro map over the scene and carries the player to the stop that is tapped. New turns
 * off touch, hides the inventory, builds the panel, stops and labels, and grows them into view. A
 * tap goes to Pulsa, which animates the stop, fades the map, records where the player will stand,
 * destroys the map and then changes scene or gives touch back. listo_ admits one tap per opening,
 * and callbacks compare exterior_ with their own copy to see whether their map is still the
 * current one.
 */
#include "screens/mapa_metro.h"

#include "core/motor.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"

namespace aventura {

MapaMetro::MapaMetro(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla)
    : p_(p), v_(v), log_(log), ancho_(anchoPantalla), alto_(altoPantalla) {}

MapaMetro::~MapaMetro() {
    if (exterior_) exterior_->removeSelf();
}

// Stops count from 1; any index outside 1 to 3 gives null, as does a valid one while no map is
// built.
std::shared_ptr<plat::Image> MapaMetro::Parada(int indice) const {
    return indice >= 1 && indice <= 3 ? parada_[static_cast<std::size_t>(indice - 1)] : nullptr;
}

std::shared_ptr<plat::Text> MapaMetro::Etiqueta(int indice) const {
    return indice >= 1 && indice <= 3 ? etiqueta_[static_cast<std::size_t>(indice - 1)] : nullptr;
}

void MapaMetro::New() {
    // A map that is still open is torn down first, so its groups don't stay on the stage.
    if (exterior_) Destroy();
    v_.HabilitaTouchJuego(false);
    v_.HabilitaTouchInventario(false);
    v_.MuestraInventario(false);
    const float H = alto_;
    // The outer group's origin is the screen's centre, so that it scales about it.
    exterior_ = plat::newGroup();
    exterior_->name = "mapaMetro";
    exterior_->x = ancho_ / 2;
    exterior_->y = H / 2;
    panel_ = plat::newGroup();
    // Everything derives from the screen's height: at H = 640 the map is 688 x 128 and the panel
    // around it 825.6 x 320.
    const float hMapa = H / 5, wMapa = hMapa * 688.f / 128.f;
    const float wPanel = 1.2f * wMapa, hPanel = 2.5f * hMapa;
    auto fondo = plat::newRect(wPanel, hPanel, 16 * H / 480);
    fondo->fill = {0, 0, 0, 150};
    auto mapa = plat::newImage("MapaMetro/mapa.png", wMapa, hMapa);
    panel_->insert(fondo);
    panel_->insert(mapa);
    paradas_ = plat::newGroup();
    etiquetas_ = plat::newGroup();
    // Read once per opening; a change in the event shows the next time the map is built.
    const bool terceraVisible = v_.GetEstadoEvento(IDs::EVENTO_MERCADO_NEGRO, false);
    for (const auto& pm : kParadas) {
        const auto i = static_cast<std::size_t>(pm.indice - 1);
        const float lado = H / pm.divisorTamanyo;
        auto img = plat::newImage(pm.imagen, lado, lado);
        img->name = pm.escenario;
        // The offsets are fractions of the panel measured from its centre, so the stops keep their
        // places on the map at any screen size.
        img->x = pm.dx * wPanel;
        img->y = pm.dy * hPanel;
        // A hidden stop takes no taps.
        if (pm.indice == 3 && !terceraVisible) img->alpha = 0;
        const int indice = pm.indice;
        img->onTap = [this, indice](const plat::TapEvent&) {
            Pulsa(indice);
            return true;
        };
        auto t = plat::newText(v_.Texto(pm.texto), plat::kSystemFont, 23 * H / 480);
        t->align = plat::TextAlign::Center;
        t->x = img->x;
        const float hT = t->localHeight();
        // The label's centre stands two text heights above or below the stop's centre.
        t->y = pm.debajo ? img->y + 2 * hT : img->y - 2 * hT;
        // Copying the alpha hides the label together with a hidden stop.
        t->alpha = img->alpha;
        paradas_->insert(img);
        etiquetas_->insert(t);
        parada_[i] = img;
        etiqueta_[i] = t;
    }
    exterior_->insert(panel_);
    exterior_->insert(paradas_);
    exterior_->insert(etiquetas_);
    exterior_->alpha = 0;
    exterior_->xScale = exterior_->yScale = kEscalaInicial;
    p_.stage.root().insert(exterior_);
    listo_ = false;
    auto exterior = exterior_;
    p_.tweens.to(exterior_, {.xScale = 1.f, .yScale = 1.f, .alpha = 1.f},
                 {.time = kApareceMs, .easing = plat::Easing::OutExpo, .onComplete = [this, exterior] {
                      // If this map was destroyed or replaced while it was opening, the pointers
                      // differ and the new state is left alone.
                      if (exterior == exterior_) listo_ = true;
                  }});
}

void MapaMetro::Pulsa(int indice) {
    if (!listo_) return;
    // Cleared at once, so a second tap during the animation can't start another trip.
    listo_ = false;
    auto parada = Parada(indice);
    auto exterior = exterior_;
    // The index isn't checked here, so callers must pass 1 to 3. The name is copied for use after
    // the animations.
    const std::string destino = kParadas[static_cast<std::size_t>(indice - 1)].escenario;
    std::weak_ptr<int> vivo = vida_;
    AnimaPulsacion(p_, parada, kZoomParada, nullptr, [this, vivo, exterior, destino] {
        p_.tweens.to(exterior, {.alpha = 0.f},
                     {.time = kFundidoMs,
                      .easing = plat::Easing::OutExpo,
                      .onComplete = [this, vivo, exterior, destino] {
                          // Goes on only if this object still exists and the faded map is still
                          // the one showing.
                          if (vivo.expired() || exterior != exterior_) return;
                          const std::string actual = v_.GetNombreEscenarioActual();
                          // Coming back into the scene left by metro, the player stands by its exit.
                          v_.SetNodosEscenarioPosPJ(actual, NodoXY{.x = 2, .y = 2}, std::nullopt, true);
                          Destroy();
                          // Choosing the present scene loads nothing, so the touch input that New
                          // turned off has to be restored here.
                          if (destino != actual) {
                              v_.PreCambiarNivel(destino);
                          } else {
                              v_.HabilitaTouchJuego(true);
                              v_.HabilitaTouchInventario(true);
                          }
                      }});
    });
}

void MapaMetro::Destroy() {
    // Going through the members' addresses lets reset clear the members themselves; null ones are
    // skipped, so a repeated call does nothing more.
    for (auto* g : {&etiquetas_, &paradas_, &panel_, &exterior_}) {
        if (*g) (*g)->removeSelf();
        g->reset();
    }
    parada_ = {};
    etiqueta_ = {};
    listo_ = false;
}

}  // namespace aventura
