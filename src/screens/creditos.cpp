/*
 * Lays out the credits as one tall group and shows credits in two ways. The automatic roll fades a
 * white block in, waits, moves it up past the top of the screen, then clears the inventory, stops
 * the music and loads the main menu. The menu's credits window instead takes a block through
 * Verbos, puts it in a scroll view and slides in a back button. Both depend on the block's origin
 * being its top edge.
 */
#include "screens/creditos.h"

#include "core/motor.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"
#include "screens/ventanas.h"

namespace aventura {
namespace {

constexpr const char* kFuenteTitulo = "Bangers";
constexpr const char* kFuenteNombre = "Minya Nouvelle";

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::array<SeccionCreditos, 10>& CreditosJuego::Secciones() {
    static const std::array<SeccionCreditos, 10> tabla = {{
        // The roles go to the game's own cast; the last section thanks the open projects that
        // the game stands on.
        {573, {"Mr Haber, who takes the credit"}},
        {574, {"Inspector Llanos, who read the statements"}},
        {575, {"Rufo, with a crowbar"}},
        {576, {"Aurelio Vane"}},
        {577, {"Fermín's jukebox"}},
        {578, {"Nintenbob", "Warrio", "the security robot"}},
        {579, {"Old Tadeo", "Marisol"}},
        {580, {"Max", "Teo"}},
        {581, {"Señor Cortés, at a reasonable rate"}},
        {582,
         {"SDL and OpenAL Soft", "libsndfile and Box2D", "SQLite", "GoogleTest",
          "Comic Neue, Yanone Kaffeesatz and League Spartan"}},
    }};
    return tabla;
}

CreditosJuego::CreditosJuego(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                             float altoPantalla)
    : p_(p), v_(v), log_(log), ancho_(anchoPantalla), alto_(altoPantalla) {}

CreditosJuego::~CreditosJuego() {
    // The block hangs in the stage's tree, so it has to be detached there; the pointer is null
    // before the first roll and after a finished one.
    if (rodillo_) rodillo_->removeSelf();
}

std::shared_ptr<plat::Group> CreditosJuego::GetTextoCreditos(plat::Color color) {
    auto bloque = plat::newGroup();
    bloque->name = "creditos";
    // Sizes follow the screen's height: at 640 px a title is 44 and a name 40.
    const float tamTitulo = 22 * alto_ / 320, tamNombre = 20 * alto_ / 320;
    // Lines stack down from the block's top edge, each centred on the screen's middle.
    float yAnterior = 0;
    bool primera = true;
    for (const auto& s : Secciones()) {
        auto t = plat::newText(v_.Texto(s.titulo), kFuenteTitulo, tamTitulo);
        t->align = plat::TextAlign::Center;
        t->color = color;
        t->x = ancho_ / 2;
        const float hT = t->localHeight();
        // The first title's centre lies half its height down, which puts its top at the block's
        // origin. Later titles sit two of their own heights below the centre of the last name.
        t->y = primera ? hT / 2 : yAnterior + 2 * hT;
        primera = false;
        bloque->insert(t);
        yAnterior = t->y;
        bool primerNombre = true;
        for (const char* nombre : s.persona) {
            auto n = plat::newText(nombre, kFuenteNombre, tamNombre);
            n->align = plat::TextAlign::Center;
            n->color = color;
            n->x = ancho_ / 2;
            const float hN = n->localHeight();
            // Spacing runs from centre to centre, with a wider gap under the title. With a title
            // 50 px high at y = 25 and names 45 px high, the names fall at 25 + 60 = 85 and 85 +
            // 54 = 139, and the next title at 139 + 100 = 239.
            n->y = yAnterior + (primerNombre ? 2 / 1.5f : 1.8f / 1.5f) * hN;
            primerNombre = false;
            bloque->insert(n);
            yAnterior = n->y;
        }
    }
    return bloque;
}

void CreditosJuego::IniciaCreditosAutomaticos() {
    // A roll still on screen is taken down first, so two blocks never overlap.
    if (rodillo_) rodillo_->removeSelf();
    rodillo_ = GetTextoCreditos({255, 255, 255, 255});
    // The block's origin is its top edge; it starts just under the screen.
    const float alto = rodillo_->contentBounds().height();
    rodillo_->y = alto_;
    rodillo_->alpha = 0;
    p_.stage.root().insert(rodillo_);
    std::weak_ptr<int> vivo = vida_;
    // The callbacks hold their own pointer to the block, so they keep working on this one even if
    // the member changes.
    auto rodillo = rodillo_;
    p_.tweens.to(rodillo_, {.alpha = 1.f}, {.time = kApareceMs, .onComplete = [this, vivo, rodillo, alto] {
                                                // Ending at minus the block's height carries the
                                                // last line off the top. The time depends only on
                                                // the screen: at 640 px it is 16 seconds, so a 1600
                                                // px block covers 2240 px at 140 px a second, and a
                                                // longer block moves faster.
                                                p_.tweens.to(rodillo, {.y = -alto},
                                                             {.time = kSubidaMsA480 * alto_ / 480,
                                                              .delay = kPausaMs,
                                                              .onComplete = [this, vivo, rodillo] {
                                                                  // vida_ dies with this object, so an expired pointer
                                                                  // means that no member may be touched here.
                                                                  if (vivo.expired()) return;
                                                                  rodillo->removeSelf();
                                                                  // Only this roll's own pointer is cleared; a newer
                                                                  // block stays in place.
                                                                  if (rodillo_ == rodillo) rodillo_.reset();
                                                                  v_.EliminaAllObjetosInv();
                                                                  v_.StopAllMusica();
                                                                  // Loading the menu comes last, after which this
                                                                  // callback uses no member.
                                                                  v_.CargarMenuPrincipal();
                                                              }});
                                            }});
}

// The credits screen of the main menu: the black block in a scrolling view over a dimmed
// background, and a back button.
void VentanasMenu::MuestraCreditos() {
    // No scene runs under the main menu: nothing to pause.
    abierto_ = true;
    tipo_ = Tipo::Creditos;
    // The number identifies this opening of the window, so that a late callback can tell whether
    // its window is still the current one.
    ++ventana_;
    const float W = ancho_, H = alto_;
    grupo_ = plat::newGroup();
    grupo_->name = "creditos";
    auto sombra = plat::newRect(W, H);
    sombra->anchor = plat::Anchor::TopLeft;
    sombra->fill = {0, 0, 0, 50};
    grupo_->insert(sombra);
    vista_ = plat::newScrollView(p_.stage, W, H);
    auto bloque = v_.GetCreditos();
    // The bottom edge, not the height, is what the backing needs, since it starts at the content's
    // origin. Without a block it is 0.
    const float altoBloque = bloque ? bloque->contentBounds().yMax : 0;
    // A clear backing as wide as the screen, so that a drag anywhere scrolls.
    auto fondo = plat::newRect(W, altoBloque);
    fondo->anchor = plat::Anchor::TopLeft;
    fondo->fill = {0, 0, 0, 0};
    // The backing goes in before the text so that it lies behind it.
    vista_->content().insert(fondo);
    if (bloque) vista_->content().insert(bloque);
    grupo_->insert(vista_);
    grupo_->alpha = 0;
    p_.stage.root().insert(grupo_);
    p_.tweens.to(grupo_, {.alpha = 1.f}, {.time = kFundidoMs});

    const float hB = H / 8;
    abajo_ = BotonImagen("No_Continue.png", hB, 301.f / 120.f, v_.Texto(kTextoVolverCreditos), 0.9f, 0.05f);
    abajo_.g->x = W - abajo_.release->width / 1.6f;
    // The button starts one button height below the screen: with H = 640, hB is 80 and it slides
    // from y = 720 up to about 587.
    abajoInicioY_ = H + hB;
    abajo_.g->y = abajoInicioY_;
    abajo_.accion = [this] { PreDestroy(false, nullptr, false, nullptr, true); };
    HazPulsable(abajo_);
    p_.stage.root().insert(abajo_.g);
    const unsigned n = ventana_;
    p_.tweens.to(abajo_.g, {.y = H - hB * 2 / 3},
                 {.time = kDeslizaMs,
                  .delay = kRetrasoAbajoMs,
                  .easing = plat::Easing::OutExpo,
                  .onComplete = [this, n] {
                      // The button is marked ready only once it has arrived, and only if no other
                      // window has been opened meanwhile.
                      if (n == ventana_) abajo_.listo = true;
                  }});
}

}  // namespace aventura
