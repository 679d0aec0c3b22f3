// The close view of the rich district's street: the figure at the railing and the lady with her dog.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel CiudadRicaZoom(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "CiudadRicaZoom/ciudadricazoom.jpg";
    n.tamanyo = {.ancho = 1310, .alto = 720};
    n.multimedia = Musica("fondo2_rica", {{"comic_musica"}});
    n.infoPersonaje = {.velocidad = 0.15f, .tiempo = 950, .ancho = 121, .alto = 242, .reductor = 0.5f};
    n.infoNodos = {.filas = 3,
                   .columnas = 20,
                   .x = 100,
                   .y = 600,
                   .espacioX = 60,
                   .espacioY = 55,
                   .inicio = {.postura = kMiraDerecha, .x = 2, .y = 2}};
    n.bloqueos.estaticos = Une({Tramo(1, 11, 16), Tramo(2, 11, 15)});

    n.infoOtroPersonaje = {
        // The lady walking her dog.
        FiguraCiudadRica(IDs::SENYORA_PERRO, "senyora_perro.png", 256, 850, 535),
        // The figure at the railing, about to jump.
        FiguraCiudadRica(IDs::SUICIDA, "suicida.png", 256, 535, 350),
        // The lady once her dog is gone.
        FiguraCiudadRica(IDs::SENYORA_SIN_PERRO, "senyora_sin_perro.png", 256, 850, 535),
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // Back to the street, on the left.
        {.posX = 5,
         .posY = 565,
         .tamX = 100,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 1, .fila = 3},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaIzquierda,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CiudadRica")})},
        // Back to the street, on the right.
        {.posX = 1200,
         .posY = 565,
         .tamX = 100,
         .tamY = 150,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 20, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("CiudadRica")})},
        // The figure at the railing; his use button is a push.
        {.ID = IDs::SUICIDA,
         .nombre = T(285),
         .posX = 500,
         .posY = 250,
         .tamX = 100,
         .tamY = 200,
         .nodo = {.columna = 7, .fila = 1},
         .info = Acciones({Mirar().Texto(286), Hablar().Dialogo(169), Usar().BotonEmpujar().Script(88)})},
        // The railing, clean; buttered popcorn makes it slippery.
        {.ID = IDs::BARANDILLA,
         .nombre = T(287),
         .posX = 400,
         .posY = 465,
         .tamX = 300,
         .tamY = 100,
         .nodo = {.columna = 7, .fila = 1},
         .ID_obj_comb = Acepta({IDs::PALOMITAS_MANTEQUILLA}),
         .ID_accion_comb = Scripts({87}),
         .info = Acciones({Mirar().Texto(288), Usar().Bloqueado().Texto(289)})},
        // The railing, greased with the popcorn butter.
        {.ID = IDs::BARANDILLA_PRINGOSA,
         .nombre = T(290),
         .posX = 400,
         .posY = 465,
         .tamX = 300,
         .tamY = 100,
         .nodo = {.columna = 7, .fila = 1},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(291), Usar().Bloqueado().Texto(289)})},
        // The lady with her dog.
        {.ID = IDs::SENYORA_PERRO,
         .nombre = T(292),
         .posX = 825,
         .posY = 405,
         .tamX = 150,
         .tamY = 250,
         .nodo = {.columna = 10, .fila = 2},
         .isNPC = true,
         .info = Acciones({Mirar().Texto(293), Hablar().Dialogo(138)})},
        // The lady without her dog.
        {.ID = IDs::SENYORA_SIN_PERRO,
         .nombre = T(292),
         .posX = 825,
         .posY = 405,
         .tamX = 150,
         .tamY = 250,
         .nodo = {.columna = 10, .fila = 2},
         .bloqueado = true,
         .isNPC = true,
         .info = Acciones({Mirar().Texto(522), Hablar().Dialogo(171)})},
    };
    return n;
}

}  // namespace aventura::escenas
