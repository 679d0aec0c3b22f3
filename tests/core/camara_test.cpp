/*
 * Checks the scene camera in two layers. The pure functions CalculaEncuadre, PantallaXPersonaje
 * and CapaX are tried first with plain numbers over several screen sizes, at both edges and in the
 * middle of the scene. Then a Camara builds sprites on a stage, Transforma places them, and the
 * results are compared with the same arithmetic. Building comes before Transforma, and Transforma
 * runs once without a player because Personaje::Nuevo needs the scale and node positions it leaves
 * behind. The last test covers the start position written into a Nivel.
 */
#include "core/camara.h"

#include <gtest/gtest.h>

#include <string>

#include "core/personaje.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {
namespace {

// A scene of the given width with a one-row grid every 100 pixels from x 50, at y 600.
Nivel Escena(float ancho) {
    Nivel n;
    n.imagen = "Prueba/fondo.jpg";
    n.tamanyo = {.ancho = ancho, .alto = 720};
    // The column count is truncated: a width of 1400 gives 14 columns, with scene x from 50 to
    // 1350. Start columns and rows count from 1, while pathNodes is indexed from 0.
    n.infoNodos = {.filas = 1, .columnas = static_cast<int>(ancho / 100), .x = 50, .y = 600, .espacioX = 100};
    n.infoNodos.inicio = {.postura = "EstaticoIzquierda", .x = 1, .y = 1};
    n.pathNodes.assign(1, {});
    for (int c = 0; c < n.infoNodos.columnas; ++c)
        n.pathNodes[0].push_back({.x = 50.0f + 100.0f * c, .y = 600});
    n.infoPersonaje = {.velocidad = 0.18f, .tiempo = 960, .ancho = 160, .alto = 320};
    n.paralax = std::vector<CapaParalax>{{.nombre = "Prueba/capa.png", .distancia = 1.1f}};
    return n;
}

struct Pantalla {
    float w, h;
};
// The common sizes, and a 2400 x 1080 phone as the host caps it to 16:9.
constexpr Pantalla kPantallas[] = {{1280, 720}, {800, 480}, {1024, 768}, {1920, 1080}};

// The width 1290 is chosen to be barely wider than the screen: at 1280 x 720 the background has
// only 10 pixels to travel, and at 1920 x 1080 it is 1935 wide, 15 more than the screen.
TEST(Camara, EncajaEnAlturaYSeDetieneEnAmbosBordes) {
    for (float ancho : {1290.0f, 1697.0f}) {
        for (auto p : kPantallas) {
            SCOPED_TRACE(std::to_string(ancho) + " en " + std::to_string(p.w) + "x" + std::to_string(p.h));
            const float s = p.h / 720;
            const float As = ancho * s;
            // The edge formulas below assume a scaled background wider than the screen; otherwise
            // the two thresholds would cross.
            ASSERT_GT(As, p.w);

            const Encuadre izq = CalculaEncuadre(60, p.w, p.h, {ancho, 720});
            EXPECT_FLOAT_EQ(izq.escala, s);
            EXPECT_FLOAT_EQ(izq.fondoX, 0);
            // At the left edge the background stops and the character leaves the centre: on 800 x
            // 480 the scale is 2/3, so scene x 60 shows at 40.
            EXPECT_FLOAT_EQ(PantallaXPersonaje(izq, 60, p.w), 60 * s);

            const Encuadre der = CalculaEncuadre(ancho - 40, p.w, p.h, {ancho, 720});
            // The right edge of the background rests on that of the screen: width 1290 on 1280 x
            // 720 gives 1280 - 1290 = -10.
            EXPECT_FLOAT_EQ(der.fondoX, p.w - As);
            EXPECT_FLOAT_EQ(PantallaXPersonaje(der, ancho - 40, p.w), p.w - 40 * s);

            // Even the narrow scene is centred here: on 1280 x 720 the background scrolls for a
            // focus between 640 and 650, and the middle is 645.
            const float medio = ancho / 2;
            const Encuadre cen = CalculaEncuadre(medio, p.w, p.h, {ancho, 720});
            EXPECT_FLOAT_EQ(cen.fondoX, p.w / 2 - medio * s);
            EXPECT_FLOAT_EQ(PantallaXPersonaje(cen, medio, p.w), p.w / 2);

            // Walking across an edge never makes the background jump.
            const float umbralIzq = p.w / 2 / s, umbralDer = (As - p.w / 2) / s;
            for (float foco : {umbralIzq, umbralDer}) {
                const float antes = CalculaEncuadre(foco - 0.01f, p.w, p.h, {ancho, 720}).fondoX;
                const float despues = CalculaEncuadre(foco + 0.01f, p.w, p.h, {ancho, 720}).fondoX;
                // The two focuses are 0.02 scene pixels apart, which is at most 0.03 on screen at
                // scale 1.5, so the tolerance admits normal movement but no jump.
                EXPECT_NEAR(antes, despues, 0.05f);
            }
        }
    }
}

TEST(Camara, LaCapaDeParalaxLlegaALosBordesConElFondo) {
    for (auto p : kPantallas) {
        SCOPED_TRACE(std::to_string(p.w) + "x" + std::to_string(p.h));
        // With this width the focuses 700 and 800 used below lie between the edges on every listed
        // screen; the tightest range is 640 to 860, at 1280 x 720.
        const Tamanyo tam{1500, 720};
        const float s = p.h / 720, As = 1500 * s;
        EXPECT_FLOAT_EQ(CapaX(CalculaEncuadre(10, p.w, p.h, tam), 1.1f, p.w), 0);
        // The layer is 1.1 times as wide as the background, so it must travel further to end at
        // the same edge: on 1280 x 720 it stops at 1280 - 1650 = -370, the background at -220. The
        // factor f is then 370 / 220, about 1.68.
        EXPECT_FLOAT_EQ(CapaX(CalculaEncuadre(1490, p.w, p.h, tam), 1.1f, p.w), p.w - 1.1f * As);
        // Between the edges it moves f times as far as the background.
        const float f = (As * 1.1f - p.w) / (As - p.w);
        const Encuadre a = CalculaEncuadre(700, p.w, p.h, tam), b = CalculaEncuadre(800, p.w, p.h, tam);
        EXPECT_NEAR(CapaX(b, 1.1f, p.w) - CapaX(a, 1.1f, p.w), f * (b.fondoX - a.fondoX), 0.01f);
        // And it meets each edge without a jump.
        const float umbralDer = (As - p.w / 2) / s;
        EXPECT_NEAR(CapaX(CalculaEncuadre(umbralDer - 0.01f, p.w, p.h, tam), 1.1f, p.w),
                    CapaX(CalculaEncuadre(umbralDer + 0.01f, p.w, p.h, tam), 1.1f, p.w), 0.05f);
    }
}

TEST(Camara, ColocaFondoCapasNodosYPersonaje) {
    plat::Platform plat;
    Registro log;
    Nivel n = Escena(1600);
    n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 8, .y = 1};  // scene x 750
    Camara cam(log);
    cam.CreaFondo(n, plat.stage.root());
    cam.CreaParalax(n, plat.stage.root());
    EXPECT_TRUE(log.Contiene("Parallax 1 cargado: Prueba/capa.png"));
    // The layer sits right above the background until it is raised.
    ASSERT_EQ(plat.stage.root().numChildren(), 2u);
    EXPECT_EQ(plat.stage.root().children()[1].get(), cam.capas()[0].get());

