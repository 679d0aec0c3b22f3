/*
 * Runs the in-game phone: a clock screen on opening, then contacts, clues and camera behind a bar
 * of tabs. New builds all the screens at once, hidden and small, and zooms in the clock and the
 * bar; PulsaPestanya brings up one screen at a time. Tapping a contact refreshes its lock and may
 * start a call, whose counter reschedules itself each second. PreDestroy plays the closing zoom
 * and ends in Destroy, which drops the nodes and raises generacion_ so that late callbacks do
 * nothing. The contact list outlives each opening.
 */
#include "screens/movil.h"

#include <algorithm>
#include <cstdio>

namespace aventura {
namespace {

constexpr int kTextoVieja = 588;       // the landlady is in the scene
constexpr int kTextoViejaFuera = 587;  // the landlady has left for good
constexpr int kTextoColega = 586;      // the friend is standing next to the protagonist

// In the order of Pestanya: CreaBarra turns the index of an icon into the tab it opens.
const char* const kIconos[] = {"Movil/tel.png", "Movil/notas.png", "Movil/cam.png", "Movil/exit.png"};

// The default anchor is the top left corner, so most places in this file are corners; pictures to
// be centred pass their own anchor.
std::shared_ptr<plat::Image> Imagen(const std::string& ruta, float ancho, float alto, float x, float y,
                                    plat::Anchor ancla = plat::Anchor::TopLeft) {
    auto img = plat::newImage(ruta, ancho, alto);
    img->anchor = ancla;
    img->x = x;
    img->y = y;
    return img;
}

// Alpha 0 and scale 0.1 are where the opening zooms start, and what PulsaPestanya puts a replaced
// tab back to.
std::shared_ptr<plat::Group> PantallaVacia(const char* nombre) {
    auto g = plat::newGroup();
    g->name = nombre;
    g->alpha = 0;
    g->xScale = g->yScale = 0.1f;
    return g;
}

}  // namespace

MovilPantalla::MovilPantalla(plat::Platform& p, Registro& log, float anchoPantalla, float altoPantalla,
                             EntornoMovil entorno)
    : p_(p), log_(log), W_(anchoPantalla), H_(altoPantalla), e_(std::move(entorno)) {
    // A rule works out a contact's lock at the moment of the tap. People without a rule keep the
    // lock last stored for them.
    reglas_[IDs::VIEJA] = [this] { ReglaVieja(); };
    reglas_[IDs::COLEGA] = [this] { ReglaColega(); };
}

// The pending timers would call into this object. Tween callbacks cannot be reached from here and
// rely on the test that Vigente gives them.
MovilPantalla::~MovilPantalla() {
    p_.timers.cancel(timerReloj_);
    p_.timers.cancel(timerContador_);
}

// Makes a test for callbacks to carry: true while the object exists and the phone has not been
// closed since. The weak pointer must be checked first, because reading generacion_ goes through
// this, which may no longer exist.
std::function<bool()> MovilPantalla::Vigente() {
    std::weak_ptr<Vivo> vivo = vivo_;
    const unsigned gen = generacion_;
    return [this, vivo, gen] { return !vivo.expired() && generacion_ == gen; };
}

// Two spaces stand between the numbers and no colon: 9 and 5 give "09  05".
std::string MovilPantalla::FormatoReloj(int hora, int minuto) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d  %02d", hora, minuto);
    return b;
}

// Minutes are not turned into hours; the field just widens, so 100 minutes give "100:00".
std::string MovilPantalla::FormatoContador(int minutos, int segundos) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d:%02d", minutos, segundos);
    return b;
}

// Null for Salir, which has no screen, and for the others while the phone is closed. PulsaPestanya
// uses the result untested, which holds because the exit button calls PreDestroy instead.
std::shared_ptr<plat::Group> MovilPantalla::Pantalla(Pestanya p) const {
    switch (p) {
        case Pestanya::Contactos:
            return pantallaContactos_;
        case Pestanya::Pistas:
            return pantallaPistas_;
        case Pestanya::Camara:
            return pantallaCamara_;
        case Pestanya::Salir:
            break;
    }
    return nullptr;
}

