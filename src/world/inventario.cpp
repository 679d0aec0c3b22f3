#include "world/inventario.h"

#include <string>

#include "core/motor.h"
#include "core/verbos.h"

namespace aventura {
namespace {

constexpr const char* kFondo = "Inventario/inventarioBackground.png";
constexpr const char* kSlot = "Inventario/slot.png";
constexpr const char* kTick = "SistemaTexto/checkbox_ok.png";
// Layout reference of the panel: 480 x 320; the background is 741 x 720 at screen height.
constexpr float kRefAncho = 480, kRefAlto = 320;
constexpr float kFondoAncho = 741, kFondoAlto = 720;
// The closed panel shows this share of its background at the screen's left edge.
constexpr float kParteVisible = 1.0f / 14.0f;
// The grab handle: its width and height in reference pixels, its top at a share of H.
constexpr float kAsaAncho = 24, kAsaAlto = 64, kAsaArriba = 1.0f / 3.05f;
// A slot's side and the gap between slots, as shares of a quarter of the panel.
constexpr float kLadoSlot = 0.72f, kHuecoSlot = 0.15f;
// Let go, the panel opens past this share of its width.
constexpr float kUmbralApertura = 1.0f / 3.5f;
// The pick-up notice.
constexpr float kAvisoAlfa = 0.65f, kAvisoRadio = 12, kAvisoImagen = 0.85f, kAvisoTick = 0.8f;
constexpr float kAvisoMargen = 1.5f;

std::string Cad(IDs id) {
    return std::to_string(Num(id));
}

}  // namespace

std::string InventarioPanel::RutaImagen(const std::string& nombre) {
    if (nombre.rfind(Constantes::INVENTARIO, 0) == 0) return nombre;
    return std::string(Constantes::ESCENARIOS) + nombre;
}

InventarioPanel::InventarioPanel(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla,
                                 float altoPantalla)
    : p_(p), v_(v), log_(log), W_(anchoPantalla), H_(altoPantalla) {
    B_ = H_ * kFondoAncho / kFondoAlto;
    float d = B_ / 4;
    if (d * 4 > H_) d = H_ / 4;
    q_ = kLadoSlot * d;
    g_ = kHuecoSlot * d;
    const float lado = 4 * q_ + 3 * g_;
    rejillaX_ = -B_ / 2 - lado / 2;
    rejillaY_ = H_ / 2 - lado / 2;
}

InventarioPanel::~InventarioPanel() {
    if (aviso_) aviso_->removeSelf();
    for (auto& fila : huecos_)
        for (auto& it : fila)
            if (it) QuitaFantasma(*it);
    if (panel_) panel_->removeSelf();
}

InventarioPanel::ItemPtr& InventarioPanel::Hueco(int fila, int columna) {
    return huecos_[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)];
}

const InventarioPanel::ItemPtr& InventarioPanel::Hueco(int fila, int columna) const {
    return huecos_[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)];
}

const InventarioPanel::Item* InventarioPanel::EnHueco(int fila, int columna) const {
    return Hueco(fila, columna).get();
}

void InventarioPanel::CentroHueco(int fila, int columna, float& x, float& y) const {
    x = rejillaX_ + (g_ + q_) * static_cast<float>(columna - 1) + q_ / 2 + (panel_ ? panel_->x : 0);
    y = rejillaY_ + (g_ + q_) * static_cast<float>(fila - 1) + q_ / 2 + (panel_ ? panel_->y : 0);
}

