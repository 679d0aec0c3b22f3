// What the engine asks of the world, conversation and screen modules: live scene objects, the
// action menu, the inventory, failed-combination phrases, puzzle scripts, hints, the
// conversation player, comics, the main menu, the pause button and windows, the phone, the
// metro map and the credits. The engine holds these as references; the game object owns the
// implementations, which live in world/, dialogue/ and screens/.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/estado_tipos.h"
#include "core/nivel.h"
#include "core/objeto_escenario.h"
#include "platform/display.h"

namespace aventura {

struct AnclaPJ;

// The music a caller asks for when a comic opens; names are base names, without suffix.
struct OpcionesMusica {
    std::optional<std::string> reproduceMusica;
    std::optional<std::string> stopMusica;
    std::optional<int> loop;
};

// The optional extra action that a script gives a new item.
struct SegundaAccion {
    INF_OBJ accion = INF_OBJ::USAR;
    std::optional<int> IDtexto;
    std::optional<int> usarID;
    bool bloqueado = false;
    std::optional<int> bloqueadousarID;
};

// Live objects of the current scene.
class ObjetosEscenario {
  public:
    virtual ~ObjetosEscenario() = default;
    // One live object per entry, in list order, at scene scale s with the background offset.
    virtual void New(const std::vector<ObjetoEscenarioCat>& objetos, float s, float fondoX, float fondoY) = 0;
    virtual void Destroy() = 0;
    virtual void SetAlFrente() = 0;
    virtual void onScroll(float s, float dx, float dy) = 0;
    virtual void MuestraObjetosCercanos(float s, float x, float y) = 0;
    virtual ObjetoPtr GetObjeto(IDs id) = 0;
    virtual bool IsObjetoBloqueado(IDs id) = 0;
    virtual ObjetoPtr QueObjetoDebajo(float x, float y) = 0;
    virtual void BloqueaObjeto(IDs id, std::optional<bool> bloqueado, std::optional<INF_OBJ> accion,
                               std::optional<bool> accionBloqueada) = 0;
    virtual void BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado, std::optional<INF_OBJ> accion,
                                     std::optional<bool> accionBloqueada) = 0;
    virtual void SetObjetoResuelto(IDs id, bool resuelto) = 0;
    virtual void SetDialogo(IDs idNpc, int idDiag, bool persistir) = 0;
    virtual void CambiaNombreObjeto(IDs id, int idTexto) = 0;
    virtual void CambiaDescripcionObj(IDs id, int idTexto) = 0;
    virtual void MuestraMarcaObj(const ObjetoPtr& objeto, bool mostrar) = 0;
    // Every live object, in list order.
    virtual const std::vector<ObjetoPtr>& Lista() const = 0;
};

// The action menu of a scene object or an inventory item.
class Contextual {
  public:
    virtual ~Contextual() = default;
    virtual bool Mostrar(const ObjetoPtr& objeto, std::optional<float> x, std::optional<float> y,
                         bool esInventario) = 0;
    virtual void Ocultar(bool mantenerMarca, bool animado) = 0;
    virtual void CheckOcultaMenu(const ObjetoPtr& objeto) = 0;
    virtual void CreaInfoComb(float x, float y, const std::string& texto, const ObjetoPtr& objeto) = 0;
    virtual bool IsPulsado() const = 0;
    virtual void SetPulsado(bool valor) = 0;
    virtual bool IsPulsandoAccionObjInventario() const = 0;
    virtual void PosicionaMenuEnPantalla(float dx) = 0;
};

// The inventory panel and its items.
class NuevoInventario {
  public:
    virtual ~NuevoInventario() = default;
    // Builds the panel at its first call (reading the saved items); later calls raise it.
    virtual void New() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void HabilitaTouch(bool habilitar) = 0;
    virtual bool AddObjeto(const ObjetoEscenario& objeto, bool desdeMemoria) = 0;
    virtual void CreaObjeto(IDs id, const std::string& imagen, int idNombre, std::vector<IDs> idObjComb,
                            std::vector<int> idAccionComb, int idTexto,
                            std::optional<SegundaAccion> segunda) = 0;
    virtual bool ExisteObjetoInventario(IDs id) const = 0;
    virtual void EliminaObjeto(IDs id) = 0;
    // Empties the panel at the end of the story; the saved items stay and come back at the
    // next scene build. A panel that holds nothing has nothing to do or count.
    virtual void EliminaAllObjetos() {}
    virtual int GetNumeroDeObjetos() const { return 0; }
    virtual void MuestraInventario(bool abrir) = 0;
    virtual bool IsInventarioAbierto() const = 0;
    virtual bool isTocandoInventario(float x, float y) const = 0;
};

// The remark for a dragged item that fits nothing.
class FrasesCombErr {
  public:
    virtual ~FrasesCombErr() = default;
    virtual std::string GetFrase(IDs id) = 0;
};

// The numbered puzzle scripts.
class CombinacionObjetos {
  public:
    virtual ~CombinacionObjetos() = default;
    virtual void LanzaCombinacion(std::optional<int> numeroScript) = 0;
};

// What asking for the next hint answers: its general text id, the marker that the last hint
// was already shown, or nothing when no hint beyond those shown is unlocked yet.
struct ProxPista {
    enum class Tipo { Ninguna, Texto, Ultima };
    Tipo tipo = Tipo::Ninguna;
    int idTexto = 0;
    bool operator==(const ProxPista&) const = default;
};