// --- Contacts -------------------------------------------------------------------------------

Contacto* MovilPantalla::Busca(IDs idNpc) {
    // The pointer goes into the vector, so it is good only until the list is next added to or
    // cleared.
    for (auto& c : contactos_)
        if (c.IDnpc == idNpc) return &c;
    return nullptr;
}

// Returns a copy, so changing the result does not change the list. An update replaces everything
// stored for the person, including the dialogue and the lock text.
Contacto MovilPantalla::CreaContacto(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                                     std::optional<std::string> textoBloqueado) {
    Contacto nuevo{.nombreContacto = nombre,
                   .IDnpc = idNpc,
                   .IDdiag = idDiag,
                   .bloqueado = bloqueado,
                   .textoBloqueado = std::move(textoBloqueado)};
    // One contact per person: creating one that is listed already updates it in its place.
    if (Contacto* c = Busca(idNpc)) {
        *c = nuevo;
        return *c;
    }
    contactos_.push_back(nuevo);
    return nuevo;
}

// Unlocking leaves the old text in place, unused. Locking without a text clears it, and a tap on
// the contact then says nothing. A person who is not listed gives an empty result.
std::optional<Contacto> MovilPantalla::BloqueaContacto(IDs idNpc, bool bloqueado,
                                                       std::optional<std::string> texto) {
    Contacto* c = Busca(idNpc);
    if (!c) return std::nullopt;
    c->bloqueado = bloqueado;
    if (bloqueado) c->textoBloqueado = std::move(texto);
    log_.Linea("INFO: contacto bloqueado OK");
    return *c;
}

// Sets the dialogue for the next call. One already being put through is unaffected, since
// NewLlamada has taken its own copy.
std::optional<Contacto> MovilPantalla::SetDialogo(IDs idNpc, int idDiag) {
    Contacto* c = Busca(idNpc);
    if (!c) return std::nullopt;
    c->IDdiag = idDiag;
    log_.Linea("INFO: dialogo del contacto cambiado OK");
    return *c;
}

void MovilPantalla::LoadAllContactos(std::vector<Contacto> lista) {
    // A save written before contacts were kept one per person may list one twice: the first wins.
    contactos_.clear();
    for (auto& c : lista)
        if (!Busca(c.IDnpc)) contactos_.push_back(std::move(c));
}

// Until the event has happened she is locked just while she is in the scene; afterwards she is
// locked everywhere, with the other text.
void MovilPantalla::ReglaVieja() {
    if (!e_.GetEstadoEvento(IDs::EVENTO_CASERA_FUERA, false)) {
        e_.BloqueaContactoMvl(IDs::VIEJA, e_.IsNpcEnEscenario(IDs::VIEJA), e_.GetTextoIdm(kTextoVieja));
    } else {
        e_.BloqueaContactoMvl(IDs::VIEJA, true, e_.GetTextoIdm(kTextoViejaFuera));
    }
}

void MovilPantalla::ReglaColega() {
    const std::string escena = e_.GetNombreEscenarioActual();
    // The answer may be empty, and an empty one does not count as free: only a definite false
    // does.
    auto libre = [this](IDs id) { return e_.IsObjetoBloqueado(id) == std::optional<bool>(false); };
    bool bloqueado = false;
    // In the bar the friend is locked when the event has not happened and his object is free. In a
    // scene not named here bloqueado stays false and is passed on like that, so each tap sets the
    // lock afresh.
    if (escena == "Bar")
        bloqueado = !e_.GetEstadoEvento(IDs::EVENTO_SALIDA_GUARIDA, false) && libre(IDs::COLEGA);
    else if (escena == "Callejon")
        bloqueado = libre(IDs::COLEGA_CALLEJON);
    else if (escena == "Habitacion")
        bloqueado = libre(IDs::COLEGA_SENTADO);
    else if (escena == "Celda")
        bloqueado = true;
    e_.BloqueaContactoMvl(IDs::COLEGA, bloqueado, e_.GetTextoIdm(kTextoColega));
}