void InventarioPanel::Construye() {
    const float sx = W_ / kRefAncho, sy = H_ / kRefAlto;
    panel_ = plat::newGroup();
    panel_->name = "inventario";
    asa_ = plat::newRect(kAsaAncho * sx, kAsaAlto * sy);
    asa_->x = kAsaAncho * sx / 2;
    asa_->y = H_ * kAsaArriba + kAsaAlto * sy / 2;
    asa_->alpha = 0;
    asa_->hitTestInvisible = true;
    asa_->name = "asa del inventario";
    panel_->insert(asa_);
    auto fondo = plat::newImage(kFondo, B_, H_);
    fondo->x = -B_ / 2 + B_ * kParteVisible;
    fondo->y = H_ / 2;
    panel_->insert(fondo);
    for (int i = 1; i <= kFilas; ++i) {
        for (int j = 1; j <= kColumnas; ++j) {
            auto slot = plat::newImage(kSlot, q_, q_);
            slot->x = rejillaX_ + (g_ + q_) * static_cast<float>(j - 1) + q_ / 2;
            slot->y = rejillaY_ + (g_ + q_) * static_cast<float>(i - 1) + q_ / 2;
            panel_->insert(slot);
        }
    }
    p_.stage.root().insert(panel_);
    CargaGuardados();
    std::weak_ptr<int> vivo = vida_;
    asa_->onTouch = [this, vivo](const plat::TouchEvent& e) { return vivo.expired() || onTouchPanel(e); };
}

void InventarioPanel::CargaGuardados() {
    log_.Linea("Comprobando inventario en base de datos...");
    int n = 0;
    for (const ObjetoInventario& g : v_.GetObjetosInvFromBBDD()) {
        ObjetoEscenario o;
        o.ID = g.ID;
        o.nombre = g.nombre;
        o.IDnombre = g.IDnombre;
        o.nombreObjInv = g.nombreObjInv;
        if (g.info) {
            o.info = std::make_shared<std::vector<InfoAccion>>();
            for (const auto& a : *g.info)
                o.info->push_back(InfoAccion{.accion = a.accion,
                                             .bloqueado = a.bloqueado,
                                             .texto = Literal(a.texto),
                                             .IDtexto = a.IDtexto,
                                             .usarID = a.usarID});
        }
        if (g.ID_obj_comb) o.ID_obj_comb = std::make_shared<std::vector<IDs>>(*g.ID_obj_comb);
        if (g.ID_accion_comb) o.ID_accion_comb = std::make_shared<std::vector<int>>(*g.ID_accion_comb);
        if (AddObjeto(o, true)) ++n;
    }
    log_.Linea(std::to_string(n) + " objetos de memoria seteados en el inventario");
}

void InventarioPanel::New() {
    if (!panel_) {
        Construye();
        return;
    }
    if (recargar_) {
        recargar_ = false;
        CargaGuardados();
    }
    panel_->toFront();
    for (int i = 1; i <= kFilas; ++i)
        for (int j = 1; j <= kColumnas; ++j)
            if (auto& it = Hueco(i, j)) it->imagen->toFront();
}

void InventarioPanel::SetVisible(bool visible) {
    if (!panel_) return;
    visible_ = visible;
    panel_->alpha = visible ? 1.f : 0.f;
    // A hidden panel is not to be pulled open.
    asa_->hitTestInvisible = visible;
}

bool InventarioPanel::isTocandoInventario(float x, float) const {
    // Once the panel is out at all, everything left of its full width counts as the panel,
    // wherever it stands in its slide.
    if (!panel_ || panel_->x <= 0) return false;
    return x < B_;
}

void InventarioPanel::MuestraInventario(bool abrir) {
    if (!panel_) return;
    const float destino = abrir ? B_ * (1 - kParteVisible) : 0.f;
    if (panel_->x == destino) return;
    p_.tweens.cancel(deslizar_);
    abierto_ = abrir;
    deslizar_ = p_.tweens.to(panel_, {.x = destino}, {.time = kMsDeslizar, .easing = plat::Easing::OutExpo});
}

bool InventarioPanel::onTouchPanel(const plat::TouchEvent& e) {
    const bool conFoco = p_.stage.focus() == asa_;
    if (!touch_) {
        if (conFoco) p_.stage.setFocus(nullptr);
        return true;
    }
    switch (e.phase) {
        case plat::Phase::Began:
            if (auto* d = v_.enlaces().servicios.dialogos) d->BorrarBocadilloAbrirInv();
            v_.OcultaInfo(false, true);
            p_.tweens.cancel(deslizar_);
            p_.stage.setFocus(asa_);
            dedoOffset_ = e.x - panel_->x;
            dedoInicio_ = e.x;
            break;
        case plat::Phase::Moved:
            if (conFoco) {
                const float x = e.x - dedoOffset_;
                if (x > 0 && x < B_ * (1 - kParteVisible)) panel_->x = x;
            }
            break;
        case plat::Phase::Ended:
        case plat::Phase::Cancelled:
            if (conFoco) {
                p_.stage.setFocus(nullptr);
                MuestraInventario(panel_->x > B_ * kUmbralApertura && e.x >= dedoInicio_);
            }
            break;
    }
    return true;
}

