// Recorders that stand in for the game's services while a script or a reaction runs: each
// forwards to the real service where one is given (or does nothing where the real one would
// open a screen) and tells an observer what was asked of it. The data tests and the writers'
// transcript both watch the story's code through these, each with its own observer.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/juego.h"

namespace aventura::grabadores {

// What a run did through the services. Every hook does nothing unless overridden.
class Oyente {
  public:
    virtual ~Oyente() = default;
    // Scene objects and people.
    virtual void Nombra(IDs) {}  // any call on the scene objects that names one
    // A lock or unlock, on the live scene (enSave false) or stored in the save; bloqueado is
    // empty when the call leaves the lock as it is.
    virtual void Bloquea(IDs, std::optional<bool> /*bloqueado*/, bool /*enSave*/, bool /*resuelto*/) {}
    virtual void Resuelve(IDs, bool) {}
    virtual void DialogoDeNPC(IDs, int) {}
    virtual void Renombra(IDs, int /*texto*/) {}
    virtual void Redescribe(IDs, int /*texto*/) {}
    // The inventory: an item given with the scripts its actions launch, taken, or all taken.
    virtual void Da(IDs, const std::vector<int>& /*acciones*/, const std::optional<SegundaAccion>&) {}
    virtual void Quita(IDs) {}
    virtual void Vacia() {}
    // Conversations, comics and scripts.
    virtual void Conversacion(int) {}
    virtual void CierraCharla() {}
    virtual void TerminaCharla() {}
    virtual void BloqueoPregunta(int /*conversacion*/, int /*pregunta*/, bool) {}
    virtual void AbreComic(int, std::function<void()> /*alTerminar*/) {}
    virtual void Guion(int) {}
    // The phone and the screens.
    virtual void Contacto(const std::string& /*nombre*/, IDs, int /*conversacion*/, bool /*bloqueado*/) {}
    virtual void BloqueaContacto(IDs, bool) {}
    virtual void DialogoMovil(IDs, int) {}
    virtual void Llamada(std::optional<int> /*conversacion*/) {}
    virtual void Mapa() {}
    virtual void Creditos() {}
    virtual void Tutorial() {}
};

class ObjetosGrabados final : public ObjetosEscenario {
  public:
    ObjetosGrabados(ObjetosEscenario& real, Oyente& o) : real_(real), o_(o) {}
    // Answers the opposite of the scene, so that the other side of a test on an object runs.
    bool invertido = false;
    bool preguntado = false;  // whether a lock was asked about

    void New(const std::vector<ObjetoEscenarioCat>& o, float s, float x, float y) override {
        real_.New(o, s, x, y);
    }
    void Destroy() override { real_.Destroy(); }
    void SetAlFrente() override { real_.SetAlFrente(); }
    void onScroll(float s, float dx, float dy) override { real_.onScroll(s, dx, dy); }
    void MuestraObjetosCercanos(float s, float x, float y) override { real_.MuestraObjetosCercanos(s, x, y); }
    ObjetoPtr GetObjeto(IDs id) override {
        o_.Nombra(id);
        return real_.GetObjeto(id);
    }
    bool IsObjetoBloqueado(IDs id) override {
        o_.Nombra(id);
        preguntado = true;
        return real_.IsObjetoBloqueado(id) != invertido;
    }
    ObjetoPtr QueObjetoDebajo(float x, float y) override { return real_.QueObjetoDebajo(x, y); }
    void BloqueaObjeto(IDs id, std::optional<bool> b, std::optional<INF_OBJ> a,
                       std::optional<bool> ab) override {
        o_.Nombra(id);
        o_.Bloquea(id, b, false, false);
        real_.BloqueaObjeto(id, b, a, ab);
    }
    void BloqueaObjetoEnBBDD(IDs id, bool res, bool b, std::optional<INF_OBJ> a,
                             std::optional<bool> ab) override {
        o_.Nombra(id);
        o_.Bloquea(id, b, true, res);
        real_.BloqueaObjetoEnBBDD(id, res, b, a, ab);
    }
    void SetObjetoResuelto(IDs id, bool res) override {
        o_.Nombra(id);
        o_.Resuelve(id, res);
        real_.SetObjetoResuelto(id, res);
    }
    void SetDialogo(IDs npc, int d, bool persistir) override {
        o_.Nombra(npc);
        o_.DialogoDeNPC(npc, d);
        real_.SetDialogo(npc, d, persistir);
    }
    void CambiaNombreObjeto(IDs id, int t) override {
        o_.Nombra(id);
        o_.Renombra(id, t);
        real_.CambiaNombreObjeto(id, t);
    }
    void CambiaDescripcionObj(IDs id, int t) override {
        o_.Nombra(id);
        o_.Redescribe(id, t);
        real_.CambiaDescripcionObj(id, t);
    }
    void MuestraMarcaObj(const ObjetoPtr& o, bool m) override { real_.MuestraMarcaObj(o, m); }
    const std::vector<ObjetoPtr>& Lista() const override { return real_.Lista(); }

