#include "world/contextual.h"

#include <array>
#include <string>

#include "core/motor.h"
#include "core/verbos.h"

namespace aventura {
namespace {

constexpr const char* kCarpetaEtiqueta = "SistemaTexto/etiqueta/";
constexpr std::array<const char*, 9> kPiezas = {
    "superior_izquierda.png", "superior_medio.png", "superior_derecha.png",
    "medio_izquierda.png",    "medio_medio.png",    "medio_derecha.png",
    "inferior_izquierda.png", "inferior_medio.png", "inferior_derecha.png"};
constexpr const char* kPuntero = "SistemaTexto/senyala.png";
constexpr const char* kVentana = "SistemaTexto/ventana.png";
// Screens are laid out against a 960 x 640 reference.
constexpr float kRefAncho = 960, kRefAlto = 640;
// Beside its object, the menu of a drag label stands lower by this share of the screen height.
constexpr float kBajadaEtiquetaArrastre = 1.0f / 14.0f;
// A menu whose top comes this close to the screen's top moves down by the second share.
constexpr float kMargenSuperior = 0.035f, kBajadaSuperior = 0.03f;

const char* ImagenIcono(const InfoAccion& a) {
    if (a.isBotonEmpujar) return "SistemaTexto/empujar.png";
    switch (a.accion) {
        case INF_OBJ::MIRAR:
            return "SistemaTexto/lupa.png";
        case INF_OBJ::COGER:
            return "SistemaTexto/mano.png";
        case INF_OBJ::USAR:
            return "SistemaTexto/ruedas.png";
        case INF_OBJ::HABLAR:
            return "SistemaTexto/boca.png";
        case INF_OBJ::ABRIR_CERRAR:
            return "SistemaTexto/puerta.png";
        case INF_OBJ::EMPUJAR_TIRAR:
            return "SistemaTexto/empujar.png";
    }
    return "SistemaTexto/lupa.png";
}

}  // namespace

MenuContextual::MenuContextual(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                               float altoPantalla)
    : p_(p), v_(v), log_(log), W_(anchoPantalla), H_(altoPantalla) {
    const float sx = W_ / kRefAncho, sy = H_ / kRefAlto;
    m_.altoIcono = H_ / 7;
    m_.anchoIcono = 82 * m_.altoIcono / 87;
    m_.hueco = 10 * sx;
    m_.fuente = 25 * sx;
    m_.corte = 264 * sx;
    m_.anchoPuntero = 28.8f * sx;
    m_.altoPuntero = 49.6f * sy;
    m_.lado = 15 * sx;
    m_.filaSup = 38 * sy;
    m_.filaInf = 9 * sy;
}

MenuContextual::~MenuContextual() {
    if (menu_) menu_->removeSelf();
}

std::string MenuContextual::TextoDe(const Txt& t) const {
    if (!t.s.empty()) return t.s;
    if (t.id > 0) return v_.Texto(t.id);
    return {};
}

const std::string& MenuContextual::TextoEtiqueta() const {
    static const std::string vacio;
    return textoEtiqueta_ ? *textoEtiqueta_ : vacio;
}

std::shared_ptr<plat::Group> MenuContextual::CreaEtiqueta(const std::string& texto) {
    auto g = plat::newGroup();
    g->name = "etiqueta";
    auto t = plat::newText(texto, plat::kSystemFont, m_.fuente, texto.size() > kBytesSinCorte ? m_.corte : 0);
    t->align = plat::TextAlign::Center;
    const float mw = t->localWidth();
    const float mh = std::max(0.f, t->localHeight() - m_.filaSup / 2);
    const float ancho = 2 * m_.lado + mw, alto = m_.filaSup + mh + m_.filaInf;
    const float izq = -ancho / 2, arriba = -alto / 2;
    const std::array<float, 3> anchos = {m_.lado, mw, m_.lado};
    const std::array<float, 3> altos = {m_.filaSup, mh, m_.filaInf};
    const std::array<float, 3> xs = {izq + m_.lado / 2, izq + m_.lado + mw / 2,
                                     izq + m_.lado + mw + m_.lado / 2};
    const std::array<float, 3> ys = {arriba + m_.filaSup / 2, arriba + m_.filaSup + mh / 2,
                                     arriba + m_.filaSup + mh + m_.filaInf / 2};
    for (std::size_t f = 0; f < 3; ++f) {
        for (std::size_t c = 0; c < 3; ++c) {
            auto pieza =
                plat::newImage(std::string(kCarpetaEtiqueta) + kPiezas[f * 3 + c], anchos[c], altos[f]);
            pieza->x = xs[c];
            pieza->y = ys[f];
            g->insert(pieza);
        }
    }
    t->x = 0;
    t->y = 0;
    g->insert(t);
    puntero_ = plat::newImage(kPuntero, m_.anchoPuntero, m_.altoPuntero);
    puntero_->x = 0;
    puntero_->y = alto / 2 + m_.altoPuntero / 2;
    g->insert(puntero_);
    textoEtiqueta_ = texto;
    return g;
}

bool MenuContextual::Mostrar(const ObjetoPtr& objeto, std::optional<float> x, std::optional<float> y,
                             bool esInventario) {
    if (!objeto) {
        log_.Linea("ERROR: objeto pasado a contextual incorrecto");
        return false;
    }
    if (!objeto->info) {
        log_.Linea("ERROR: el objeto no tiene campo info!");
        return false;
    }
    if (objeto->nombre.empty()) {
        log_.Linea("WARNING: OBJETO SIN NOMBRE!!");
        objeto->nombre = "nil";
    }
    Ocultar(false, false);
    objeto_ = objeto;
    esInventario_ = esInventario;
    esArrastre_ = false;
    v_.MuestraMarcaObj(objeto, true);

    etiqueta_ = CreaEtiqueta(objeto->nombre);
    const auto be = etiqueta_->contentBounds();
    const float altoEtiqueta = be.height() - m_.altoPuntero;
    const std::size_t n = objeto->info->size();
    const float paso = m_.anchoIcono + m_.hueco;
    auto grupoIconos = plat::newGroup();
    auto ventana = plat::newImage(kVentana, static_cast<float>(n) * paso, m_.altoIcono);
    ventana->x = 0;
    ventana->y = -altoEtiqueta / 2 - H_ / 28;
    ventana->alpha = Constantes::DEBUG ? 1.f : 0.f;
    grupoIconos->insert(ventana);

    menu_ = plat::newGroup();
    menu_->name = "menu de acciones";
    menu_->alpha = 0;
    menu_->insert(etiqueta_);
    menu_->insert(grupoIconos);

    iconos_.clear();
    iconoUsado_ = false;
    const float izquierda = ventana->x - ventana->width / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const InfoAccion& a = (*objeto->info)[i];
        auto icono = plat::newImage(ImagenIcono(a), m_.anchoIcono, m_.altoIcono);
        icono->x = izquierda + paso / 2 + static_cast<float>(i) * paso;
        icono->y = ventana->y;
        icono->name = "icono " + std::to_string(static_cast<int>(a.accion));
        std::weak_ptr<int> vivo = vida_;
        if (esInventario) {
            icono->onTouch = [this, vivo, i](const plat::TouchEvent& e) {
                if (vivo.expired()) return true;
                if (e.phase == plat::Phase::Began) Pulsa(i, true, e.x, e.y);
                return true;
            };
        } else {
            icono->onTap = [this, vivo, i](const plat::TapEvent& e) {
                if (!vivo.expired()) Pulsa(i, false, e.x, e.y);
                return true;
            };
        }
        grupoIconos->insert(icono);
        iconos_.push_back({icono, a});
    }
    p_.stage.root().insert(menu_);