void InventarioPanel::Coloca(const ItemPtr& it, int fila, int columna) {
    Hueco(fila, columna) = it;
    it->iHueco = fila;
    it->jHueco = columna;
    it->imagen->x = rejillaX_ + (g_ + q_) * static_cast<float>(columna - 1) + q_ / 2;
    it->imagen->y = rejillaY_ + (g_ + q_) * static_cast<float>(fila - 1) + q_ / 2;
}

InventarioPanel::ItemPtr InventarioPanel::PtrDe(const Item* it) const {
    for (const auto& fila : huecos_)
        for (const auto& h : fila)
            if (h.get() == it) return h;
    return nullptr;
}

bool InventarioPanel::AddObjeto(const ObjetoEscenario& objeto, bool desdeMemoria) {
    if (!objeto.ID || !objeto.nombreObjInv) {
        log_.Linea("ERROR: Objeto pasado invalido - AddObjeto() - inventario:");
        log_.Linea("ID: \t" + (objeto.ID ? Cad(*objeto.ID) : std::string("nil")) + "\tnombreObjInv: \t" +
                   objeto.nombreObjInv.value_or("nil"));
        return false;
    }
    if (GetNumeroDeObjetos() >= kMaxObjetos) {
        if (desdeMemoria) {
            // Saved while the panel was full: it waits for a free slot.
            enEspera_.push_back(objeto);
        } else {
            v_.MuestraTextoPJ(v_.Texto(kTextoLleno));
        }
        return false;
    }
    return Coloca(objeto, !desdeMemoria, !desdeMemoria);
}

bool InventarioPanel::Coloca(const ObjetoEscenario& objeto, bool guardar, bool aviso) {
    if (!panel_) return false;
    const int n = GetNumeroDeObjetos();
    const int fila = n / kColumnas + 1, columna = n % kColumnas + 1;

    auto it = std::make_shared<Item>();
    it->obj = std::make_shared<ObjetoEscenario>();
    ObjetoEscenario& o = *it->obj;
    o.ID = objeto.ID;
    o.nombre = objeto.nombre;
    o.IDnombre = objeto.IDnombre;
    o.nombreObjInv = objeto.nombreObjInv;
    o.ID_obj_comb = objeto.ID_obj_comb;
    o.ID_accion_comb = objeto.ID_accion_comb;
    if (objeto.info) {
        // The item's own list: the scene object keeps its take action.
        o.info = std::make_shared<std::vector<InfoAccion>>(*objeto.info);
        for (auto e = o.info->begin(); e != o.info->end(); ++e) {
            if (e->accion == INF_OBJ::COGER) {
                o.info->erase(e);
                break;
            }
        }
    } else {
        log_.Linea("WARNING: el objeto de inventario no tiene informacion");
    }
    const float lado = kLadoImagen * q_;
    it->imagen = plat::newImage(RutaImagen(*o.nombreObjInv), lado, lado);
    it->imagen->name = o.nombre;
    o.vista = it->imagen;
    Coloca(it, fila, columna);
    if (guardar) Guarda(o);
    if (aviso) MuestraAviso(*o.nombreObjInv);
    panel_->insert(it->imagen);
    std::weak_ptr<Item> debil = it;
    std::weak_ptr<int> vivo = vida_;
    it->imagen->onTouch = [this, vivo, debil](const plat::TouchEvent& e) {
        return vivo.expired() || onTouchObjetoInv(debil, e);
    };
    return true;
}

