/*
 * Covers the screen while one scene is swapped for another, using chains of tweens and timers. The
 * entry methods put their nodes on the stage and return at once; the remaining steps run later
 * from completion callbacks, and the level is built only after the cover is in place. The
 * four-panel change hands its optional title to the black card and waits for the card's end
 * callback before it goes on. Callbacks hold a weak pointer to vida_ and test it before using the
 * module, because they can fire after it has been destroyed.
 */
#include "core/fundidos.h"

namespace aventura {
namespace {
constexpr const char* kFuenteTitulo = "Minya Nouvelle";
// Title size for a screen 320 high; it scales with the real height, so a height of 640 gives 30 *
// (640 / 320) = 60.
constexpr float kTamTituloReferencia = 30, kAltoReferencia = 320;
}  // namespace

// ---- Title card -------------------------------------------------------------------------

fundido_ingame::fundido_ingame(plat::Platform& p, float anchoPantalla, float altoPantalla,
                               std::function<void(bool)> habilitaTouchInventario,
                               std::function<void(bool)> habilitaTouchJuego)
    : p_(p),
      ancho_(anchoPantalla),
      alto_(altoPantalla),
      habilitaTouchInventario_(std::move(habilitaTouchInventario)),
      habilitaTouchJuego_(std::move(habilitaTouchJuego)) {}

// Two independent chains start once the card is fully black: the text fades in, stays and fades
// out, while the black waits and fades. They are not synchronised. With a text the black ends 2000
// + 1500 = 3500 ms after full black and the text 1000 + 2000 + 1000 = 4000 ms after it, so touches
// come back half a second before alTerminar runs.
void fundido_ingame::CreaFundido(std::function<void()> alNegro, std::optional<std::string> texto,
                                 std::function<void()> alTerminar) {
    auto negro = plat::newRect(ancho_, alto_);
    negro->name = "fundido negro";
    negro->fill = {0, 0, 0, 255};
    negro->anchor = plat::Anchor::TopLeft;
    negro->x = 0;
    negro->y = 0;
    negro->alpha = 0;
    p_.stage.root().insert(negro);

    std::weak_ptr<int> vida = vida_;
    const bool conTexto = texto.has_value();
    plat::TweenParams aparece;
    aparece.time = kFundidoNegroMs;
    aparece.onComplete = [this, vida, negro, conTexto, alNegro = std::move(alNegro), texto = std::move(texto),
                          alTerminar = std::move(alTerminar)]() mutable {
        if (vida.expired()) return;
        if (alNegro) alNegro();

        if (conTexto) {
            // Created after alNegro has run, so that it is inserted above the black and above
            // whatever alNegro added to the root.
            auto t = plat::newText(*texto, kFuenteTitulo, kTamTituloReferencia * (alto_ / kAltoReferencia));
            t->name = "fundido texto";
            t->align = plat::TextAlign::Center;
            t->x = ancho_ / 2;
            t->y = alto_ / 2;
            t->alpha = 0;
            p_.stage.root().insert(t);
            plat::TweenParams entra;
            entra.time = kTextoAparece;
            entra.onComplete = [this, vida, t, alTerminar = std::move(alTerminar)]() mutable {
                if (vida.expired()) return;
                plat::TweenParams sale;
                sale.time = kTextoDesaparece;
                sale.delay = kTextoQueda;
                sale.onComplete = [vida, t, alTerminar = std::move(alTerminar)] {
                    // The callback owns a reference to the text, so the node can be removed even
                    // when the module is gone; only alTerminar depends on vida.
                    t->removeSelf();
                    if (!vida.expired() && alTerminar) alTerminar();
                };
                p_.tweens.to(t, {.alpha = 0.0f}, sale);
            };
            p_.tweens.to(t, {.alpha = 1.0f}, entra);
        }

        plat::TweenParams sale;
        sale.time = kNegroDesapareceMs;
        sale.delay = conTexto ? kNegroQuedaConTextoMs : kNegroQuedaMs;
        sale.onComplete = [this, vida, negro] {
            negro->removeSelf();
            if (vida.expired()) return;
            if (habilitaTouchInventario_) habilitaTouchInventario_(true);
            if (habilitaTouchJuego_) habilitaTouchJuego_(true);
        };
        p_.tweens.to(negro, {.alpha = 0.0f}, sale);
    };
    p_.tweens.to(negro, {.alpha = 1.0f}, aparece);
}

// ---- Scene-change panels ----------------------------------------------------------------

FundidoEscenario::FundidoEscenario(plat::Platform& p, float anchoPantalla, float altoPantalla,
                                   fundido_ingame& tarjeta, Entorno entorno)
    : p_(p), ancho_(anchoPantalla), alto_(altoPantalla), tarjeta_(tarjeta), env_(std::move(entorno)) {}

// The group made here also identifies the change: later callbacks compare their captured group
// with grupo_ and stop when a newer call has replaced it.
void FundidoEscenario::New(const std::string& nombreEscenario, std::optional<int> IDtexto) {
    // A change asked for while panels are still up takes over: the old panels go at once so
    // that none is left behind, and the new change runs from the start.
    if (grupo_) {
        grupo_->removeSelf();
        grupo_.reset();
        paneles_.clear();
    }
    nombreEscenario_ = nombreEscenario;
    grupo_ = plat::newGroup();
    grupo_->name = "paneles";
    p_.stage.root().insert(grupo_);
    const float W = ancho_, H = alto_;
    struct Lado {
        float w, h;
        plat::Anchor ancla;
        float x, y;
    };
    // Anchors and start points place the panels just outside the screen, with the edge that moves
    // inwards lying on the border. On a 480 by 320 screen the left panel is 240 wide with its
    // right edge at x = 0, and closing takes that edge to 240, where it meets the right panel's
    // left edge coming from 480. The other two meet at y = 160 in the same way.
    const Lado lados[] = {{W / 2, H, plat::Anchor::TopRight, 0, 0},
                          {W / 2, H, plat::Anchor::TopLeft, W, 0},
                          {W, H / 2, plat::Anchor::BottomLeft, 0, 0},
                          {W, H / 2, plat::Anchor::TopLeft, 0, H}};
    paneles_.clear();
    for (const auto& l : lados) {
        auto img = plat::newImage(kImagenPanel, l.w, l.h);
        img->name = "panel";
        img->anchor = l.ancla;
        img->x = l.x;
        img->y = l.y;
        // While the screen is covered the old scene must not take a tap: one could start a walk
        // or even a second scene change under the panels.
        img->onTap = [](const plat::TapEvent&) { return true; };
        grupo_->insert(img);
        paneles_.push_back(img);
    }
    std::weak_ptr<int> vida = vida_;
    auto grupo = grupo_;
    plat::TweenParams cierra;
    cierra.time = kCierreMs;
    p_.tweens.to(paneles_[0], {.x = W / 2}, cierra);
    p_.tweens.to(paneles_[1], {.x = W / 2}, cierra);
    p_.tweens.to(paneles_[2], {.y = H / 2}, cierra);
    // Set after three tweens have been started, so that only the fourth carries it and the
    // sequence continues once, not four times. The four share one duration, so the last one stands
    // for them all.
    cierra.onComplete = [this, vida, grupo, IDtexto] {
        if (vida.expired() || grupo != grupo_) return;
        if (env_.DestruyeComic) env_.DestruyeComic();
        // The group is tested again after the wait, since another change may have started during
        // it or during the title. Without a title the build begins 500 + 50 = 550 ms after New;
        // with one, the card adds 5000 ms.
        auto cambia = [this, vida, grupo] {
            p_.timers.after(kEsperaCambioMs, [this, vida, grupo] {
                if (!vida.expired() && grupo == grupo_) Cambia();
            });
        };
        if (IDtexto) {
            // The card must receive a string even when GetTextoIdm is not set: it calls its end
            // callback only when a text is present, and without that call the panels would stay
            // closed.
            std::string texto = env_.GetTextoIdm ? env_.GetTextoIdm(*IDtexto) : std::string();
            tarjeta_.CreaFundido(nullptr, texto, cambia);
        } else {
            cambia();
        }
    };
    p_.tweens.to(paneles_[3], {.y = H / 2}, cierra);
}

void FundidoEscenario::Cambia() {
    // Keeps the group alive and recognisable across CambiarNivel, which may run code that removes
    // it or starts another change; in either case these panels are not opened.
    auto grupo = grupo_;
    if (env_.CambiarNivel) env_.CambiarNivel(nombreEscenario_);
    // The new scene was built above the panels: lift them back on top before anything is drawn.
    if (grupo && !grupo->removed() && grupo == grupo_) {
        grupo->toFront();
        Abre();
    }
}

// Sends the panels back to the start positions set in New, so the two sets of coordinates must
// change together.
void FundidoEscenario::Abre() {
    std::weak_ptr<int> vida = vida_;
    auto grupo = grupo_;
    plat::TweenParams abre;
    abre.time = kAperturaMs;
    p_.tweens.to(paneles_[0], {.x = 0.0f}, abre);
    p_.tweens.to(paneles_[1], {.x = ancho_}, abre);
    p_.tweens.to(paneles_[2], {.y = 0.0f}, abre);
    abre.onComplete = [this, vida, grupo] {
        // Removes its own group first, whatever has happened to the module. The members are
        // cleared only if they still belong to this change; clearing grupo_ is what makes IsActivo
        // false.
        grupo->removeSelf();
        if (vida.expired() || grupo != grupo_) return;
        grupo_.reset();
        paneles_.clear();
    };
    p_.tweens.to(paneles_[3], {.y = alto_}, abre);
}

// ---- Opening cover ----------------------------------------------------------------------

FundidoInicial::FundidoInicial(plat::Platform& p, float anchoPantalla, float altoPantalla)
    : p_(p), ancho_(anchoPantalla), alto_(altoPantalla) {}

void FundidoInicial::New(const std::string& nombreEscenario,
                         std::function<void(const std::string&)> cambiarNivel) {
    nombreEscenario_ = nombreEscenario;
    auto cubierta = plat::newImage(kImagenPanel, ancho_, alto_);
    cubierta->name = "cubierta";
    cubierta->anchor = plat::Anchor::TopLeft;
    cubierta->x = 0;
    cubierta->y = 0;
    cubierta->alpha = 0;
    p_.stage.root().insert(cubierta);
    cubierta_ = cubierta;
    std::weak_ptr<int> vida = vida_;
    // A zero-length tween makes the cover opaque, and the build hangs from its completion plus a
    // 50 ms wait, so the level never starts building before the cover has been made opaque.
    plat::TweenParams ya;
    ya.time = 0;
    ya.onComplete = [this, vida, cubierta, cambiarNivel = std::move(cambiarNivel)] {
        if (vida.expired()) return;
        p_.timers.after(kEsperaCambioMs, [this, vida, cubierta, cambiarNivel] {
            if (vida.expired()) return;
            if (cambiarNivel) cambiarNivel(nombreEscenario_);
            // The level just built may have been inserted above the cover, so it is raised again
            // before the fade, which runs even when no cambiarNivel was given.
            cubierta->toFront();
            plat::TweenParams desvanece;
            desvanece.time = kDesvanecerMs;
            desvanece.onComplete = [this, vida, cubierta] {
                cubierta->removeSelf();
                // A later New may have stored another cover by now; that one must stay referenced.
                if (!vida.expired() && cubierta_ == cubierta) cubierta_.reset();
            };
            p_.tweens.to(cubierta, {.alpha = 0.0f}, desvanece);
        });
    };
    p_.tweens.to(cubierta, {.alpha = 1.0f}, ya);
}

}  // namespace aventura
