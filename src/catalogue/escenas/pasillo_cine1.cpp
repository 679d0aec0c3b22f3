// The corridor behind the cinema's foyer, leading on towards the end of the story.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel PasilloCine1(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "PasilloCine1/pasillo_cine1.jpg";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("cine", {{"fondo2_rica"}});
    n.infoPersonaje = {.velocidad = 0.2f, .tiempo = 950, .ancho = 165, .alto = 330, .reductor = 0.2f};
    n.infoNodos = {.filas = 2,
                   .columnas = 13,
                   .x = 125,
                   .y = 580,
                   .espacioX = 85,
                   .espacioY = 85,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 1}};

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The door back to the foyer.
        {.nombre = T(51),
         .posX = 5,
         .posY = 250,
         .tamX = 100,
         .tamY = 300,
         .nodo = {.columna = 1, .fila = 1},
         .info = Acciones({Mirar().Texto(316), Abrir().A("Cine")})},
        // A locked door along the corridor.
        {.nombre = T(51),
         .posX = 450,
         .posY = 200,
         .tamX = 300,
         .tamY = 300,
         .nodo = {.columna = 6, .fila = 1},
         .info = Acciones({Mirar().Texto(311), Abrir().Bloqueado().Texto(471)})},
        // Another locked door further along.
        {.nombre = T(51),
         .posX = 915,
         .posY = 175,
         .tamX = 225,
         .tamY = 300,
         .nodo = {.columna = 12, .fila = 1},
         .info = Acciones({Mirar().Texto(311), Abrir().Bloqueado().Texto(471)})},
        // On to the last corridor; the script first sets up what happens there.
        {.posX = 1150,
         .posY = 300,
         .tamX = 150,
         .tamY = 400,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 13, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().Script(146).A("PasilloCine2")})},
    };
    return n;
}

}  // namespace aventura::escenas
