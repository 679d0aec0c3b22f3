// The scene pipeline: the animated change, the teardown, the build in its fixed order, and the
// two ways into a game.
#include <string>

#include "core/camara.h"
#include "core/cuerda_secuestro.h"
#include "core/efectos_escenario.h"
#include "core/estado_mem.h"
#include "core/fundidos.h"
#include "core/motor.h"
#include "core/otros_personajes.h"
#include "core/personaje.h"
#include "core/registro.h"
#include "core/sounds.h"

namespace aventura {
namespace {

// The scene that dresses the player in his robbery outfit, and the one that hangs the rope.
constexpr std::string_view kEscenaAtraco = "Banco";
constexpr std::string_view kEscenaCuerda = "Celda";
// The scene whose build may ask for a rating.
constexpr std::string_view kEscenaVotacion = "PasilloTrabajo";

// The start of a new game: the friend's contact, the intro card, the first comic and the
// script that shows the first tutorial pages once the first scene is up.
constexpr int kTextoNombreColega = 99;
constexpr int kDialogoColegaMovil = 143;
constexpr int kTextoTarjetaIntro = 569;
constexpr int kComicIntro = 1;
constexpr int kScriptPrimerTutorial = 149;

}  // namespace

void Motor::PreCambiarNivel(const std::string& nombreEscenario, std::optional<int> idTexto) {
    Log("Lanzada animacion de cambio de escenario");
    HabilitaTouchJuego(false);
    if (m_.servicios.contextual) m_.servicios.contextual->Ocultar(false, false);
    m_.paneles->New(nombreEscenario, idTexto);
}

void Motor::CambiarNivel(const std::string& nombreEscenario, std::optional<PosicionPJ> posicion) {
    Log("\n[---> CAMBIANDO DE NIVEL <----]\n");
    nivel_.cargado = false;
    BorrarNivelActual();
    if (!posicion) posicion = m_.estado->GetPJEscenario(nombreEscenario);
    CargarNivel(nombreEscenario, posicion);
    m_.estado->InsertaCambioEscenarioBBDD(nombreEscenario, posicion);
    m_.sonidos->Load(nivel_.multimedia);
}

void Motor::CargarNivel(const std::string& nombreEscenario, const std::optional<PosicionPJ>& posicion) {
    nivel_ = m_.nuevoNivel(nombreEscenario);
    // The record's tail: a saved node with both column and row above 0 replaces the start node.
    if (posicion)
        AplicaPosicionEntrada(nivel_, NodoXY{.x = posicion->x, .y = posicion->y}, posicion->postura);
    m_.camara->CreaFondo(nivel_, *m_.capaEscena);
    if (nivel_.paralax && !nivel_.paralax->empty()) m_.camara->CreaParalax(nivel_, *m_.capaEscena);
    PostCargarNivel(nombreEscenario, posicion);
}

void Motor::PostCargarNivel(const std::string& nombreEscenario, const std::optional<PosicionPJ>& posicion) {
    const float W = c_.anchoPantalla, H = c_.altoPantalla;
    auto& s3 = m_.servicios;

    // 1-2. Camera on the start node.
    float xInicio = 0;
    {
        const auto& ini = nivel_.infoNodos.inicio;
        NodoObj n{.columna = ini.x, .fila = ini.y};
        if (NodoEnRejilla(nivel_.pathNodes, n))
            xInicio = nivel_.pathNodes[n.fila - 1][n.columna - 1].x;
        else
            Log("ERROR: el nodo de inicio del escenario no esta en su rejilla");
    }
    m_.camara->Transforma(xInicio, W, H, nivel_, nullptr);
    const float s = m_.camara->escala();

    // 3. Objects.
    static const std::vector<ObjetoEscenarioCat> kSinObjetos;
    if (s3.objetos)
        s3.objetos->New(nivel_.objetos ? *nivel_.objetos : kSinObjetos, s, m_.camara->fondoX(),
                        m_.camara->fondoY());

    // 4. Depth: the saved one, unless the scene resets it on exactly that node.
    std::optional<float> reductor;
    if (posicion) {
        reductor = posicion->reductor;
        for (const auto& r : nivel_.resetReduc) {
            if (r.x == posicion->x && r.y == posicion->y) {
                reductor = r.reductor;
                Log("INFO: Reductor personaje reseteado");
                break;
            }
        }
    }

    // 5-7. NPCs, the player, and the NPCs that stand in front of him.
    m_.npcs->New(nivel_, s, m_.camara->fondoX(), m_.camara->fondoY());
    m_.personaje->Nuevo(nivel_, *m_.capaEscena, s, m_.camara->nodosActual(), reductor,
                        nombreEscenario == kEscenaAtraco);
    personajeCreado_ = true;
    m_.npcs->SetAlFrente();

    // 8. The rope of the cell.
    if (nombreEscenario == kEscenaCuerda && m_.cuerda) {
        m_.cuerda->New();
        cuerdaActiva_ = true;
    }

    // 9-10. Light effects, then the layers in front.
    m_.efectos->New(nivel_.infoEfectos, s, m_.camara->fondoX(), m_.camara->fondoY());
    m_.camara->OrdenaParalax();

    // 11. Overlays; the second camera pass also places the player and shows the overlay he is in.
    if (m_.camara->CreaTransparencias(nivel_, *m_.capaEscena))
        m_.camara->Transforma(xInicio, W, H, nivel_, m_.personaje);

    // 12-13.
    if (m_.npcs->SetAlFrenteEfectos()) m_.personaje->SetAlFrente();
    if (s3.objetos) s3.objetos->SetAlFrente();

    // 14-16. Pause button, inventory, scroll baseline.
    if (s3.menuSecundario) s3.menuSecundario->NewBotonPausa();
    if (s3.inventario) s3.inventario->New();
    antFondoX_ = m_.camara->fondoX();
    antFondoY_ = m_.camara->fondoY();

    // 17-18.
    m_.sonidos->ReproduceSonidoPendiente();
    HabilitaTouchInventario(true);

    // 19. The pending scene-load script, stored for this scene or for any.
    if (auto pendiente = m_.estado->GetCombCargaEscenario()) {
        if (pendiente->ParaEscenario(nombreEscenario) && s3.combinaciones)
            s3.combinaciones->LanzaCombinacion(pendiente->combinacion);
    }

    // 20. The rating question, once per setting of its event.
    if (Constantes::PREGUNTAR_VOTACION && nombreEscenario == kEscenaVotacion &&
        m_.estado->GetEstadoEvento(IDs::EVENTO_PREGUNTA_VOTAR, false, false)) {
        m_.estado->SetEvento(IDs::EVENTO_PREGUNTA_VOTAR, false, false);
        if (s3.menuSecundario) s3.menuSecundario->VentanaConfirmar(false, nullptr, true, true);
    }

    // 21-24.
    MenuSalirAlFrente();
    nivel_.nombreEscenario = nombreEscenario;
    if (s3.inventario) s3.inventario->SetVisible(true);
    nivel_.cargado = true;
}

void Motor::BorrarNivelActual() {
    if (m_.servicios.objetos) m_.servicios.objetos->Destroy();
    m_.efectos->Destroy();
    if (cuerdaActiva_ && m_.cuerda) {
        m_.cuerda->Destroy();
        cuerdaActiva_ = false;
    }

    // The view part.
    Log("[-- BORRANDO NIVEL ACTUAL --]\n");
    nivel_.cargado = false;
    nivel_.jugable = false;
    m_.personaje->setRutaActual(std::nullopt);
    m_.camara->Borra();
    if (personajeCreado_) m_.personaje->SetVisible(false);
    m_.npcs->Destroy();
    Log("\n[-- NIVEL ACTUAL BORRADO OK --]\n");

    m_.estado->BorrarEventosTemp();
}

void Motor::IniciarCapituloNuevo() {
    // A wiped save has no contacts: the phone's list must not keep those of the last game.
    if (m_.servicios.movil) m_.servicios.movil->LoadAllContactos({});
    CreaContactoMovil(m_.texto(kTextoNombreColega), IDs::COLEGA, kDialogoColegaMovil, false, std::nullopt);
    Log("INFO: lanzando INTRO");
    CreaFundidoIngame(nullptr, m_.texto(kTextoTarjetaIntro), [this] {
        if (!m_.servicios.comic) return;
        OpcionesMusica musica{.reproduceMusica = "comic_musica", .stopMusica = std::nullopt, .loop = -1};
        m_.servicios.comic->New(kComicIntro, musica, [this] {
            m_.estado->SetCombCargaEscenario(kScriptPrimerTutorial, std::nullopt);
        });
    });
}

void Motor::PreInicioCapitulo(std::optional<PosicionPJ> posicion) {
    if (!posicion) {
        Log("KOLVER_ERROR!!: Se intenta cargar un nivel sin informacion!!");
        return;
    }
    m_.cubierta->New(posicion->nombreEscenario,
                     [this, posicion](const std::string& nombre) { CambiarNivel(nombre, posicion); });
}

void Motor::CreaFundidoIngame(std::function<void()> alNegro, std::optional<std::string> texto,
                              std::function<void()> alTerminar) {
    HabilitaTouchJuego(false);
    HabilitaTouchInventario(false);
    m_.tarjeta->CreaFundido(std::move(alNegro), std::move(texto), std::move(alTerminar));
}

void Motor::CreaContactoMovil(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                              std::optional<std::string> textoBloqueado) {
    if (!m_.servicios.movil) return;
    Contacto c =
        m_.servicios.movil->CreaContacto(nombre, idNpc, idDiag, bloqueado, std::move(textoBloqueado));
    m_.estado->SetContacto(c);
}

void Motor::MenuSalirAlFrente() {
    auto* ms = m_.servicios.menuSecundario;
    if (ms && ms->IsAbierto()) ms->SetAlFrente();
}

void Motor::BloqueaNodosNivel(const std::vector<ParNodo>& lista, bool bloqueado) {
    BloqueaNodos(nivel_.pathNodes, lista, bloqueado, *m_.log);
}

void Motor::DesbloqueaNodosNivel() {
    DesbloqueaNodos(nivel_.pathNodes);
}

void Motor::ordenarParalax() {
    m_.camara->OrdenaParalax();
}

float Motor::escala() const {
    return m_.camara->escala();
}

}  // namespace aventura
