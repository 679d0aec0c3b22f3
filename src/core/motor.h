// The heart of the game: the global constants, the one current scene and everything that
// replaces it (the animated change, the teardown and build, a new game and a continued one),
// the per-frame walk and camera follow, and the tap, key and system handlers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/estado_tipos.h"
#include "core/nivel.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Registro;
class EstadoMem;
class Sounds;
class Camara;
class Personaje;
class OtrosPersonajes;
class EfectosEscenario;
class EfectoPulsado;
class cuerda_secuestro;
class fundido_ingame;
class FundidoEscenario;
class FundidoInicial;

// Flags and folders that every module reads. The screen size is fixed at start-up.
struct Constantes {
#ifdef AVENTURA_DEBUG
    static constexpr bool DEBUG = true;
#else
    static constexpr bool DEBUG = false;
#endif
    // The rate-the-game question at the office corridor.
    static constexpr bool PREGUNTAR_VOTACION = true;
    // Leaves the social buttons out of the menus.
    static constexpr bool OCULTA_SOCIAL = false;
    static constexpr std::string_view CAPITULO = "1/";
    static constexpr std::string_view ESCENARIOS = "1/Escenarios/";
    static constexpr std::string_view PERSONAJE = "Personaje/";
    static constexpr std::string_view INVENTARIO = "Inventario/";
    static constexpr std::string_view MENU = "Menu/";
    static constexpr std::string_view ESCENARIO_DEFECTO = "Habitacion";
    static constexpr int NUM_IDIOMAS = 5;
    // Device language codes, by language index minus one (EN, ES, FR, IT, GR).
    static constexpr std::array<std::string_view, NUM_IDIOMAS> CODIGOS_IDIOMA = {"en", "es", "fr", "it",
                                                                                 "de"};

    float anchoPantalla = 1280;
    float altoPantalla = 720;
};

// The audio file suffix.
inline std::string GetExtAudio() {
    return Constantes::DEBUG ? "_mp3.mp3" : "_ogg.ogg";
}

// Every caller takes the phone variant of its behaviour; no other is provided.
inline constexpr bool ThisRunOnAndroid() {
    return true;
}

// A made-up tap that makes the player walk: scripted walks send one to Tocar.
struct ToqueSimulado {
    float x = 0, y = 0;
    plat::Phase phase = plat::Phase::Ended;
};

// The engine's own modules and the services of the later subsystems, as the game owns them.
struct ModulosMotor {
    plat::Platform* plataforma = nullptr;
    Registro* log = nullptr;
    EstadoMem* estado = nullptr;
    Sounds* sonidos = nullptr;
    Camara* camara = nullptr;
    Personaje* personaje = nullptr;
    OtrosPersonajes* npcs = nullptr;
    EfectosEscenario* efectos = nullptr;
    EfectoPulsado* pulsado = nullptr;
    cuerda_secuestro* cuerda = nullptr;
    fundido_ingame* tarjeta = nullptr;
    FundidoEscenario* paneles = nullptr;
    FundidoInicial* cubierta = nullptr;
    Servicios servicios;
    // The group that holds everything of the current scene, under the menus and windows.
    plat::Group* capaEscena = nullptr;
    // The scene catalogue: a fresh record for a name.
    std::function<Nivel(const std::string& nombre)> nuevoNivel;
    // A general text in the selected language.
    std::function<std::string(int id)> texto;
};

class Motor {
  public:
    Motor(const Constantes& constantes, ModulosMotor m);
    ~Motor();
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    const Constantes& constantes() const { return c_; }

    // The last start-up steps that belong to the engine: the frame baseline, the placeholder
    // scene and its flags.
    void PreparaEstado();
    // Registers the key, system, frame and walk handlers, in that order.
    void RegistraManejadores();