void MovilPantalla::PulsaFila(std::size_t indice) {
    // One call at a time. The index comes from a row drawn at opening, so it is checked against
    // the list as it is now.
    if (enLlamada_ || indice >= contactos_.size()) return;
    const IDs id = contactos_[indice].IDnpc;
    if (auto r = reglas_.find(id); r != reglas_.end()) r->second();
    // Fetched after the rule has run, so that the lock and text it may have just changed are the
    // ones used.
    const Contacto& c = contactos_[indice];
    if (!c.bloqueado) {
        enLlamada_ = true;
        // Rows count from 0 and NewLlamada from 1.
        NewLlamada(static_cast<int>(indice) + 1, std::nullopt);
    } else if (c.textoBloqueado) {
        e_.MuestraTextoPJ(*c.textoBloqueado, false);
    }
}

// A dialogue passed in wins over the contact's own. With neither, the call screen still opens and
// its counter runs, but no conversation starts.
void MovilPantalla::NewLlamada(int indiceContacto, std::optional<int> idDiag) {
    if (indiceContacto < 1 || indiceContacto > static_cast<int>(contactos_.size())) {
        log_.Linea("ERROR: no existe el contacto para la llamada: " + std::to_string(indiceContacto));
        // PulsaFila has already set this; left true, it would block the tabs, further calls and
        // the closing.
        enLlamada_ = false;
        return;
    }
    // A copy, because the zoom's callback uses it later, when the list may have changed.
    const Contacto c = contactos_[static_cast<std::size_t>(indiceContacto - 1)];
    const std::optional<int> dialogo = idDiag ? idDiag : c.IDdiag;

    if (llamada_) llamada_->removeSelf();
    // A counter left from an earlier call would go on beside the new one and make the time run
    // double.
    p_.timers.cancel(timerContador_);
    minutos_ = segundos_ = 0;
    llamada_ = plat::newGroup();
    llamada_->name = "llamada";
    llamada_->insert(Imagen("Movil/tel_bg.jpg", W_, H_, 0, 0));
    const float lado = H_ / 2;
    const float arriba = 0.075f * H_;
    llamada_->insert(Imagen("Movil/tel_llamada.png", lado, lado, W_ / 2, arriba, plat::Anchor::TopCenter));
    contador_ = plat::newText(FormatoContador(0, 0), plat::kSystemFont, 20 * H_ / 320);
    contador_->anchor = plat::Anchor::TopCenter;
    // Midway between the picture's right edge and the screen's: at 800 x 480 the picture ends at
    // 520, so the counter is centred on 660.
    contador_->x = ((W_ / 2 + lado / 2) + W_) / 2;
    contador_->y = arriba;
    llamada_->insert(contador_);
    llamada_->alpha = 0;
    llamada_->xScale = llamada_->yScale = 0.1f;
    // Starting in the middle at a tenth of its size and moving to 0, 0 at full size, the screen
    // seems to grow out of the centre.
    llamada_->x = W_ / 2;
    llamada_->y = H_ / 2;
    p_.stage.root().insert(llamada_);

    auto vigente = Vigente();
    p_.tweens.to(llamada_, {.x = 0.0f, .y = 0.0f, .xScale = 1.0f, .yScale = 1.0f, .alpha = 1.0f},
                 {.time = kMsZoom, .onComplete = [this, vigente, c, dialogo] {
                      if (!vigente()) return;
                      // The first tick comes with the end of the zoom, so the counter shows 00:01
                      // at once and not a second later.
                      Tic();
                      if (dialogo) e_.ComienzaConversacion(*dialogo, c.IDnpc, true, false);
                  }});
}

// Adds a second and schedules itself again: after 00:59 the seconds reach 60, go back to 0 and the
// text is 01:00. The handle is overwritten each time, so cancelling it stops the chain.
void MovilPantalla::Tic() {
    if (++segundos_ == 60) {
        segundos_ = 0;
        ++minutos_;
    }
    if (contador_) contador_->setText(FormatoContador(minutos_, segundos_));
    auto vigente = Vigente();
    timerContador_ = p_.timers.after(kMsSegundo, [this, vigente] {
        if (vigente()) Tic();
    });
}

