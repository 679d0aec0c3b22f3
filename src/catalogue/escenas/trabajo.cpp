// The office where the hero works: the coffee corner, the water cooler, his computer and the
// lift down to the metro.
#include "catalogue/construccion.h"
#include "catalogue/escenas.h"

namespace aventura::escenas {

using namespace construccion;

Nivel Trabajo(const CtxCatalogo&) {
    Nivel n;
    n.jugable = true;
    n.imagen = "Trabajo/trabajo.jpg";
    n.nombreEscenario = "Trabajo";
    n.tamanyo = {.ancho = 1330, .alto = 720};
    n.multimedia = Musica("oficina", {{"fondo1", "fondo2", "mercado"}});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 950, .ancho = 173.25f, .alto = 346.5f, .reductor = 1};
    n.infoNodos = {.filas = 4,
                   .columnas = 5,
                   .x = 262.5f,
                   .y = 547.5f,
                   .espacioX = 75,
                   .espacioY = 52.5f,
                   .inicio = {.postura = kMiraDerecha, .x = 1, .y = 3}};
    n.bloqueos.estaticos = {{1, 1}, {1, 2}, {1, 3}, {1, 5}, {2, 1}, {2, 2}, {2, 5}, {3, 5}};
    // Full size where he steps out of the lift, smaller at the back of the room by the corridor.
    n.resetReduc = {ReduccionEnInicio(100), ReduccionEnObjeto(1, 70)};
    n.paralax =
        std::vector<CapaParalax>{{.nombre = "Trabajo/maceta.png", .distancia = 1.1f, .cargado = false}};

    n.infoEfectos = {
        // The glow of the hero's computer screen.
        {.imagen = "Trabajo/luz_pc.png", .posX = 785, .posY = 425, .tamX = 485, .tamY = 473},
    };