// Hint progression.
class Pistas {
  public:
    virtual ~Pistas() = default;
    virtual void SetPistaDesbloqueada(int limite) = 0;
    // The general text ids of the latest hints revealed, at most three, oldest first. A module
    // that keeps no hints has none to show.
    virtual std::vector<int> GetUltimasPistas() { return {}; }
    // Reveals and saves the next hint when one is unlocked.
    virtual ProxPista GetProxPista() { return {}; }
};

// The conversation player, which also draws the protagonist's remarks.
class Dialogos {
  public:
    virtual ~Dialogos() = default;
    virtual void UpdateTiempoPalabra(int porcentaje) = 0;
    virtual void CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho,
                               float alto, bool esDialogo, bool forzarAvatar) = 0;
    virtual void onScrollBocadillo(const AnclaPJ& ancla) = 0;
    // Removes the remark bubble as the inventory is pulled open, unless it stands under the
    // protagonist's portrait.
    virtual void BorrarBocadilloAbrirInv() {}
    virtual void MuestraPreguntas(int idDiag, bool crearVentana, Orientacion ladoPJ, const AnclaPJ& ancla,
                                  bool desdeMovil, bool mantenerInventario) = 0;
    virtual bool ExisteDialogo() const = 0;
    virtual bool IsPreguntasMostrandose() const = 0;
    virtual void BorraPreguntas(bool terminar) = 0;
    virtual void SetBloqueoPregunta(int idDiag, int indicePregunta, bool bloqueado) = 0;
    virtual void CancelaDialogoActual() = 0;
};

// The comic-strip cutscenes.
class Comic {
  public:
    virtual ~Comic() = default;
    virtual void UpdateTiempoPalabra(int porcentaje) = 0;
    virtual void New(std::optional<int> idComic, std::optional<OpcionesMusica> musica,
                     std::function<void()> alTerminar) = 0;
    virtual void Destroy() = 0;
    virtual bool IsComicAbierto() const = 0;
    virtual bool IsBotonPrevVisible() const = 0;
    virtual bool CambiaVinyeta(int direccion) = 0;
};

// The logo and the main menu.
class Menu {
  public:
    virtual ~Menu() = default;
    virtual void CargarLogo() = 0;
    virtual void CargarMenu() = 0;
    virtual bool ExisteMenuPrincipal() const = 0;
    virtual bool IsMenuTouchHabilitado() const = 0;
    virtual void PreDestroy(std::function<void()> despues, bool mantenerFondo, bool mantenerIdiomas) = 0;
    // The menu's background, over which the quit question shows.
    virtual std::shared_ptr<plat::Node> fondo() const = 0;
};

// The pause button and the option, question, tutorial and credits windows.
class MenuSecundario {
  public:
    virtual ~MenuSecundario() = default;
    virtual void NewBotonPausa() = 0;
    virtual void OcultaBotonPausa() = 0;
    virtual void VentanaConfirmar(bool modoSalir, std::shared_ptr<plat::Node> fondoMenu, bool quedarse,
                                  bool votar) = 0;
    virtual void CreaOpciones(bool enJuego) = 0;
    virtual void MuestraCreditos() = 0;
    virtual void MuestraTutorial(std::vector<int> idsTexto) = 0;
    virtual void TutorialConObjetos(bool telefono, bool segundo) = 0;
    virtual bool IsAbierto() const = 0;
    virtual void SetAlFrente() = 0;
    virtual bool IsBotonBackBloqueado() const = 0;
    virtual bool ExisteBotonContinuar() const = 0;
    virtual void PulsaBotonContinuar() = 0;
    virtual void PulsaBotonVolver() = 0;
};

// The in-game phone.
class Movil {
  public:
    virtual ~Movil() = default;
    virtual void New() = 0;
    // Appends a contact and answers it.
    virtual Contacto CreaContacto(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                                  std::optional<std::string> textoBloqueado) = 0;
    virtual std::optional<Contacto> BloqueaContacto(IDs idNpc, bool bloqueado,
                                                    std::optional<std::string> texto) = 0;
    virtual std::optional<Contacto> SetDialogo(IDs idNpc, int idDiag) = 0;
    virtual void LoadAllContactos(std::vector<Contacto> lista) = 0;
    virtual void NewLlamada(int indiceContacto, std::optional<int> idDiag) = 0;
    virtual void Destroy() = 0;
    virtual void PreDestroy() = 0;
    virtual bool IsAbierto() const = 0;
    virtual bool IsEnAnim() const = 0;
    virtual void SetIgnoraListeners(bool ignorar) = 0;
};

// The metro map.
class Mapa {
  public:
    virtual ~Mapa() = default;
    virtual void New() = 0;
    virtual bool Abierto() const { return false; }
};

// The credits sections and the end-of-story roll.
class TextoCreditos {
  public:
    virtual ~TextoCreditos() = default;
    virtual std::shared_ptr<plat::Group> GetTextoCreditos() = 0;
    virtual void IniciaCreditosAutomaticos() = 0;
};

// One of each, as the game object binds them.
struct Servicios {
    ObjetosEscenario* objetos = nullptr;
    Contextual* contextual = nullptr;
    NuevoInventario* inventario = nullptr;
    FrasesCombErr* frases = nullptr;
    CombinacionObjetos* combinaciones = nullptr;
    Pistas* pistas = nullptr;
    Dialogos* dialogos = nullptr;
    Comic* comic = nullptr;
    Menu* menu = nullptr;
    MenuSecundario* menuSecundario = nullptr;
    Movil* movil = nullptr;
    Mapa* mapa = nullptr;
    TextoCreditos* creditos = nullptr;
};

}  // namespace aventura