    // Scene pipeline.
    void PreCambiarNivel(const std::string& nombreEscenario, std::optional<int> idTexto = std::nullopt);
    void CambiarNivel(const std::string& nombreEscenario, std::optional<PosicionPJ> posicion = std::nullopt);
    void CargarNivel(const std::string& nombreEscenario, const std::optional<PosicionPJ>& posicion);
    void PostCargarNivel(const std::string& nombreEscenario, const std::optional<PosicionPJ>& posicion);
    void BorrarNivelActual();
    void IniciarCapituloNuevo();
    void PreInicioCapitulo(std::optional<PosicionPJ> posicion);
    // The black title card: both touches off until its black has gone.
    void CreaFundidoIngame(std::function<void()> alNegro, std::optional<std::string> texto,
                           std::function<void()> alTerminar);
    // Appends a phone contact and saves it.
    void CreaContactoMovil(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                           std::optional<std::string> textoBloqueado);

    // Handlers.
    void onEnterFrame(double ahoraMs);
    bool Tocar(float x, float y, bool forzado, bool haciaObjeto);
    bool Tocar(const ToqueSimulado& t, bool forzado, bool haciaObjeto) {
        return Tocar(t.x, t.y, forzado, haciaObjeto);
    }
    bool onKey(const plat::KeyEvent& e);
    void onSystem(const plat::SystemEvent& e);

    // The text speed, 0 to 100; applied only by UpdateTiempoPalabra.
    int GetVelocidadTexto() const { return velocidadTexto_; }
    void SetVelocidadTexto(int porcentaje) { velocidadTexto_ = porcentaje; }

    // Touch switches and flags.
    void SetAccionPendiente() { accionPendiente_ = true; }
    bool AccionPendiente() const { return accionPendiente_; }
    void HabilitaTouchJuego(bool habilitar) { nivel_.jugable = habilitar; }
    void HabilitaTouchSecuencia(bool habilitar) { nivel_.isSecuenciaIngame = habilitar; }
    bool IsTouchJuegoHabilitado() const { return nivel_.jugable && nivel_.cargado; }
    void HabilitaTouchInventario(bool habilitar);
    void SetHackPoli(bool activar) { hackPoli_ = activar; }
    bool HackPoli() const { return hackPoli_; }
    void SalirJuego();
    bool BBDDCerrada() const { return bbddCerrada_; }

    // The walk grid and layers of the current scene.
    void BloqueaNodosNivel(const std::vector<ParNodo>& lista, bool bloqueado);
    void DesbloqueaNodosNivel();
    void ordenarParalax();

    Nivel& nivelActual() { return nivel_; }
    const Nivel& nivelActual() const { return nivel_; }
    const std::string& GetNombreEscenarioActual() const { return nivel_.nombreEscenario; }
    // Whether a scene build has put the player up in this run.
    bool HayPersonaje() const { return personajeCreado_; }
    float escala() const;

    // The one place that decides when the save commits: once per frame, after every other
    // handler of the frame has run, and before a shut-down, the store commits what is pending
    // if the player has control again. Until then a story moment stays uncommitted, so that a
    // death or an exit in its middle resumes from before it.
    void ConfirmaGuardado();
    // The main menu, a question list, the metro map, or a scene that takes taps with the player
    // standing and no scene change, comic, window, conversation or phone under way.
    bool JugadorTieneControl() const;

  private:
    void MenuSalirAlFrente();
    void Log(std::string_view linea);

    Constantes c_;
    ModulosMotor m_;
    Nivel nivel_;
    bool personajeCreado_ = false;
    bool cuerdaActiva_ = false;
    double baseReloj_ = 0;
    bool accionPendiente_ = false;
    float antFondoX_ = 0, antFondoY_ = 0;
    std::optional<float> antPropor_;
    bool bbddCerrada_ = false;
    bool hackPoli_ = false;
    int velocidadTexto_ = TIEMPO_TEXTOS_DEFECTO;
    plat::ListenerHandle oyenteTecla_, oyenteSistema_, oyenteFrame_, oyenteToque_, oyenteGuardado_;
};

}  // namespace aventura