    n.objetos = std::vector<ObjetoEscenarioCat>{
        // The way out to the corridor.
        {.posX = 502.5f,
         .posY = 315,
         .tamX = 97.5f,
         .tamY = 172.5f,
         .nombreImg = kAreaSalida,
         .nodo = {.columna = 4, .fila = 1},
         .isContinuaEscenario = true,
         .nombrePulsado = kFlechaDerecha,
         .accion = INF_OBJ::ABRIR_CERRAR,
         .info = Acciones({Abrir().A("PasilloTrabajo")})},
        // The lift down to the metro; out of order until the story frees it.
        {.ID = IDs::ASCENSOR,
         .nombre = T(1),
         .posX = 37.5f,
         .posY = 180,
         .tamX = 195,
         .tamY = 450,
         .nodo = {.columna = 1, .fila = 3},
         .info = Acciones({Mirar().Texto(2), Abrir().Bloqueado().Texto(3).A("Metro2")})},
        // The hero's own computer, locked until the story lets him work on it.
        {.ID = IDs::PC_CURRO,
         .nombre = T(4),
         .posX = 690,
         .posY = 352.5f,
         .tamX = 165,
         .tamY = 165,
         .nodo = {.columna = 5, .fila = 4},
         .info = Acciones({Mirar().Texto(5), Usar().Bloqueado().Script(12).SiBloqueado(95)})},
        // The stack of plastic cups beside the coffee machine.
        {.ID = IDs::VASOS_PLASTICO,
         .nombre = T(6),
         .IDnombre = 6,
         .posX = 405,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 4, .fila = 1},
         .nombreObjInv = "Trabajo/Objetos/vasos_inv.png",
         .info = Acciones({Mirar().TextoInv(7), Coger().Bloqueado().SiBloqueado(39)})},
        // The coffee machine as it stands at first.
        {.ID = IDs::MAQUINA_CAFE,
         .nombre = T(8),
         .posX = 337.5f,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 3, .fila = 2},
         .ID_obj_comb = Acepta({IDs::VASO_PLASTICO, IDs::BOLSITA_TE}),
         .ID_accion_comb = Scripts({37, 133}),
         .info = Acciones({Mirar().Texto(9), Usar().Script(37)})},
        // The coffee machine once it has run dry.
        {.ID = IDs::MAQUINA_CAFE_VACIA,
         .nombre = T(10),
         .posX = 337.5f,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .ID_obj_comb = Acepta({IDs::BOLSITA_TE}),
         .ID_accion_comb = Scripts({40}),
         .info = Acciones({Mirar().Texto(11), Usar().Bloqueado().Texto(12)})},
        // The coffee machine with a tea bag in it.
        {.ID = IDs::MAQUINA_CAFE_CON_TE,
         .nombre = T(13),
         .posX = 337.5f,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .ID_obj_comb = Acepta({IDs::VASO_PLASTICO}),
         .ID_accion_comb = Scripts({38}),
         .info = Acciones({Mirar().Texto(14), Usar().Script(38)})},
        // A single plastic cup, handed over by a script from the stack.
        {.ID = IDs::VASO_PLASTICO,
         .nombre = T(15),
         .IDnombre = 15,
         .posX = 405,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 4, .fila = 1},
         .bloqueado = true,
         .nombreObjInv = "Trabajo/Objetos/vasos_inv.png",
         .info = Acciones({Mirar().TextoInv(16)})},
        // A cup of tea from the machine.
        {.ID = IDs::VASO_CON_TE,
         .nombre = T(17),
         .IDnombre = 17,
         .posX = 337.5f,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Trabajo/Objetos/vaso_te_inv.png",
         .info = Acciones({Mirar().TextoInv(18), Usar().Script(42)})},
        // A cup of coffee from the machine.
        {.ID = IDs::VASO_CON_CAFE,
         .nombre = T(19),
         .IDnombre = 19,
         .posX = 337.5f,
         .posY = 375,
         .tamX = 90,
         .tamY = 90,
         .nodo = {.columna = 3, .fila = 2},
         .bloqueado = true,
         .nombreObjInv = "Trabajo/Objetos/vaso_cafe_inv.png",
         .info = Acciones({Mirar().TextoInv(20), Usar().Script(41)})},
        // The water cooler, which fills a plastic cup.
        {.ID = IDs::MAQUINA_AGUA,
         .nombre = T(23),
         .posX = 247.5f,
         .posY = 300,
         .tamX = 97.5f,
         .tamY = 315,
         .nodo = {.columna = 3, .fila = 3},
         .ID_obj_comb = Acepta({IDs::VASO_PLASTICO}),
         .ID_accion_comb = Scripts({56}),
         .info = Acciones({Mirar().Texto(24), Usar().Script(56)})},
        // A marker left on the desk; it paints the fish bowl.
        {.ID = IDs::ROTULADOR,
         .nombre = T(25),
         .IDnombre = 25,
         .posX = 570,
         .posY = 470,
         .tamX = 75,
         .tamY = 75,
         .nombreImg = "Trabajo/Objetos/rotulador.png",
         .nodo = {.columna = 4, .fila = 3},
         .nombreObjInv = "Trabajo/Objetos/rotulador_inv.png",
         .ID_obj_comb = Acepta({IDs::PECERA, IDs::PECERA_CON_PEGAMENTO, IDs::PECERA_CON_PELUCA}),
         .ID_accion_comb = Scripts({63, 63, 63}),
         .info = Acciones({Mirar().TextoInv(26), Coger().Siempre(27)})},
        // A later state of the computer, which no longer lets him use it.
        {.ID = IDs::PC_CURRO_BLOQ,
         .nombre = T(4),
         .posX = 690,
         .posY = 352.5f,
         .tamX = 165,
         .tamY = 165,
         .nodo = {.columna = 5, .fila = 4},
         .bloqueado = true,
         .info = Acciones({Mirar().Texto(5), Usar().Bloqueado().Texto(503)})},
    };
    return n;
}

}  // namespace aventura::escenas