    const float ax = x && y ? *x : objeto->x();
    const float ay = x && y ? *y : objeto->y();
    const float altoMenu = menu_->contentBounds().height();
    const float cy = objeto->isNPC ? ay - altoMenu / 2 - objeto->contentHeight() / 2 : ay - altoMenu / 2;
    Coloca(0, ax, cy, nullptr);
    return true;
}

void MenuContextual::CentraMenu(float cx, float cy) {
    menu_->xScale = menu_->yScale = 1;
    const auto b = menu_->contentBounds();
    menu_->x += cx - (b.xMin + b.xMax) / 2;
    menu_->y += cy - (b.yMin + b.yMax) / 2;
}

void MenuContextual::CambiaPuntero(float rotacion, bool izquierda) {
    if (!etiqueta_) return;
    if (puntero_) puntero_->removeSelf();
    // The label's frame without the pointer: the nine pieces and the text.
    plat::Bounds b{};
    bool primero = true;
    for (const auto& hijo : etiqueta_->children()) {
        const auto hb = hijo->contentBounds();
        if (primero) {
            b = hb;
            primero = false;
        } else {
            b.xMin = std::min(b.xMin, hb.xMin);
            b.yMin = std::min(b.yMin, hb.yMin);
            b.xMax = std::max(b.xMax, hb.xMax);
            b.yMax = std::max(b.yMax, hb.yMax);
        }
    }
    // Back to the label's own coordinates (it is not scaled or turned inside the menu).
    float ox = 0, oy = 0;
    etiqueta_->screenPosition(ox, oy);
    const float ancho = b.width();
    puntero_ = plat::newImage(kPuntero, m_.anchoPuntero, m_.altoPuntero);
    puntero_->rotation = rotacion;
    puntero_->x = izquierda ? -ancho / 2 - m_.altoPuntero / 2 : ancho / 2 + m_.altoPuntero / 2;
    puntero_->y = (b.yMin + b.yMax) / 2 - oy;
    etiqueta_->insert(puntero_);
}