// --- The shell ------------------------------------------------------------------------------

void MovilPantalla::New() {
    if (abierto_) return;  // already showing: a second opening would stack two phones
    // The game and the inventory take no touches while the phone is up; Destroy gives them back.
    e_.HabilitaTouchJuego(false);
    e_.HabilitaTouchInventario(false);
    abierto_ = true;
    enAnim_ = true;
    cerrando_ = false;
    cambiando_ = false;
    // The clock goes in first and the bar last, so the bar lies over the screens. The three tab
    // screens are already on the stage but transparent.
    CreaReloj();
    CreaContactos();
    CreaPistas();
    CreaCamara();
    CreaBarra();
    auto vigente = Vigente();
    auto quedan = std::make_shared<int>(2);
    auto fin = [this, vigente, quedan] {
        // Two tweens end here and the second one opens the tabs. If closing has begun meanwhile,
        // enAnim_ belongs to the closing zoom and must stay true.
        if (--*quedan == 0 && vigente() && !cerrando_) enAnim_ = false;
    };
    for (const auto& g : {pantallaReloj_, barra_})
        p_.tweens.to(g, {.xScale = 1.0f, .yScale = 1.0f, .alpha = 1.0f},
                     {.time = kMsZoom, .onComplete = fin});
}

void MovilPantalla::CreaReloj() {
    pantallaReloj_ = PantallaVacia("movil_reloj");
    pantallaReloj_->insert(Imagen("Movil/fondo_mvl.jpg", W_, H_, 0, 0));
    const float alto = H_ / 3.5f;
    const float ancho = alto * 386 / 168;
    pantallaReloj_->insert(
        Imagen("Movil/reloj_bg.png", ancho, alto, W_ / 2, H_ / 5, plat::Anchor::TopCenter));
    reloj_ = plat::newText("", plat::kSystemFont, 60 * H_ / 320);
    reloj_->x = W_ / 2;
    reloj_->y = H_ / 5 + alto / 2;
    pantallaReloj_->insert(reloj_);
    p_.stage.root().insert(pantallaReloj_);

    const std::time_t ahora = e_.Ahora ? e_.Ahora() : 0;
    std::tm tm{};
    localtime_r(&ahora, &tm);
    reloj_->setText(FormatoReloj(tm.tm_hour, tm.tm_min));
    auto vigente = Vigente();
    // The first wait runs to the turn of the minute: opened at 10:42:50, the clock changes after
    // 10 s, and from then on every minute.
    timerReloj_ = p_.timers.after((60 - tm.tm_sec) * 1000.0, [this, vigente] {
        if (vigente()) RefrescaReloj();
    });
}

// Reads the time again instead of adding a minute, so late timers do not add up to a wrong time.
void MovilPantalla::RefrescaReloj() {
    const std::time_t ahora = e_.Ahora ? e_.Ahora() : 0;
    std::tm tm{};
    localtime_r(&ahora, &tm);
    reloj_->setText(FormatoReloj(tm.tm_hour, tm.tm_min));
    auto vigente = Vigente();
    timerReloj_ = p_.timers.after(kMsMinuto, [this, vigente] {
        if (vigente()) RefrescaReloj();
    });
}

