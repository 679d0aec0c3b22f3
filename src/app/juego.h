// The game object: owns one of each module, binds the verbs to their owners and runs the
// start-up sequence. Nothing of the game lives outside it, so a test can destroy one game and
// start another on the same save in the same process.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/niveles.h"
#include "core/camara.h"
#include "core/cuerda_secuestro.h"
#include "core/efecto_pulsado.h"
#include "core/efectos_escenario.h"
#include "core/estado_mem.h"
#include "core/fundidos.h"
#include "core/idioma.h"
#include "core/motor.h"
#include "core/otros_personajes.h"
#include "core/personaje.h"
#include "core/registro.h"
#include "core/sounds.h"
#include "core/textos.h"
#include "core/verbos.h"
#include "dialogue/dialogos.h"
#include "platform/platform.h"
#include "screens/comic.h"
#include "screens/creditos.h"
#include "screens/mapa_metro.h"
#include "screens/menu_principal.h"
#include "screens/movil.h"
#include "screens/ventanas.h"
#include "world/combinacion_objetos.h"
#include "world/contextual.h"
#include "world/frases_comb_err.h"
#include "world/inventario.h"
#include "world/objetos_escenario.h"
#include "world/pistas.h"

namespace aventura {

class Juego {
  public:
    struct Opciones {
        EnlacesExternos enlaces;
        // The conversations to play; the game's own when not given (tests give small ones).
        std::function<TablaDialogos()> conversaciones;
        // Tests only: makes the save write of a statement fail when it answers true.
        std::function<bool(std::string_view sentencia)> provocaFalloGuardado;
    };

    // Runs the whole start-up on the platform's screen; the logo then leads to the main menu.
    explicit Juego(plat::Platform& plataforma, Opciones opciones = {});
    // No shut-down of its own: dropping a game is what losing the process does. Unconfirmed
    // save writes are lost; everything the game put on the platform is taken off.
    ~Juego();
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // The application's own end: what the platform's exit event does (the save is closed).
    void Termina();

    Verbos& verbos() { return verbos_; }
    Motor& motor() { return *motor_; }
    Registro& log() { return log_; }
    EstadoMem& estado() { return *estado_; }
    Sounds& sonidos() { return *sonidos_; }
    Camara& camara() { return *camara_; }
    Personaje& personaje() { return *personaje_; }
    OtrosPersonajes& npcs() { return *npcs_; }
    ObjetosEscenarioVivos& objetos() { return *objetos_; }
    CombinacionesGuiones& combinaciones() { return *combinaciones_; }
    MenuContextual& contextual() { return *contextual_; }
    InventarioPanel& inventario() { return *inventario_; }
    FrasesCombinacion& frases() { return *frasesObjetos_; }
    MenuPrincipal& menu() { return *menu_; }
    VentanasMenu& ventanas() { return *ventanas_; }
    MapaMetro& mapa() { return *mapa_; }
    CreditosJuego& creditos() { return *creditos_; }
    MovilPantalla& movil() { return *movil_; }
    aventura::dialogos& dialogos() { return *dialogos_; }
    ReproductorComic& comic() { return *comic_; }
    FundidoEscenario& paneles() { return *paneles_; }
    FundidoInicial& cubierta() { return *cubierta_; }
    cuerda_secuestro& cuerda() { return *cuerda_; }
    const TextosPJ& textos() const { return *textos_; }
    Idioma idioma() const { return idioma_; }

  private:
    void CargaModulos();
    void Arranca();

    plat::Platform& p_;
    Opciones opciones_;
    Registro log_;
    Constantes c_;
    Idioma idioma_ = Idioma::EN;
    std::shared_ptr<plat::Group> capaEscena_;
    EnlacesVerbos enlaces_;
    Verbos verbos_{enlaces_};
    CtxCatalogo ctxCatalogo_;

    std::unique_ptr<Camara> camara_;
    std::unique_ptr<Personaje> personaje_;
    std::unique_ptr<OtrosPersonajes> npcs_;
    std::unique_ptr<ObjetosEscenarioVivos> objetos_;
    std::unique_ptr<CombinacionesGuiones> combinaciones_;
    std::unique_ptr<InventarioPanel> inventario_;
    std::unique_ptr<EstadoMem> estado_;
    std::unique_ptr<VentanasMenu> ventanas_;
    std::unique_ptr<Sounds> sonidos_;
    std::unique_ptr<FundidoInicial> cubierta_;
    std::unique_ptr<fundido_ingame> tarjeta_;
    std::unique_ptr<FundidoEscenario> paneles_;
    std::unique_ptr<EfectoPulsado> pulsado_;
    std::unique_ptr<MenuContextual> contextual_;
    std::unique_ptr<aventura::dialogos> dialogos_;
    std::unique_ptr<MapaMetro> mapa_;
    std::unique_ptr<ReproductorComic> comic_;
    std::unique_ptr<TextosPJ> textos_;
    std::unique_ptr<MovilPantalla> movil_;
    std::unique_ptr<EfectosEscenario> efectos_;
    std::unique_ptr<cuerda_secuestro> cuerda_;
    std::unique_ptr<CreditosJuego> creditos_;
    std::unique_ptr<ProgresionPistas> pistas_;
    std::unique_ptr<MenuPrincipal> menu_;
    // The failed-combination phrases, bound as the game's FrasesObjetos.
    std::unique_ptr<FrasesCombinacion> frasesObjetos_;
    std::unique_ptr<Motor> motor_;
};

}  // namespace aventura
