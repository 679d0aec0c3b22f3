// What the playtester reads of the game to learn where things are and whether they have
// settled. It never acts: every action goes through taps, drags and the back key at points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/juego.h"

namespace playtest {

struct Punto {
    float x = 0, y = 0;
};

class Sonda {
  public:
    explicit Sonda(aventura::Juego& j, plat::Platform& p) : j_(j), p_(p) {}

    // Where the game stands.
    bool MenuPrincipalListo() const;
    bool EscenaTomaToques() const;
    bool PreguntasVisibles() const;
    bool MapaAbierto() const;
    bool ComicAbierto() const;
    bool LineaDeDialogo() const;  // a conversation line that a tap moves on
    bool VentanaConOk() const;    // a tutorial page or another window with a continue button
    bool PreguntaVotar() const;   // the rating question
    std::string Escena() const;
    std::string Haciendo() const;  // a one-line account for failure reports

    // Where to tap. A point that nothing covers, or nullopt when the thing is not on screen.
    std::optional<Punto> BotonMenu(const std::string& cual) const;        // "new-game", "continue", "yes"
    std::optional<Punto> Objeto(const std::string& nombre) const;         // an IDs name or "@n"
    std::optional<float> ObjetoEscenaX(const std::string& nombre) const;  // its scene x, to walk to
    std::optional<Punto> Icono(aventura::INF_OBJ accion) const;
    std::optional<Punto> IconoMapa() const;
    std::optional<Punto> AsaInventario() const;
    bool InventarioAbierto() const;
    std::optional<Punto> Item(const std::string& id) const;
    std::optional<Punto> Pregunta(int n) const;  // counted in its conversation, locked ones included
    std::optional<Punto> ParadaMetro(const std::string& escena) const;
    std::optional<Punto> SiguienteComic() const;
    std::optional<Punto> OkVentana() const;
    std::optional<Punto> NoVotar() const;
    std::optional<Punto> NodoHacia(float escenaX) const;  // a free walk node towards a scene x
    bool PuedeLlamar() const;
    bool MenuAccionesAbierto() const;
    std::optional<float> PreguntaY(int n) const;  // screen y of a question, on screen or not
    std::string QuePreguntas() const;
    bool MovilAbierto() const;  // open with its zoom over
    std::optional<Punto> PestanyaMovil(int n) const;
    std::optional<Punto> Contacto(const std::string& idNpc) const;
    std::optional<Punto> BotonPista() const;
    bool Bloqueado(const std::string& nombre) const;
    std::optional<Punto> PuntoSoltar(const std::string& nombre) const;  // where a drop reaches it
    std::string QueCubre(const std::string& nombre) const;              // what takes a tap at its centre

    bool Tiene(const std::string& id) const;
    bool Evento(const std::string& id) const;

    // What has been met, for the closing line.
    int ConversacionActual() const;

  private:
    float Ancho() const;
    float Alto() const;
    aventura::Juego& j_;
    plat::Platform& p_;
};

}  // namespace playtest