// The rows are made from the list at opening, so a contact added later appears the next time. The
// lock is not drawn; it is looked up at the tap. At a height of 480 a row is 96 high, its avatar
// 72, and five rows fill the screen.
void MovilPantalla::CreaContactos() {
    pantallaContactos_ = PantallaVacia("movil_contactos");
    pantallaContactos_->insert(Imagen("Movil/tel_bg.jpg", W_, H_, 0, 0));
    filas_.clear();
    const float altoFila = H_ / 5;
    const float a = 0.75f * altoFila;
    const float icono = 0.3f * H_ / 4;
    for (std::size_t i = 0; i < contactos_.size(); ++i) {
        const Contacto& c = contactos_[i];
        const float arriba = static_cast<float>(i) * altoFila;
        auto fila = Imagen("Movil/celda_bg.png", W_, altoFila, 0, arriba);
        fila->name = "contacto_" + std::to_string(i + 1);
        fila->onTap = [this, i](const plat::TapEvent&) {
            PulsaFila(i);
            return true;
        };
        pantallaContactos_->insert(fila);
        filas_.push_back(fila);
        const std::string avatar = c.IDnpc == IDs::COLEGA  ? "Personaje/Avatares/Colega_normal.png"
                                   : c.IDnpc == IDs::VIEJA ? "Personaje/Avatares/Casera_normal.png"
                                                           : "Personaje/Avatares/desconocido.png";
        pantallaContactos_->insert(Imagen(avatar, a, a, a / 8, arriba + a / 8));
        const float centroY = arriba + a / 8 + a / 2;
        auto nombre = plat::newText(c.nombreContacto, plat::kSystemFont, 18 * H_ / 320);
        nombre->anchor = plat::Anchor::TopLeft;
        nombre->x = 1.425f * a;
        // The text is anchored at its top, so half its height is taken off to centre it on the
        // avatar.
        nombre->y = centroY - nombre->localHeight() / 2;
        pantallaContactos_->insert(nombre);
        pantallaContactos_->insert(
            Imagen("Movil/tel_icon.png", icono, icono, W_ - 1.5f * icono, centroY, plat::Anchor::Center));
    }
    p_.stage.root().insert(pantallaContactos_);
}

void MovilPantalla::CreaPistas() {
    pantallaPistas_ = PantallaVacia("movil_pistas");
    pantallaPistas_->insert(Imagen("Movil/pistas.jpg", W_, H_, 0, 0));
    lineasPistas_.clear();
    for (int i = 0; i < 3; ++i) {
        auto t = plat::newText("", plat::kSystemFont, 15 * H_ / 320, 0.75f * W_);
        t->color = {0, 0, 0, 255};
        // Alpha 0 means the line is free; PulsaProxPista looks for exactly that value.
        t->alpha = 0;
        pantallaPistas_->insert(t);
        lineasPistas_.push_back(t);
    }
    const float altoBoton = H_ / 16;
    const float anchoBoton = altoBoton * 116 / 64;
    botonPista_ = Imagen("Movil/boton_next_pista.png", anchoBoton, altoBoton, W_ - anchoBoton / 1.8f,
                         altoBoton / 1.7f, plat::Anchor::Center);
    botonPista_->name = "movil_prox_pista";
    botonPista_->onTap = [this](const plat::TapEvent&) {
        PulsaProxPista();
        return true;
    };
    pantallaPistas_->insert(botonPista_);
    sinPistas_ = plat::newText(e_.GetTextoIdm(kTextoSinPistas), plat::kSystemFont, 15 * H_ / 320);
    sinPistas_->color = {0, 0, 0, 255};
    sinPistas_->x = W_ / 2;
    sinPistas_->y = H_ / 2;
    sinPistas_->alpha = 0;
    pantallaPistas_->insert(sinPistas_);

    // The source of the clues may be unset, which counts as none. Only the first three are shown,
    // one for each line.
    const std::vector<int> ultimas = e_.GetUltimasPistas ? e_.GetUltimasPistas() : std::vector<int>{};
    for (std::size_t i = 0; i < ultimas.size() && i < lineasPistas_.size(); ++i) {
        lineasPistas_[i]->setText("- " + e_.GetTextoIdm(ultimas[i]));
        lineasPistas_[i]->alpha = 1;
    }
    if (ultimas.empty()) sinPistas_->alpha = 1;
    // Must come after the texts are set, because the spacing depends on their height.
    ColocaPistas();
    p_.stage.root().insert(pantallaPistas_);
}

