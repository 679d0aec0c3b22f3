/*
 * Places light images over a scene and runs an endless loop on those that have a kind of fade.
 * Each loop is a step method that changes the image and then books its own next run, through a
 * timer for the two flickers and a tween for the television. Arranca gives every loop a number,
 * and a step whose number no longer matches its effect ends there, so at most one loop drives an
 * effect. Callbacks hold the module and the effect weakly, which lets either go while a step is
 * pending.
 */
#include "core/efectos_escenario.h"

namespace aventura {
namespace {
// Flicker: quick toggles, now and then a long hold.
constexpr int kParpadeoMinMs = 100, kParpadeoMaxMs = 300;
constexpr int kPausaLargaMinMs = 5000, kPausaLargaMaxMs = 7000;
constexpr int kPausaLargaUnaDe = 4;
// Fast flicker: toggles only.
constexpr int kEstaticoMinMs = 100, kEstaticoMaxMs = 250;
// Television: the alpha pulses between these, each half-cycle a default-length tween.
constexpr float kTeleAlto = 1.0f, kTeleBajo = 0.5f;
constexpr int kTinteUnaDe = 3;
constexpr int kTinteMin = 155, kTinteMax = 255;

// Any alpha other than exactly 0 counts as lit and turns to 0.
float Conmuta(float alpha) {
    return alpha == 0.0f ? 1.0f : 0.0f;
}
}  // namespace

EfectosEscenario::EfectosEscenario(plat::Platform& p, Registro& registro, plat::Group& capa,
                                   std::function<bool(IDs)> isObjetoEscenarioBloqueado)
    : p_(p),
      reg_(registro),
      capa_(capa),
      isObjetoEscenarioBloqueado_(std::move(isObjetoEscenarioBloqueado)) {}

EfectosEscenario::~EfectosEscenario() = default;

// Both ends are included: for 100 to 300 the remainder is taken by 201, giving 0 to 200, and 100
// is added. Without a device the answer is the lower end, so a one-in-four draw then hits every
// time.
int EfectosEscenario::Aleatorio(int desde, int hasta) {
    if (!p_.device || hasta <= desde) return desde;
    return desde + static_cast<int>(p_.device->random() % static_cast<std::uint32_t>(hasta - desde + 1));
}

// Appends to efectos_ without clearing it, so the lights of an earlier scene stay until Destroy is
// called.
void EfectosEscenario::New(const std::vector<EfectoEscenarioCat>& infoEfectos, float escala, float fondoX,
                           float fondoY) {
    if (infoEfectos.empty()) {
        reg_.Linea("INFO: no hay efectos en este escenario");
        return;
    }
    for (const auto& info : infoEfectos) {
        auto e = std::make_shared<Efecto>();
        // The light pictures lie in the scene folders, like the backgrounds.
        e->imagen = plat::newImage(std::string("1/Escenarios/") + info.imagen, info.tamX, info.tamY);
        e->imagen->name = info.imagen;
        e->imagen->xScale = e->imagen->yScale = escala;
        // Catalogue positions are in background units: posX 200 at scale 1.5 with the background
        // at 10 lands at 310.
        e->imagen->x = info.posX * escala + fondoX;
        e->imagen->y = info.posY * escala + fondoY;
        capa_.insert(e->imagen);
        // A linked light reads its object only now; later changes reach it through scripts.
        if (info.bloqueadoEnlace) {
            bool objeto =
                isObjetoEscenarioBloqueado_ ? isObjetoEscenarioBloqueado_(*info.bloqueadoEnlace) : false;
            // With the inverse flag the light is lit exactly while its object is blocked.
            e->bloqueado = info.inversoBloqueadoEnlace ? !objeto : objeto;
        } else {
            e->bloqueado = info.bloqueado.value_or(false);
        }
        e->imagen->alpha = e->bloqueado ? 0.0f : 1.0f;
        e->ID = info.ID;
        e->tipoFade = info.tipoFade;
        e->soloEncendido = info.soloEncendido;
        e->cambiaColor = info.cambiaColor;
        if (e->tipoFade && !e->bloqueado) Arranca(e);
        // The pending step holds the effect only weakly, so this list is what keeps it alive and
        // its loop running.
        efectos_.push_back(e);
    }
}

// Effects without an ID never match, so scripts cannot reach them; of two with the same ID the
// first is found.
std::shared_ptr<EfectosEscenario::Efecto> EfectosEscenario::Busca(IDs ID) const {
    for (const auto& e : efectos_)
        if (e->ID == ID) return e;
    return nullptr;
}

void EfectosEscenario::Para(Efecto& e) {
    p_.timers.cancel(e.animFade);
    p_.tweens.cancel(e.animFadeTV);
    e.animFade = {};
    e.animFadeTV = {};
    e.bucle = 0;  // any step still in flight sees a stale loop and stops
}

void EfectosEscenario::Arranca(const std::shared_ptr<Efecto>& e) {
    // One loop per effect: a new start ends the one that runs.
    Para(*e);
    if (!e->tipoFade) return;
    e->ultimoLargo = false;
    // Numbers start at 1, so the 0 left by Para matches no step.
    e->bucle = siguienteBucle_++;
    switch (*e->tipoFade) {
        case IDs::EFECTO_PARPADEO:
            PasoParpadeo(e, e->bucle);
            break;
        case IDs::EFECTO_TELE:
            PasoTele(e, e->bucle);
            break;
        case IDs::EFECTO_PARPADEO_ESTATICO:
            PasoParpadeoEstatico(e, e->bucle);
            break;
        default:
            e->bucle = 0;
            reg_.Linea("WARNING: no existe ningun efecto para ponerle al objeto");
            break;
    }
}

void EfectosEscenario::PasoParpadeo(const std::shared_ptr<Efecto>& e, std::uint64_t bucle) {
    // The loop ends here, by not booking another step, when it was stopped or restarted or its
    // image has left the display.
    if (e->bucle != bucle || e->imagen->removed()) return;
    int espera = Aleatorio(kParpadeoMinMs, kParpadeoMaxMs);
    e->imagen->alpha = Conmuta(e->imagen->alpha);
    bool largo = false;
    // Never two long holds in a row; with soloEncendido the light only rests while lit.
    if (!e->ultimoLargo && (!e->soloEncendido || e->imagen->alpha == 1.0f) &&
        Aleatorio(1, kPausaLargaUnaDe) == 1) {
        largo = true;
        espera = Aleatorio(kPausaLargaMinMs, kPausaLargaMaxMs);
    }
    e->ultimoLargo = largo;
    std::weak_ptr<int> vida = vida_;
    std::weak_ptr<Efecto> we = e;
    e->animFade = p_.timers.after(espera, [this, vida, we, bucle] {
        if (vida.expired()) return;
        if (auto ef = we.lock()) PasoParpadeo(ef, bucle);
    });
}

void EfectosEscenario::PasoTele(const std::shared_ptr<Efecto>& e, std::uint64_t bucle) {
    if (e->bucle != bucle || e->imagen->removed()) return;
    // The tint is redrawn in about one step of three and stays until the next draw; channels from
    // 155 up keep the light pale.
    if (e->cambiaColor && Aleatorio(1, kTinteUnaDe) == 1) {
        e->imagen->tint = {static_cast<std::uint8_t>(Aleatorio(kTinteMin, kTinteMax)),
                           static_cast<std::uint8_t>(Aleatorio(kTinteMin, kTinteMax)),
                           static_cast<std::uint8_t>(Aleatorio(kTinteMin, kTinteMax)), 255};
    }
    // The comparison is exact, so a light at any alpha other than 1 first rises to 1 and only then
    // begins to pulse.
    float destino = e->imagen->alpha == kTeleAlto ? kTeleBajo : kTeleAlto;
    std::weak_ptr<int> vida = vida_;
    std::weak_ptr<Efecto> we = e;
    plat::TweenParams tp;  // the platform's default length
    tp.onComplete = [this, vida, we, bucle] {
        if (vida.expired()) return;
        if (auto ef = we.lock()) PasoTele(ef, bucle);
    };
    e->animFadeTV = p_.tweens.to(e->imagen, {.alpha = destino}, tp);
}

void EfectosEscenario::PasoParpadeoEstatico(const std::shared_ptr<Efecto>& e, std::uint64_t bucle) {
    if (e->bucle != bucle || e->imagen->removed()) return;
    e->imagen->alpha = Conmuta(e->imagen->alpha);
    std::weak_ptr<int> vida = vida_;
    std::weak_ptr<Efecto> we = e;
    e->animFade = p_.timers.after(Aleatorio(kEstaticoMinMs, kEstaticoMaxMs), [this, vida, we, bucle] {
        if (vida.expired()) return;
        if (auto ef = we.lock()) PasoParpadeoEstatico(ef, bucle);
    });
}

void EfectosEscenario::BloqueaEfecto(IDs ID, std::optional<bool> bloqueado) {
    auto e = Busca(ID);
    if (!e) return;
    // Para must come before the alpha is zeroed in the blocked case, or a pending step could light
    // the image again.
    e->bloqueado = bloqueado.value_or(true);
    if (e->bloqueado) {
        Para(*e);
        e->imagen->alpha = 0;
    } else {
        // Shown fully before the loop starts, so a flicker's first step turns it dark and the
        // television's first one falls to 0.5.
        e->imagen->alpha = 1;
        if (e->tipoFade) Arranca(e);
    }
}

void EfectosEscenario::ActivaEfectoFade(IDs ID, IDs tipoFade) {
    auto e = Busca(ID);
    if (!e) {
        reg_.Linea("ERROR: No encuentro el efecto que se quiere activar!!");
        return;
    }
    // The kind is stored, so unblocking the effect later starts this same loop again.
    e->tipoFade = tipoFade;
    Arranca(e);
}

void EfectosEscenario::onScroll(float dx, float) {
    for (auto& e : efectos_) e->imagen->x += dx;
}

void EfectosEscenario::Destroy() {
    for (auto& e : efectos_) {
        // Stops timers and tweens before the images go.
        Para(*e);
        e->imagen->removeSelf();
    }
    efectos_.clear();
}

}  // namespace aventura