  private:
    ObjetosEscenario& real_;
    Oyente& o_;
};

// Answers whether an item is held as the run asks: by the real panel while `responde` is empty,
// else by `responde` with the item and its place among the distinct items asked about so far
// (which lets a chain of tests on held items be walked branch by branch).
class InventarioGrabado final : public NuevoInventario {
  public:
    InventarioGrabado(NuevoInventario& real, Oyente& o) : real_(real), o_(o) {}
    std::function<bool(IDs, std::size_t orden)> responde;
    mutable std::vector<IDs> preguntados;

    static bool Todo(IDs, std::size_t) { return true; }
    static bool Nada(IDs, std::size_t) { return false; }

    void New() override { real_.New(); }
    void SetVisible(bool v) override { real_.SetVisible(v); }
    void HabilitaTouch(bool h) override { real_.HabilitaTouch(h); }
    bool AddObjeto(const ObjetoEscenario& o, bool m) override {
        if (o.ID) o_.Da(*o.ID, {}, std::nullopt);
        return real_.AddObjeto(o, m);
    }
    void CreaObjeto(IDs id, const std::string& img, int nombre, std::vector<IDs> comb,
                    std::vector<int> acciones, int texto, std::optional<SegundaAccion> segunda) override {
        o_.Da(id, acciones, segunda);
        real_.CreaObjeto(id, img, nombre, std::move(comb), std::move(acciones), texto, std::move(segunda));
    }
    bool ExisteObjetoInventario(IDs id) const override {
        auto it = std::find(preguntados.begin(), preguntados.end(), id);
        const auto orden = static_cast<std::size_t>(it - preguntados.begin());
        if (it == preguntados.end()) preguntados.push_back(id);
        return responde ? responde(id, orden) : real_.ExisteObjetoInventario(id);
    }
    void EliminaObjeto(IDs id) override {
        o_.Quita(id);
        real_.EliminaObjeto(id);
    }
    void EliminaAllObjetos() override {
        o_.Vacia();
        real_.EliminaAllObjetos();
    }
    int GetNumeroDeObjetos() const override { return real_.GetNumeroDeObjetos(); }
    void MuestraInventario(bool a) override { real_.MuestraInventario(a); }
    bool IsInventarioAbierto() const override { return real_.IsInventarioAbierto(); }
    bool isTocandoInventario(float x, float y) const override { return real_.isTocandoInventario(x, y); }

  private:
    NuevoInventario& real_;
    Oyente& o_;
};

// Writes conversations down instead of playing them, so that none is ever dropped as busy.
class DialogosGrabados final : public Dialogos {
  public:
    explicit DialogosGrabados(Oyente& o) : o_(o) {}
    void UpdateTiempoPalabra(int) override {}
    void CreaBocadillo(const std::optional<std::string>&, float, float, float, float, bool, bool) override {}
    void onScrollBocadillo(const AnclaPJ&) override {}
    void MuestraPreguntas(int id, bool, Orientacion, const AnclaPJ&, bool, bool) override {
        o_.Conversacion(id);
    }
    bool ExisteDialogo() const override { return false; }
    bool IsPreguntasMostrandose() const override { return false; }
    void BorraPreguntas(bool terminar) override {
        if (terminar) o_.CierraCharla();
    }
    void SetBloqueoPregunta(int d, int q, bool b) override { o_.BloqueoPregunta(d, q, b); }
    void CancelaDialogoActual() override { o_.TerminaCharla(); }

  private:
    Oyente& o_;
};

class ComicGrabado final : public Comic {
  public:
    explicit ComicGrabado(Oyente& o) : o_(o) {}
    void UpdateTiempoPalabra(int) override {}
    void New(std::optional<int> id, std::optional<OpcionesMusica>, std::function<void()> fin) override {
        o_.AbreComic(id.value_or(0), std::move(fin));
    }
    void Destroy() override {}
    bool IsComicAbierto() const override { return false; }
    bool IsBotonPrevVisible() const override { return false; }
    bool CambiaVinyeta(int) override { return false; }

  private:
    Oyente& o_;
};

class GuionesGrabados final : public CombinacionObjetos {
  public:
    explicit GuionesGrabados(Oyente& o) : o_(o) {}
    void LanzaCombinacion(std::optional<int> n) override { o_.Guion(n.value_or(0)); }