void InventarioPanel::Guarda(const ObjetoEscenario& o) {
    ObjetoInventario g;
    g.ID = o.ID;
    g.nombreObjInv = o.nombreObjInv.value_or("");
    g.nombre = o.nombre;
    g.IDnombre = o.IDnombre;
    if (o.info) {
        g.info.emplace();
        for (const auto& a : *o.info) {
            InfoObjetoInventario s{.accion = a.accion, .bloqueado = a.bloqueado, .usarID = a.usarID};
            // A catalogue text carries its id even where the entry names no IDtexto.
            s.IDtexto =
                a.IDtexto ? a.IDtexto : (a.texto.id > 0 ? std::optional<int>(a.texto.id) : std::nullopt);
            s.texto =
                !a.texto.s.empty() ? a.texto.s : (a.texto.id > 0 ? v_.Texto(a.texto.id) : std::string());
            g.info->push_back(s);
        }
    }
    if (o.ID_obj_comb && o.ID_accion_comb) {
        g.ID_obj_comb = *o.ID_obj_comb;
        g.ID_accion_comb = *o.ID_accion_comb;
    }
    v_.AddObjetoInvToBBDD(g);
}

void InventarioPanel::CreaObjeto(IDs id, const std::string& imagen, int idNombre, std::vector<IDs> idObjComb,
                                 std::vector<int> idAccionComb, int idTexto,
                                 std::optional<SegundaAccion> segunda) {
    ObjetoEscenario o;
    o.ID = id;
    o.nombre = v_.Texto(idNombre);
    o.IDnombre = idNombre;
    o.nombreObjInv = imagen;
    if (!idObjComb.empty()) o.ID_obj_comb = std::make_shared<std::vector<IDs>>(std::move(idObjComb));
    if (!idAccionComb.empty()) o.ID_accion_comb = std::make_shared<std::vector<int>>(std::move(idAccionComb));
    o.info = std::make_shared<std::vector<InfoAccion>>();
    InfoAccion mirar{.accion = INF_OBJ::MIRAR};
    if (idTexto > 0) {
        mirar.texto = Txt{.id = idTexto, .s = v_.Texto(idTexto)};
        mirar.IDtexto = idTexto;
    }
    o.info->push_back(mirar);
    if (segunda) {
        InfoAccion s{.accion = segunda->accion,
                     .bloqueado = segunda->bloqueado,
                     .usarID = segunda->usarID,
                     .bloqueadousarID = segunda->bloqueadousarID};
        if (segunda->IDtexto) {
            s.texto = Txt{.id = *segunda->IDtexto, .s = v_.Texto(*segunda->IDtexto)};
            s.IDtexto = segunda->IDtexto;
        }
        o.info->push_back(s);
    }
    if (!panel_ || GetNumeroDeObjetos() >= kMaxObjetos) {
        // Not lost: it is saved now and placed by the first build, or as soon as a slot frees.
        if (panel_) {
            v_.MuestraTextoPJ(v_.Texto(kTextoLleno));
            enEspera_.push_back(o);
        }
        Guarda(o);
        log_.Linea("INFO: objeto de inventario en espera de hueco, ID: " + Cad(id));
        return;
    }
    AddObjeto(o, false);
}

bool InventarioPanel::ExisteObjetoInventario(IDs id) const {
    for (int i = 1; i <= kFilas; ++i) {
        for (int j = 1; j <= kColumnas; ++j) {
            const auto& it = Hueco(i, j);
            if (!it) return false;
            if (it->obj->ID == id) return true;
        }
    }
    return false;
}

const InventarioPanel::Item* InventarioPanel::Busca(IDs id) const {
    for (const auto& fila : huecos_)
        for (const auto& it : fila)
            if (it && it->obj->ID == id) return it.get();
    return nullptr;
}

int InventarioPanel::GetNumeroDeObjetos() const {
    int n = 0;
    for (int i = 1; i <= kFilas; ++i)
        for (int j = 1; j <= kColumnas; ++j) {
            if (!Hueco(i, j)) return n;
            ++n;
        }
    return n;
}

