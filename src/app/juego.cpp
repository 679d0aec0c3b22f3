/*
 * Builds a game out of its modules, starts it and takes it apart again. The constructor reads the
 * screen size, creates the modules, wires them to each other and then runs the start-up steps that
 * need them. Modules reach one another mostly through lambdas that capture the Juego object and
 * look up its members when called, so two modules can refer to each other whichever is built
 * first. The motor and the verbs' links are handed raw pointers, while ownership stays with the
 * members here. The language lives in a single field that texts, comics and verbs read through
 * callbacks.
 */
#include "app/juego.h"

#include <string>

namespace aventura {

// The platform is held by reference and must outlive the game, since the destructor still uses it.
// The options are kept in a member because CargaModulos takes the conversation source, the
// save-failure hook and the external links from there.
Juego::Juego(plat::Platform& plataforma, Opciones opciones) : p_(plataforma), opciones_(std::move(opciones)) {
    // 1. The device.
    p_.device->hideStatusBar();
    p_.device->keepScreenAwake(true);
    // 2. The screen size is fixed for the whole run.
    c_.anchoPantalla = static_cast<float>(p_.device->screenWidth());
    // Both sizes must be in c_ before CargaModulos, which hands them to the constructors of the
    // screens and gives c_ itself to the motor.
    c_.altoPantalla = static_cast<float>(p_.device->screenHeight());
    // 3. The id table is a compiled enum; 4. the modules, in their loading order.
    CargaModulos();
    // Needs the modules in place: it works directly on motor_, estado_, sonidos_ and menu_.
    Arranca();
}

// Two kinds of dependency set the order here. A module passed as a dereferenced pointer, such as
// *tarjeta_ or *estado_, must already exist; one named only inside a lambda may be created later,
// because the lambda reads the member when it runs. A callback that needs motor_ must therefore
// not fire while the modules are being built, as motor_ comes near the end.
void Juego::CargaModulos() {
    const float W = c_.anchoPantalla, H = c_.altoPantalla;
    // Everything of a scene goes into this group, under the menus, windows and panels.
    capaEscena_ = plat::newGroup();
    capaEscena_->name = "escena";
    // npcs_, objetos_, efectos_ and cuerda_ receive this group by reference, so it has to exist
    // before them.
    p_.stage.root().insert(capaEscena_);

    camara_ = std::make_unique<Camara>(log_);
    // What the character may ask of the rest of the game. MuestraTextoPJ prefers literal text and
    // looks up the id only when the string is empty, so an empty string with id 47 says text 47.
    // ReproduceSonido swaps two arguments on the way: the volume arrives before the pending name
    // here, but Sounds takes it after.
    EntornoPersonaje entorno{
        .SetAccionPendiente = [this] { motor_->SetAccionPendiente(); },
        .SetNodosEscenarioActual = [this](NodoXY n,
                                          float r) { estado_->SetNodosEscenarioActual(n.x, n.y, r); },
        .LanzaCombinacionObj = [this](int n) { verbos_.LanzaCombinacionObj(n); },
        .MuestraTextoPJ =
            [this](const Txt& t) { verbos_.MuestraTextoPJ(!t.s.empty() ? t.s : verbos_.Texto(t.id), false); },
        .ComienzaConversacion = [this](
                                    std::optional<int> d, Interlocutor npc,
                                    bool pausa) { verbos_.ComienzaConversacion(d, std::move(npc), pausa); },
        .CogerObjeto = [this](const ObjetoPtr& o) { verbos_.CogerObjeto(o); },
        .PreCambiarNivel = [this](const std::string& e) { motor_->PreCambiarNivel(e); },
        .MuestraMapa = [this] { verbos_.MuestraMapa(); },
        .ReproduceSonido = [this](const std::string& a, std::optional<float> v,
                                  const std::optional<std::string>& pend,
                                  std::optional<float> vp) { sonidos_->ReproduceSonido(a, pend, v, vp); },
        .CheckOcultaMenu = [this](const ObjetoPtr& o) { contextual_->CheckOcultaMenu(o); },
    };
    personaje_ = std::make_unique<Personaje>(p_.timers, log_, std::move(entorno));
    // objetos_ is still null at this point; the lookup reads it only when it is called.
    npcs_ = std::make_unique<OtrosPersonajes>(p_, log_, *capaEscena_,
                                              [this](IDs id) { return objetos_->GetObjeto(id); });
    // verbos_ is already constructed, but enlaces_, from which it was made, is filled only at the
    // end of CargaModulos. A module may be given verbos_ here, but calls through it have to wait
    // until then.
    objetos_ = std::make_unique<ObjetosEscenarioVivos>(p_, verbos_, log_, *capaEscena_, H);
    combinaciones_ = std::make_unique<CombinacionesGuiones>(verbos_, log_);
    inventario_ = std::make_unique<InventarioPanel>(p_, verbos_, log_, W, H);
    // Has to come before pistas_, which takes *estado_. Arranca later reads the text speed, the
    // language and the mute settings from it.
    estado_ =
        std::make_unique<EstadoMem>(p_.device->documentsFolder(), log_,
                                    EstadoMem::Opciones{.escenarios = NombresEscenarios(),
                                                        .provocaFallo = opciones_.provocaFalloGuardado});
    ventanas_ = std::make_unique<VentanasMenu>(p_, verbos_, log_, W, H);
    sonidos_ = std::make_unique<Sounds>(p_, log_, [this](IDs e, bool v) { estado_->SetEvento(e, v, false); });
    cubierta_ = std::make_unique<FundidoInicial>(p_, W, H);
    // Comes before paneles_, which takes *tarjeta_. Members are destroyed in reverse order of
    // declaration, so paneles_ also goes first; keep the two declared in this order.
    tarjeta_ = std::make_unique<fundido_ingame>(
        p_, W, H, [this](bool h) { motor_->HabilitaTouchInventario(h); },
        [this](bool h) { motor_->HabilitaTouchJuego(h); });
    paneles_ = std::make_unique<FundidoEscenario>(
        p_, W, H, *tarjeta_,
        FundidoEscenario::Entorno{.DestruyeComic = [this] { verbos_.DestruyeComic(); },
                                  .CambiarNivel = [this](const std::string& e) { motor_->CambiarNivel(e); },
                                  .GetTextoIdm = [this](int id) { return verbos_.Texto(id); }});
    // The ripple's screen-wide tap handler goes in before the walk handler.
    pulsado_ = std::make_unique<EfectoPulsado>(p_, H);
    contextual_ = std::make_unique<MenuContextual>(p_, verbos_, log_, W, H);
    // The conversation table is built once, here. An empty function falls back to
    // ConstruyeDialogos, so a test that supplies its own table does not build the full one.
    dialogos_ = std::make_unique<aventura::dialogos>(
        p_, verbos_, log_, W, H, p_.device->resourceFolder() + "Textos/",
        opciones_.conversaciones ? opciones_.conversaciones() : ConstruyeDialogos());
    mapa_ = std::make_unique<MapaMetro>(p_, verbos_, log_, W, H);
    // The comic texts are loaded while this object is being built, before Arranca has chosen the
    // language, which is why the language is supplied as a callback and not as a value.
    comic_ = std::make_unique<ReproductorComic>(
        p_, log_, W, H,
        comics::CreaComics(W, H, comics::CargaTextosComic(p_.device->resourceFolder() + "Textos/", log_)),
        EntornoComic{
            .HabilitaTouchJuego = [this](bool h) { verbos_.HabilitaTouchJuego(h); },
            .HabilitaTouchInventario = [this](bool h) { verbos_.HabilitaTouchInventario(h); },
            .SetVisibleInventario =
                [this](bool v) {
                    // Goes through the bound services, so the request does nothing when no
                    // inventory is bound.
                    if (auto* i = enlaces_.servicios.inventario) i->SetVisible(v);
                },
            .OcultaBotonPausa = [this] { verbos_.OcultaBotonPausa(); },
            .MenuSalirAlFrente = [this] { verbos_.MenuSalirAlFrente(); },
            .BorrarNivelActual = [this] { verbos_.BorrarNivelActual(); },
            .PreCambiarNivel = [this](const std::string& e,
                                      std::optional<int> t) { verbos_.PreCambiarNivel(e, t); },
            .StopMusica = [this](const std::string& m) { verbos_.StopMusica(m); },
            .ReproduceMusica = [this](const std::string& m, int l) { verbos_.ReproduceMusica(m, l); },
            .ReproduceSonido = [this](const std::string& s) { verbos_.ReproduceSonido(s); },
            .GetIdiomaSeleccionado = [this] { return idioma_; },
            .extAudio = GetExtAudio()});
    // idioma_ still holds its initial English here. Reading it through a lambda lets the choice
    // made in Arranca, or a later one through seleccionaIdioma, reach textos_ the next time it
    // asks.
    textos_ = std::make_unique<TextosPJ>(
        p_.device->resourceFolder() + "Textos/", [this] { return idioma_; }, log_);
    movil_ = std::make_unique<MovilPantalla>(
        p_, log_, W, H,
        EntornoMovil{.HabilitaTouchJuego = [this](bool h) { verbos_.HabilitaTouchJuego(h); },
                     .HabilitaTouchInventario = [this](bool h) { verbos_.HabilitaTouchInventario(h); },
                     .CancelaDialogoActual = [this] { verbos_.CancelaDialogoActual(); },
                     .ComienzaConversacion =
                         [this](int d, std::optional<IDs> npc, bool desdeMovil, bool mantener) {
                             // The phone gives an optional id while the verb wants an
                             // Interlocutor, so no id becomes a default one. The literal false is
                             // the pause flag: the phone has no say in it.
                             verbos_.ComienzaConversacion(d, npc ? Interlocutor{*npc} : Interlocutor{}, false,
                                                          desdeMovil, mantener);
                         },
                     .MuestraTextoPJ = [this](const std::string& t, bool f) { verbos_.MuestraTextoPJ(t, f); },
                     .GetTextoIdm = [this](int id) { return verbos_.Texto(id); },
                     .GetEstadoEvento = [this](IDs e, bool d) { return verbos_.GetEstadoEvento(e, d); },
                     .IsNpcEnEscenario = [this](IDs id) { return verbos_.IsNpcEnEscenario(id); },
                     .GetNombreEscenarioActual = [this] { return verbos_.GetNombreEscenarioActual(); },
                     .IsObjetoBloqueado = [this](IDs id) -> std::optional<bool> {
                         auto o = verbos_.GetObjetoEscenario(id);
                         // Three answers are possible: no value when the object is not found,
                         // otherwise true or false for its lock. Answering false for a missing
                         // object would make it look unlocked.
                         if (!o) return std::nullopt;
                         return o->bloqueado;
                     },
                     .BloqueaContactoMvl =
                         [this](IDs id, bool b, std::optional<std::string> t) {
                             verbos_.BloqueaContactoMvl(id, b, std::move(t));
                         },
                     .GetUltimasPistas =
                         [this] {
                             auto* p = enlaces_.servicios.pistas;
                             // With no hints service bound the phone gets an empty list, and the
                             // next lambda likewise gives a default ProxPista.
                             return p ? p->GetUltimasPistas() : std::vector<int>{};
                         },
                     .GetProxPista =
                         [this] {
                             auto* p = enlaces_.servicios.pistas;
                             return p ? p->GetProxPista() : ProxPista{};
                         },
                     .Ahora = [this] { return p_.device->now(); }});
    efectos_ = std::make_unique<EfectosEscenario>(p_, log_, *capaEscena_,
                                                  [this](IDs id) { return objetos_->IsObjetoBloqueado(id); });
    cuerda_ = std::make_unique<cuerda_secuestro>(
        p_, log_, *capaEscena_, W, H, [this](IDs id) { return npcs_->GetInstanciaNPC(id); },
        [this](IDs id) { return objetos_->GetObjeto(id); });
    creditos_ = std::make_unique<CreditosJuego>(p_, verbos_, log_, W, H);
    pistas_ = std::make_unique<ProgresionPistas>(*estado_);
    menu_ = std::make_unique<MenuPrincipal>(p_, verbos_, log_, W, H);
    frasesObjetos_ = std::make_unique<FrasesCombinacion>(verbos_, *p_.device);

    // Plain pointers; the members keep ownership. They are gathered only now because get() on a
    // module not yet built would store a null that never updates. The struct is copied into both
    // the motor's modules and the verbs' links, so the two see the same services.
    Servicios s{.objetos = objetos_.get(),
                .contextual = contextual_.get(),
                .inventario = inventario_.get(),
                .frases = frasesObjetos_.get(),
                .combinaciones = combinaciones_.get(),
                .pistas = pistas_.get(),
                .dialogos = dialogos_.get(),
                .comic = comic_.get(),
                .menu = menu_.get(),
                .menuSecundario = ventanas_.get(),
                .movil = movil_.get(),
                .mapa = mapa_.get(),
                .creditos = creditos_.get()};

    // Kept as a member because nuevoNivel uses it whenever a scene is built, after CargaModulos
    // has returned. The audio suffix is read once, here, whereas texts and events are looked up at
    // each call, so a later scene sees their state at that moment.
    ctxCatalogo_ = CtxCatalogo{
        .texto = [this](int id) { return verbos_.Texto(id); },
        .evento = [this](IDs e, bool defecto) { return estado_->GetEstadoEvento(e, defecto, false); },
        .extAudio = GetExtAudio(),
        .log = [this](const std::string& l) { log_.Linea(l); },
        .setNodosEscenarioPosPJ = [this](const std::string& e, NodoXY n, std::optional<float> r,
                                         bool actual) { estado_->SetNodosEscenarioPosPJ(e, n, r, actual); },
    };

    ModulosMotor m{.plataforma = &p_,
                   .log = &log_,
                   .estado = estado_.get(),
                   .sonidos = sonidos_.get(),
                   .camara = camara_.get(),
                   .personaje = personaje_.get(),
                   .npcs = npcs_.get(),
                   .efectos = efectos_.get(),
                   .pulsado = pulsado_.get(),
                   .cuerda = cuerda_.get(),
                   .tarjeta = tarjeta_.get(),
                   .paneles = paneles_.get(),
                   .cubierta = cubierta_.get(),
                   .servicios = s,
                   .capaEscena = capaEscena_.get(),
                   .nuevoNivel = [this](const std::string& n) { return NuevoNivel(n, ctxCatalogo_); },
                   .texto = [this](int id) { return verbos_.Texto(id); }};
    // m is spent after this line, but s was copied into it and can still be used for enlaces_.
    // From here on the lambdas that name motor_ have a target.
    motor_ = std::make_unique<Motor>(c_, std::move(m));

    // Fills the object that verbos_ was constructed from. It cannot move above the creation of the
    // motor, because motor_.get() would then store null.
    enlaces_ = EnlacesVerbos{.motor = motor_.get(),
                             .estado = estado_.get(),
                             .sonidos = sonidos_.get(),
                             .personaje = personaje_.get(),
                             .npcs = npcs_.get(),
                             .efectos = efectos_.get(),
                             .log = &log_,
                             .dispositivo = p_.device.get(),
                             .timers = &p_.timers,
                             .tweens = &p_.tweens,
                             .servicios = s,
                             .enlaces = opciones_.enlaces,
                             .texto = [this](int id) -> std::optional<std::string> {
                                 // A phrase that is not ok() becomes an empty optional, so the
                                 // caller can tell a failed lookup from a text.
                                 Frase f = textos_->getFrase(id);
                                 if (!f.ok()) return std::nullopt;
                                 return f.texto;
                             },
                             .idioma = [this] { return idioma_; },
                             .seleccionaIdioma = [this](Idioma i) { idioma_ = i; }};
}

// Runs once, after the wiring. The language is settled before PreparaEstado and the logo, so texts
// looked up from then on use the chosen one.
void Juego::Arranca() {
    // 5. The saved text speed, handed to the conversation and comic players.
    motor_->SetVelocidadTexto(estado_->GetValorTiempoTexto());
    verbos_.UpdateTiempoPalabra();
    // 6. A release build logs nothing after this notice.
    if (!Constantes::DEBUG) {
        log_.Linea("\nINFO: DESACTIVADOS MENSAJES POR CONSOLA\n");
        log_.SetActivo(false);
    }
    // 7. The language: the saved one, else the device's, else English; the choice is saved.
    idioma_ = DetectaIdioma(*estado_, p_.device->language(), log_);
    // 8.
    motor_->PreparaEstado();
    // 9. The saved mute settings, effects first, applied without writing them back.
    sonidos_->MuteAudio(estado_->GetEstadoEvento(IDs::FX, false, false), IDs::FX, true);
    // With nothing saved, the default argument makes this read answer false, as it does for the
    // effects.
    sonidos_->MuteAudio(estado_->GetEstadoEvento(IDs::MUSIC, false, false), IDs::MUSIC, true);
    // 10-11.
    menu_->CargarLogo();
    // Comes last, so the handlers are registered only once state, language and audio settings are
    // in place.
    motor_->RegistraManejadores();
}

// Gives the motor the same Exit event the platform would send, instead of repeating the closing
// steps here. The program calls this after its run loop whether or not a real exit event came
// first, so a save already closed makes it return at once.
void Juego::Termina() {
    if (motor_->BBDDCerrada()) return;
    motor_->onSystem(plat::SystemEvent{.type = plat::SystemEventType::Exit});
}

// Takes the game off a platform that lives on. Callbacks are cut first, then modules are released,
// then the stage is emptied. Modules not reset here, such as estado_ and comic_, are destroyed
// after this body, in reverse order of declaration.
Juego::~Juego() {
    // Timers and tweens still pending hold callbacks into the modules about to go.
    p_.timers.clear();
    p_.tweens.clear();
    // The physics pointer may be null, hence the first test; a simulation that is not running is
    // left alone.
    if (p_.physics && p_.physics->running()) p_.physics->stop();
    // Goes before the other modules because it was given raw pointers to them.
    motor_.reset();
    // The rope looks things up in npcs_ and objetos_, while efectos_ and npcs_ both query
    // objetos_, so each of these four goes before the ones it depends on.
    cuerda_.reset();
    efectos_.reset();
    npcs_.reset();
    objetos_.reset();
    contextual_.reset();
    inventario_.reset();
    menu_.reset();
    ventanas_.reset();
    mapa_.reset();
    creditos_.reset();
    personaje_.reset();
    // Modules that are not reset are still alive during the sweep below, so what they have on the
    // stage comes off before their destructors run.
    pulsado_.reset();
    // Whatever else the game put on the screen.
    auto& raiz = p_.stage.root();
    while (raiz.numChildren() > 0) raiz.children().back()->removeSelf();
}

}  // namespace aventura