// Stacks the lines by their real heights, which grow when a clue wraps. At a screen height of 480
// the first is centred at 96; with heights of 40 and 20, the second goes to 96 + 20 + 24 + 10 =
// 150. Has to run again after each change of text.
void MovilPantalla::ColocaPistas() {
    float y = H_ / 5;
    for (std::size_t i = 0; i < lineasPistas_.size(); ++i) {
        auto& t = lineasPistas_[i];
        if (i > 0) y += lineasPistas_[i - 1]->localHeight() / 2 + H_ / 20 + t->localHeight() / 2;
        t->x = t->localWidth() / 1.5f;
        t->y = y;
    }
}

void MovilPantalla::PulsaProxPista() {
    // Hidden whatever the answer is, even when there is no clue to show.
    sinPistas_->alpha = 0;
    const ProxPista r = e_.GetProxPista ? e_.GetProxPista() : ProxPista{};
    switch (r.tipo) {
        case ProxPista::Tipo::Texto: {
            const std::string linea = "- " + e_.GetTextoIdm(r.idTexto);
            auto libre = std::find_if(lineasPistas_.begin(), lineasPistas_.end(),
                                      [](const auto& t) { return t->alpha == 0; });
            // With all three lines taken the page starts over: a fourth clue replaces the first
            // and frees the other two, so a fifth goes to the second line. The fixed indices need
            // the three lines CreaPistas makes.
            if (libre == lineasPistas_.end()) {
                lineasPistas_[1]->alpha = 0;
                lineasPistas_[2]->alpha = 0;
                libre = lineasPistas_.begin();
            }
            (*libre)->setText(linea);
            (*libre)->alpha = 1;
            ColocaPistas();
            break;
        }
        case ProxPista::Tipo::Ultima:
            e_.MuestraTextoPJ(e_.GetTextoIdm(kTextoUltimaPista), true);
            break;
        case ProxPista::Tipo::Ninguna:
            e_.MuestraTextoPJ(e_.GetTextoIdm(kTextoNingunaPista), true);
            break;
    }
}

// Only the picture of a disabled camera; the remark about it is started by PulsaPestanya when the
// tab has zoomed in.
void MovilPantalla::CreaCamara() {
    pantallaCamara_ = PantallaVacia("movil_camara");
    pantallaCamara_->insert(Imagen("Movil/tel_bg.jpg", W_, H_, 0, 0));
    pantallaCamara_->insert(
        Imagen("Movil/cam_disabled.png", H_ / 3, H_ / 3, W_ / 2, H_ / 2, plat::Anchor::Center));
    p_.stage.root().insert(pantallaCamara_);
}

void MovilPantalla::CreaBarra() {
    barra_ = PantallaVacia("movil_barra");
    const float alto = W_ * 44 / 720;
    barra_->insert(Imagen("Movil/botones.png", W_, alto, 0, H_ - alto));
    botones_.clear();
    for (int i = 0; i < 4; ++i) {
        auto b = Imagen(kIconos[i], W_ / 4, alto, static_cast<float>(i) * W_ / 4, H_ - alto);
        // The alpha doubles as the mark of the selected tab: 0 leaves the plain bar showing
        // through, 1 lays the icon over it. hitTestInvisible lets the transparent button take taps
        // all the same.
        b->alpha = 0;
        b->hitTestInvisible = true;
        b->name = std::string("pestanya_") + std::to_string(i);
        const auto p = static_cast<Pestanya>(i);
        b->onTap = [this, p](const plat::TapEvent&) {
            // The exit passes its own alpha, and PreDestroy goes ahead only when that is 0.
            if (p == Pestanya::Salir)
                PreDestroy(botones_[3]->alpha);
            else
                PulsaPestanya(p);
            return true;
        };
        barra_->insert(b);
        botones_.push_back(b);
    }
    p_.stage.root().insert(barra_);
}