void InventarioPanel::EliminaObjeto(IDs id) {
    if (!panel_) {
        // Before the first build an item can only be in the save.
        v_.RemoveObjetoInvBBDD(id);
        return;
    }
    ItemPtr it = PtrDe(Busca(id));
    if (!it) {
        for (auto e = enEspera_.begin(); e != enEspera_.end(); ++e) {
            if (e->ID == id) {
                enEspera_.erase(e);
                v_.RemoveObjetoInvBBDD(id);
                return;
            }
        }
        log_.Linea("ERROR: no se ha eliminado el objeto con ID: " + Cad(id));
        return;
    }
    v_.RemoveObjetoInvBBDD(id);
    QuitaFantasma(*it);
    it->imagen->onTouch = nullptr;
    it->imagen->removeSelf();
    if (p_.stage.focus() == it->imagen) p_.stage.setFocus(nullptr);
    int fila = it->iHueco, columna = it->jHueco;
    Hueco(fila, columna).reset();
    // Every later item moves one slot back, so that the items fill the first slots.
    for (;;) {
        const int sigFila = columna == kColumnas ? fila + 1 : fila;
        const int sigColumna = columna == kColumnas ? 1 : columna + 1;
        if (sigFila > kFilas || !Hueco(sigFila, sigColumna)) break;
        ItemPtr siguiente = Hueco(sigFila, sigColumna);
        Hueco(sigFila, sigColumna).reset();
        Coloca(siguiente, fila, columna);
        fila = sigFila;
        columna = sigColumna;
    }
    if (!enEspera_.empty()) {
        // A hand-over that found the panel full arrives now; it is saved already.
        ObjetoEscenario o = enEspera_.front();
        enEspera_.erase(enEspera_.begin());
        Coloca(o, false, true);
    }
}

void InventarioPanel::EliminaAllObjetos() {
    if (!panel_) return;
    for (int i = kFilas; i >= 1; --i) {
        for (int j = kColumnas; j >= 1; --j) {
            auto& it = Hueco(i, j);
            if (!it) continue;
            QuitaFantasma(*it);
            it->imagen->onTouch = nullptr;
            it->imagen->removeSelf();
            it.reset();
        }
    }
    enEspera_.clear();
    recargar_ = true;
    log_.Linea("INFO: todos los objetos del inventario borrados manualmente OK!");
}

void InventarioPanel::MuestraAviso(const std::string& imagen) {
    if (aviso_) {
        p_.tweens.cancelAll(aviso_.get());
        aviso_->removeSelf();
        aviso_.reset();
    }
    const float ancho = H_ / 2, alto = H_ / 4;
    auto g = plat::newGroup();
    g->name = "aviso de objeto cogido";
    auto caja = plat::newRect(ancho, alto, kAvisoRadio * H_ / kRefAlto);
    caja->fill = plat::Color{0, 0, 0, 255};
    caja->alpha = kAvisoAlfa;
    g->insert(caja);
    // Children are placed from the box's top-left corner; the group is centred on the box.
    const float izq = -ancho / 2, arriba = -alto / 2;
    auto tick = plat::newImage(kTick, H_ / 7, H_ / 7);
    tick->x = izq + kAvisoTick * H_ / 7;
    tick->y = arriba + H_ / 8;
    g->insert(tick);
    const float lado = kAvisoImagen * alto;
    auto foto = plat::newImage(RutaImagen(imagen), lado, lado);
    foto->x = lado / 2;
    foto->y = 0;
    g->insert(foto);
    g->alpha = 0;
    g->x = W_ - ancho / kAvisoMargen;
    g->y = H_ - alto / kAvisoMargen;
    p_.stage.root().insert(g);
    aviso_ = g;
    std::weak_ptr<int> vivo = vida_;
    p_.tweens.to(g, {.alpha = 1.f},
                 {.time = kMsAvisoEntra, .onComplete = [this, vivo, g] {
                      if (vivo.expired()) return;
                      p_.tweens.to(
                          g, {.alpha = 0.f},
                          {.time = kMsAvisoSale, .delay = kMsAvisoQueda, .onComplete = [this, vivo, g] {
                               g->removeSelf();
                               if (!vivo.expired() && aviso_ == g) aviso_.reset();
                           }});
                  }});
}

}  // namespace aventura