    const float W = 800, H = 480, s = H / 720;
    // No player exists yet; this pass sets the scale and nodes that Nuevo takes below. The scale
    // is 2/3, so the background goes to 400 - 500 = -100.
    cam.Transforma(750, W, H, n, nullptr);
    EXPECT_FLOAT_EQ(cam.escala(), s);
    EXPECT_FLOAT_EQ(cam.fondoX(), W / 2 - 750 * s);
    EXPECT_FLOAT_EQ(cam.fondo()->xScale, s);
    EXPECT_FLOAT_EQ(cam.capas()[0]->xScale, s * 1.1f);
    EXPECT_FLOAT_EQ(cam.capas()[0]->yScale, s);
    // Node (row 1, column 8) is the focus: it shows at the middle of the screen.
    EXPECT_FLOAT_EQ(cam.nodosActual()[0][7].x, W / 2);
    EXPECT_FLOAT_EQ(cam.nodosActual()[0][7].y, 600 * s);

    Personaje pj(plat.timers, log, {});
    pj.Nuevo(n, plat.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
    EXPECT_EQ(pj.IDAnimActual(), AnimPJ::PARADO_DERECHA);
    cam.Transforma(750, W, H, n, &pj);
    const auto& g = *pj.GetInstanciaProta();
    // The player is 160 x 320 in scene units and his frame 128 x 256, so each scale is the wanted
    // size over the frame size, times the screen scale.
    EXPECT_FLOAT_EQ(g.xScale, 160.0f / 128 * s);
    EXPECT_FLOAT_EQ(g.yScale, 320.0f / 256 * s);
    EXPECT_FLOAT_EQ(g.x, W / 2);
    // His feet stand on the node.
    EXPECT_FLOAT_EQ(g.y + pj.getAlto() / 2, 600 * s);

    // Run after the player is inserted, this moves the layer to the end of the children, in front
    // of him.
    cam.OrdenaParalax();
    EXPECT_EQ(plat.stage.root().children().back().get(), cam.capas()[0].get());

    cam.Borra();
    EXPECT_EQ(plat.stage.root().numChildren(), 1u);  // only the player is left
    EXPECT_TRUE(log.Contiene("INFO: Borrado fondo OK"));
    EXPECT_TRUE(log.Contiene("**Borrado paralax, indice: 1"));
}

TEST(Camara, TransparenciaVisibleSoloConElJugadorDentro) {
    plat::Platform plat;
    Registro log;
    Nivel n = Escena(1400);
    n.paralax.reset();
    // Both ends of the rectangle count as inside.
    n.transparencias = {{.archivo = "Prueba/sombra.png", .x1 = 250, .y1 = 600, .x2 = 450, .y2 = 600}};
    Camara cam(log);
    cam.CreaFondo(n, plat.stage.root());
    ASSERT_TRUE(cam.CreaTransparencias(n, plat.stage.root()));
    ASSERT_EQ(cam.transparencias().size(), 1u);
    EXPECT_FALSE(cam.transparencias()[0]->visible);

    Personaje pj(plat.timers, log, {});
    // The columns map to scene x 150, 250, 450 and 550, so the middle two fall exactly on the ends
    // of the 250 to 450 rectangle.
    struct Caso {
        int columna;  // scene x = 50 + 100 (columna - 1)
        bool visible;
    } casos[] = {{2, false}, {3, true}, {5, true}, {6, false}};
    for (auto c : casos) {
        SCOPED_TRACE(c.columna);
        n.infoNodos.inicio.x = c.columna;
        // The first pass refreshes the nodes for Nuevo; the second hands over the player, whose
        // position decides the visibility.
        cam.Transforma(n.pathNodes[0][c.columna - 1].x, 1280, 720, n, nullptr);
        pj.Nuevo(n, plat.stage.root(), cam.escala(), cam.nodosActual(), std::nullopt, false);
        cam.Transforma(pj.getPosActual().x, 1280, 720, n, &pj);
        EXPECT_EQ(cam.transparencias()[0]->visible, c.visible);
        EXPECT_FLOAT_EQ(cam.transparencias()[0]->x, cam.fondoX());
    }
    EXPECT_FALSE(log.Contiene("Parallax"));
}

TEST(Camara, PosicionDeEntradaSoloConColumnaYFilaGuardadas) {
    Nivel n = Escena(1400);
    n.infoNodos.inicio = {.postura = "EstaticoDerecha", .x = 3, .y = 1};
    // A zero column means nothing was saved, so even the posture passed in is dropped.
    AplicaPosicionEntrada(n, {.x = 0, .y = 1}, "EstaticoIzquierda");
    EXPECT_EQ(n.infoNodos.inicio.x, 3);
    EXPECT_EQ(n.infoNodos.inicio.postura, "EstaticoDerecha");
    // Row 2 lies beyond the one-row grid and is still stored: the values are not checked against
    // the scene.
    AplicaPosicionEntrada(n, {.x = 7, .y = 2}, "EstaticoIzquierda");
    EXPECT_EQ(n.infoNodos.inicio.x, 7);  // x is the column
    EXPECT_EQ(n.infoNodos.inicio.y, 2);
    EXPECT_EQ(n.infoNodos.inicio.postura, "EstaticoIzquierda");
}

}  // namespace
}  // namespace aventura
