// The question list of a conversation: the items the player chooses from, dragged up and down
// when the list is taller than the screen, with an arrow at each end that shows there is more.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "dialogue/plantilla_dialogos.h"
#include "platform/platform.h"

namespace aventura {

// One question as the list shows it; indice is its place in the conversation's questions, from 1.
struct ItemPregunta {
    std::string texto;
    std::optional<int> goto_;
    Reaccion reaccion;
    bool salir = false;
    int indice = 0;
};

class ListaPreguntas {
  public:
    static constexpr double PULSO_CRECE_MS = 200;
    static constexpr double PULSO_ENCOGE_MS = 300;
    static constexpr float ESCALA_PULSO = 1.05f;
    static constexpr double FUNDIDO_MARCA_MS = 400;
    static constexpr float TAMANO_LETRA = 22;
    // How far a drag beyond the rest zones moves the list on each move, on the design grid.
    static constexpr float AVANCE_LENTO = 0.25f;

    ListaPreguntas(plat::Platform& p, Registro& log, plat::Group& capa, float W, float H);
    ~ListaPreguntas();
    ListaPreguntas(const ListaPreguntas&) = delete;
    ListaPreguntas& operator=(const ListaPreguntas&) = delete;

    // Builds and shows the list; elegida runs with the chosen item once its pulse has ended.
    void Construye(std::vector<ItemPregunta> items, std::function<void(ItemPregunta)> elegida);
    // Takes the list off the screen (nothing when there is none).
    void Borra();
    bool IsMostrandose() const { return mostrada_; }

    // For tests and the playtester: the items now on screen, top first.
    struct InfoItem {
        std::string texto;
        int indice = 0;
        float x = 0, y = 0;  // screen centre of the item
        float ancho = 0, alto = 0;
    };
    std::vector<InfoItem> Items() const;
    float Arriba() const;  // screen y of the list's top
    float Alto() const;
    bool Desborda() const;
    bool FlechaArribaVisible() const;
    bool FlechaAbajoVisible() const;

  private:
    struct Item {
        ItemPregunta datos;
        std::shared_ptr<plat::Group> g;
        std::shared_ptr<plat::Rect> zona;
        std::shared_ptr<plat::Image> marca;
        float alto = 0;
    };

    void CreaItem(ItemPregunta datos, float arriba);
    bool onTapPregunta(std::size_t i);
    bool onTouchListaPreguntas(const plat::TouchEvent& e, const std::shared_ptr<plat::Node>& zona);
    void RefrescaFlechas();
    float Abajo() const { return Arriba() + alto_; }

    plat::Platform& p_;
    Registro& log_;
    plat::Group& capa_;
    float W_, H_, sy_;
    std::shared_ptr<plat::Group> lista_;
    std::vector<Item> items_;
    std::shared_ptr<plat::Image> flechaArriba_, flechaAbajo_;
    bool activado_ = false;
    float alto_ = 0;
    std::function<void(ItemPregunta)> elegida_;
    bool preguntaElegida_ = false;
    bool mostrada_ = false;
    // The drag.
    bool isFocus_ = false;
    float y0_ = 0, auxY_ = 0, posAnt_ = 0;
    int direccion_ = 1;
    plat::TweenHandle anim_;
};

}  // namespace aventura