void MenuContextual::Coloca(float dx, std::optional<float> x, std::optional<float> y,
                            const ObjetoPtr& objeto) {
    if (esArrastre_ && !objeto_ && objeto) {
        objeto_ = objeto;
        if (y) *y -= objeto->contentHeight() / 2;
    }
    if (!menu_ || !objeto_) return;
    if (!x || !y) {
        // The camera moved: the menu moves with the scene and stays where it stood beside
        // its object.
        menu_->x += dx;
        return;
    }
    CentraMenu(*x, *y);
    const float anchoObj = objeto_->contentWidth();
    const float yObj = objeto_->y();
    const float altoEtiqueta = [&] {
        float h = 0;
        for (const auto& hijo : etiqueta_->children())
            if (hijo != puntero_) h = std::max(h, hijo->contentBounds().yMax);
        float top = h;
        for (const auto& hijo : etiqueta_->children())
            if (hijo != puntero_) top = std::min(top, hijo->contentBounds().yMin);
        return h - top;
    }();
    const float bajada = esArrastre_ ? H_ * kBajadaEtiquetaArrastre : 0;
    auto b = menu_->contentBounds();
    if (b.xMin < 0 || b.yMin < 0) {
        CambiaPuntero(90, true);
        const float anchoMenu = menu_->contentBounds().width();
        CentraMenu(*x + anchoObj / 2 + anchoMenu / 2, yObj - altoEtiqueta / 4 + bajada);
        b = menu_->contentBounds();
    }
    if (b.xMax > W_) {
        CambiaPuntero(-90, false);
        const float anchoMenu = menu_->contentBounds().width();
        CentraMenu(*x - anchoObj / 2 - anchoMenu / 2, yObj - altoEtiqueta / 4 + bajada);
        b = menu_->contentBounds();
    }
    if (b.yMin < kMargenSuperior * H_) menu_->y += kBajadaSuperior * H_;
    if (dx == 0) {
        menu_->xScale = menu_->yScale = kEscalaMinima;
        p_.tweens.cancel(animMenu_);
        animMenu_ = p_.tweens.to(menu_, {.xScale = 1.f, .yScale = 1.f, .alpha = 1.f},
                                 {.time = kMsPopIn, .easing = plat::Easing::OutExpo});
    }
}

void MenuContextual::PosicionaMenuEnPantalla(float dx) {
    // An item's menu stands on the panel, which the camera does not move.
    if (esInventario_) return;
    Coloca(dx, std::nullopt, std::nullopt, nullptr);
}

void MenuContextual::Pulsa(std::size_t indice, bool esInventario, float x, float y) {
    if (iconoUsado_ || !v_.IsTouchJuegoHabilitado() || indice >= iconos_.size()) return;
    iconoUsado_ = true;
    pulsacionInventario_ = esInventario;
    auto icono = iconos_[indice].imagen;
    std::weak_ptr<int> vivo = vida_;
    animPulsacion_ = p_.tweens.to(icono, {.xScale = kEscalaPulsada, .yScale = kEscalaPulsada},
                                  {.time = kMsPulsaCrece,
                                   .easing = plat::Easing::InOutExpo,
                                   .onComplete = [this, vivo, icono, indice, esInventario, x, y] {
                                       if (vivo.expired()) return;
                                       animPulsacion_ = p_.tweens.to(
                                           icono, {.xScale = 1.f, .yScale = 1.f},
                                           {.time = kMsPulsaVuelve,
                                            .delay = kMsPulsaPausa,
                                            .easing = plat::Easing::OutExpo,
                                            .onComplete = [this, vivo, indice, esInventario, x, y] {
                                                if (vivo.expired()) return;
                                                animPulsacion_ = {};
                                                EjecutaIcono(indice, esInventario, x, y);
                                            }});
                                   }});
}

