// Plays a file of moves as a finger does: the whole game on a virtual clock, headless.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/juego.h"
#include "escucha.h"
#include "movimientos.h"
#include "platform/sdl/host.h"
#include "sonda.h"

namespace playtest {

struct Ajustes {
    std::string carpetaDatos;
    int ancho = 1280, alto = 720;
    std::string idioma = "en";
    std::uint32_t semilla = 1;
    std::string recursos;  // the resource folder
    // Makes a save write fail when it answers true (see EstadoMem::Opciones).
    std::function<bool(std::string_view)> provocaFalloGuardado;
};

class Probador {
  public:
    explicit Probador(Ajustes a);
    ~Probador();

    // Plays every move; answers false at the first one that does not work, with the reason
    // in Fallo(). Two music tracks that go on sounding together, once any fade-out is over,
    // fail the run at its end, each pair with the scene and the move where it was first heard.
    bool Juega(const std::vector<Movimiento>& movimientos);
    // The same in steps: the wait for the start, then one move at a time.
    bool Inicia();
    bool Uno(const Movimiento& m);
    // Called after every step of the virtual clock, while moves are played.
    void AlAvanzar(std::function<void()> f) { alAvanzar_ = std::move(f); }
    aventura::Juego& juego() { return *juego_; }
    plat::Platform& plataforma() { return host_->platform(); }
    const Ajustes& ajustes() const { return a_; }
    // Random taps, drags, back keys and pauses after the last move.
    bool Azar(int cuantos);
    const std::string& Fallo() const { return fallo_; }
    std::string Resumen() const;
    // The distinct puzzle scripts and conversations met so far.
    const std::set<int>& Guiones() const { return guiones_; }
    const std::set<int>& Conversaciones() const { return conversaciones_; }

  private:
    void Arranca();
    void Pierde();  // the process dies without any shut-down
    bool Haz(const Movimiento& m);
    // Lets the game run until it wants a decision; false when it never settles.
    bool Asienta(const char* esperando);
    void Avanza(double ms);
    void Toca(Punto p);
    void Arrastra(Punto desde, Punto hasta);
    void Mueve(Punto desde, Punto hasta);
    bool TraeAVista(const std::string& nombre, const char* que);
    bool Telefono(const Movimiento& m);
    bool TocaObjeto(const std::string& nombre, const char* que);
    bool AccionSobre(const std::string& nombre, aventura::INF_OBJ accion);
    bool AbreInventario();
    bool CierraInventario();
    bool Falla(const std::string& porque);
    void Anota();
    bool SinSolapes();

    Ajustes a_;
    std::unique_ptr<plat::Host> host_;
    std::unique_ptr<aventura::Juego> juego_;
    std::unique_ptr<Sonda> sonda_;
    Escucha* escucha_ = nullptr;                  // owned by the platform
    std::map<std::string, std::string> solapes_;  // "track + track" -> where it was first heard
    std::string fallo_;
    const Movimiento* actual_ = nullptr;
    int movimientos_ = 0;
    bool traza_ = false;  // PLAYTEST_TRACE set: each move and the state after it go to stderr
    // PLAYTEST_COMIC_SHOTS=DIR: a screenshot of every comic state before the tap that moves it on.
    std::string fotosComic_;
    int fotosComicHechas_ = 0;
    void FotoComic();
    std::set<std::string> escenas_;
    std::set<int> conversaciones_;
    std::set<int> guiones_;
    std::function<void()> alAvanzar_;
};

}  // namespace playtest