void MovilPantalla::PulsaPestanya(Pestanya p) {
    auto& boton = botones_[static_cast<std::size_t>(p)];
    // Refused during a call, during the opening or closing zoom, and while another tab zooms in.
    if (boton->alpha != 0 || enLlamada_ || cambiando_ || cerrando_ || enAnim_) return;
    auto pantalla = Pantalla(p);
    // The order counts: the screen comes to the front first and the bar after it, or the screen
    // would cover the bar.
    pantalla->toFront();
    barra_->toFront();
    boton->alpha = 1;
    const std::optional<Pestanya> anterior = actual_;
    if (anterior) {
        // The old tab loses its mark at once, but its screen stays beneath the new one until the
        // zoom ends.
        botones_[static_cast<std::size_t>(*anterior)]->alpha = 0;
        if (*anterior == Pestanya::Camara) e_.CancelaDialogoActual();
    }
    cambiando_ = true;
    auto vigente = Vigente();
    p_.tweens.to(pantalla, {.xScale = 1.0f, .yScale = 1.0f, .alpha = 1.0f},
                 {.time = kMsZoom, .onComplete = [this, vigente, p, anterior] {
                      if (!vigente()) return;
                      cambiando_ = false;
                      // The new screen now covers everything, so the old one can be hidden unseen
                      // and made small for its next zoom.
                      if (anterior) {
                          auto vieja = Pantalla(*anterior);
                          vieja->alpha = 0;
                          vieja->xScale = vieja->yScale = 0.1f;
                      }
                      actual_ = p;
                      // The camera's action: the protagonist comments on the disabled camera.
                      if (p == Pestanya::Camara)
                          e_.ComienzaConversacion(kDialogoCamara, std::nullopt, false, true);
                  }});
}

// Starts the closing zoom, or does nothing when numero is present and not 0, during a call, or
// when the phone is closed or closing. The result is true in both cases, so it does not tell
// whether closing began. A call is left through Destroy.
bool MovilPantalla::PreDestroy(std::optional<float> numero) {
    if ((numero && *numero != 0) || enLlamada_ || !abierto_ || cerrando_) return true;
    enAnim_ = true;
    cerrando_ = true;
    std::shared_ptr<plat::Group> pantalla = pantallaReloj_;
    if (actual_) {
        // With a tab open the clock still lies underneath and would show as the tab shrinks.
        pantallaReloj_->alpha = 0;
        pantalla = Pantalla(*actual_);
    }
    auto vigente = Vigente();
    auto quedan = std::make_shared<int>(2);
    auto fin = [this, vigente, quedan] {
        if (--*quedan == 0 && vigente()) Destroy();
    };
    for (const auto& g : {pantalla, barra_}) {
        // An opening zoom may still be running on the same group and would work against this one.
        p_.tweens.cancelAll(g.get());
        p_.tweens.to(g, {.x = W_ / 2, .y = H_ / 2, .xScale = 0.1f, .yScale = 0.1f, .alpha = 0.0f},
                     {.time = kMsZoom, .onComplete = fin});
    }
    return true;
}

// Closes at once, from the end of the closing zoom or called directly, at any stage; pieces that
// do not exist are skipped.
void MovilPantalla::Destroy() {
    // The remark on the camera must not go on after the phone has gone.
    if (actual_ == Pestanya::Camara) e_.CancelaDialogoActual();
    for (auto* g :
         {&barra_, &pantallaContactos_, &pantallaPistas_, &pantallaCamara_, &pantallaReloj_, &llamada_}) {
        if (*g) (*g)->removeSelf();
        g->reset();
    }
    botones_.clear();
    filas_.clear();
    lineasPistas_.clear();
    botonPista_.reset();
    sinPistas_.reset();
    reloj_.reset();
    contador_.reset();
    // RefrescaReloj uses reloj_ without a test, so its timer has to go together with the text.
    p_.timers.cancel(timerReloj_);
    p_.timers.cancel(timerContador_);
    // Makes the tests handed out by Vigente during this opening false, so a tween that ends later
    // touches nothing of the next one.
    ++generacion_;
    enLlamada_ = false;
    actual_.reset();
    minutos_ = segundos_ = 0;
    enAnim_ = false;
    abierto_ = false;
    cerrando_ = false;
    cambiando_ = false;
    // With ignora_ set, touch stays off after the closing. It holds for one closing only and is
    // cleared below.
    if (!ignora_) {
        e_.HabilitaTouchJuego(true);
        e_.HabilitaTouchInventario(true);
    }
    ignora_ = false;
}

}  // namespace aventura