  private:
    Oyente& o_;
};

class MovilGrabado final : public Movil {
  public:
    MovilGrabado(Movil& real, Oyente& o) : real_(real), o_(o) {}
    void New() override {}
    Contacto CreaContacto(const std::string& n, IDs npc, int d, bool b,
                          std::optional<std::string> t) override {
        o_.Contacto(n, npc, d, b);
        return real_.CreaContacto(n, npc, d, b, std::move(t));
    }
    std::optional<Contacto> BloqueaContacto(IDs npc, bool b, std::optional<std::string> t) override {
        o_.BloqueaContacto(npc, b);
        return real_.BloqueaContacto(npc, b, std::move(t));
    }
    std::optional<Contacto> SetDialogo(IDs npc, int d) override {
        o_.DialogoMovil(npc, d);
        return real_.SetDialogo(npc, d);
    }
    void LoadAllContactos(std::vector<Contacto> l) override { real_.LoadAllContactos(std::move(l)); }
    void NewLlamada(int, std::optional<int> d) override { o_.Llamada(d); }
    void Destroy() override {}
    void PreDestroy() override {}
    bool IsAbierto() const override { return false; }
    bool IsEnAnim() const override { return false; }
    void SetIgnoraListeners(bool) override {}

  private:
    Movil& real_;
    Oyente& o_;
};

class MapaGrabado final : public Mapa {
  public:
    explicit MapaGrabado(Oyente& o) : o_(o) {}
    void New() override { o_.Mapa(); }

  private:
    Oyente& o_;
};

class VentanasGrabadas final : public MenuSecundario {
  public:
    explicit VentanasGrabadas(Oyente& o) : o_(o) {}
    void NewBotonPausa() override {}
    void OcultaBotonPausa() override {}
    void VentanaConfirmar(bool, std::shared_ptr<plat::Node>, bool, bool) override {}
    void CreaOpciones(bool) override {}
    void MuestraCreditos() override { o_.Creditos(); }
    void MuestraTutorial(std::vector<int>) override { o_.Tutorial(); }
    void TutorialConObjetos(bool, bool) override { o_.Tutorial(); }
    bool IsAbierto() const override { return false; }
    void SetAlFrente() override {}
    bool IsBotonBackBloqueado() const override { return false; }
    bool ExisteBotonContinuar() const override { return false; }
    void PulsaBotonContinuar() override {}
    void PulsaBotonVolver() override {}

  private:
    Oyente& o_;
};

class CreditosMudos final : public TextoCreditos {
  public:
    std::shared_ptr<plat::Group> GetTextoCreditos() override { return nullptr; }
    void IniciaCreditosAutomaticos() override {}
};

class MenuMudo final : public Menu {
  public:
    void CargarLogo() override {}
    void CargarMenu() override {}
    bool ExisteMenuPrincipal() const override { return false; }
    bool IsMenuTouchHabilitado() const override { return false; }
    void PreDestroy(std::function<void()> despues, bool, bool) override {
        if (despues) despues();
    }
    std::shared_ptr<plat::Node> fondo() const override { return nullptr; }
};

// Every recorder, bound to a game's services for as long as it lives; the services are given
// back as they were when it goes.
class Grabadores {
  public:
    Grabadores(Servicios& s, Oyente& o)
        : s_(s),
          antes_(s),
          objetos_(*s.objetos, o),
          inventario_(*s.inventario, o),
          movil_(*s.movil, o),
          dialogos_(o),
          comic_(o),
          guiones_(o),
          mapa_(o),
          ventanas_(o) {
        s.objetos = &objetos_;
        s.inventario = &inventario_;
        s.dialogos = &dialogos_;
        s.comic = &comic_;
        s.combinaciones = &guiones_;
        s.movil = &movil_;
        s.mapa = &mapa_;
        s.menuSecundario = &ventanas_;
        s.creditos = &creditos_;
        s.menu = &menu_;
    }
    ~Grabadores() { s_ = antes_; }
    Grabadores(const Grabadores&) = delete;
    Grabadores& operator=(const Grabadores&) = delete;

    ObjetosGrabados& objetos() { return objetos_; }
    InventarioGrabado& inventario() { return inventario_; }

  private:
    Servicios& s_;
    Servicios antes_;
    ObjetosGrabados objetos_;
    InventarioGrabado inventario_;
    MovilGrabado movil_;
    DialogosGrabados dialogos_;
    ComicGrabado comic_;
    GuionesGrabados guiones_;
    MapaGrabado mapa_;
    VentanasGrabadas ventanas_;
    CreditosMudos creditos_;
    MenuMudo menu_;
};

}  // namespace aventura::grabadores