bool MenuContextual::IsPulsandoAccionObjInventario() const {
    return pulsacionInventario_ && p_.tweens.running(animPulsacion_);
}

void MenuContextual::EjecutaIcono(std::size_t indice, bool esInventario, float x, float y) {
    const InfoAccion icono = iconos_[indice].accion;
    const ObjetoPtr obj = objeto_;
    if (esInventario) {
        const std::string texto = TextoDe(icono.texto);
        if (!texto.empty() && texto != "NULL") v_.MuestraTextoPJ(texto);
        if (icono.usarID) v_.LanzaCombinacionObj(*icono.usarID);
        pulsado_ = true;
    } else if (obj && !obj->bloqueado) {
        // While the player is still carrying out an action, the running action keeps its
        // object and its kind: a press now changes neither.
        const bool enMarcha = v_.IsAccionEnMarcha();
        const std::string texto = TextoDe(icono.texto);
        if (icono.mostrarMapa) {
            v_.MuestraMapa();
        } else if (icono.accion == INF_OBJ::MIRAR && !texto.empty()) {
            if (!enMarcha) obj->accion = icono.accion;
            if (v_.IsPjParado()) v_.EncaraPersonaje(obj);
            v_.MuestraTextoPJ(texto);
            if (icono.usarID && !icono.bloqueado) v_.LanzaCombinacionObj(*icono.usarID);
            pulsado_ = true;
        } else {
            if (!enMarcha) {
                obj->accion = icono.accion;
                // A new choice on the object replaces an item dropped on it earlier.
                obj->combPendiente.reset();
                v_.SetObjetoActual(obj);
            }
            // The press counts as a tap all the same: the walk handler refuses it while an
            // action runs, and the next tap it takes shows no hint markers.
            pulsado_ = true;
            v_.Tocar(ToqueSimulado{.x = x, .y = y}, false, true);
        }
    }
    Ocultar(false, true);
}

void MenuContextual::Cierra(bool mantenerMarca) {
    if (!mantenerMarca && objeto_) v_.MuestraMarcaObj(objeto_, false);
    objeto_.reset();
    p_.tweens.cancel(animMenu_);
    if (menu_) menu_->removeSelf();
    menu_.reset();
    etiqueta_.reset();
    puntero_.reset();
    textoEtiqueta_.reset();
    iconos_.clear();
    esArrastre_ = false;
}

void MenuContextual::Ocultar(bool mantenerMarca, bool animado) {
    if (!menu_) return;
    p_.tweens.cancel(animPulsacion_);
    for (auto& i : iconos_) {
        i.imagen->onTap = nullptr;
        i.imagen->onTouch = nullptr;
    }
    if (!animado) {
        Cierra(mantenerMarca);
        return;
    }
    p_.tweens.cancel(animMenu_);
    std::weak_ptr<int> vivo = vida_;
    auto grupo = menu_;
    animMenu_ = p_.tweens.to(menu_, {.xScale = kEscalaMinima, .yScale = kEscalaMinima, .alpha = 0.f},
                             {.time = kMsCierre,
                              .easing = plat::Easing::OutExpo,
                              .onComplete = [this, vivo, grupo, mantenerMarca] {
                                  if (!vivo.expired() && menu_ == grupo) Cierra(mantenerMarca);
                              }});
}

void MenuContextual::CheckOcultaMenu(const ObjetoPtr& objeto) {
    if (menu_ && objeto_ && objeto_ == objeto) Ocultar(false, true);
}

void MenuContextual::CreaInfoComb(float x, float y, const std::string& texto, const ObjetoPtr& objeto) {
    if (texto.empty()) {
        log_.Linea("ERROR: objeto pasado a CreaInfoComb() incorrecto o sin informacion, IDobj: " +
                   (objeto && objeto->ID ? std::to_string(Num(*objeto->ID)) : std::string("nil")));
        return;
    }
    if (menu_ && textoEtiqueta_ && *textoEtiqueta_ == texto) return;
    Ocultar(false, false);
    etiqueta_ = CreaEtiqueta(texto);
    menu_ = plat::newGroup();
    menu_->name = "etiqueta de combinacion";
    menu_->alpha = 0;
    menu_->insert(etiqueta_);
    esArrastre_ = true;
    esInventario_ = false;
    iconos_.clear();
    p_.stage.root().insert(menu_);
    Coloca(0, x, y - (objeto ? objeto->contentHeight() / 2 : 0), objeto);
}

}  // namespace aventura
