/*
 * Creates a scene's pictures in a display group and places them afresh at each call of Transforma.
 * A placement starts from one Encuadre, whose scale and offset serve the background, the overlays
 * and the walk nodes, while the layers and the player get their x from helpers that read the same
 * border flags. CreaFondo comes before CreaParalax, which looks for the background in the group.
 * The lists of layers, overlays and markers only grow until Borra empties them, so it must run
 * between scenes.
 */
#include "core/camara.h"

#include <string>

#include "core/personaje.h"
#include "core/registro.h"

namespace aventura {

namespace {

// Scene pictures live in the chapter's scene folder.
constexpr const char* kCarpetaEscenarios = "1/Escenarios/";

#ifdef AVENTURA_DEBUG
constexpr bool kDebug = true;
#else
constexpr bool kDebug = false;
#endif
constexpr float kLadoMarcaNodo = 10;
constexpr float kTamTextoNodo = 12;

// The top-left anchor lets callers use the camera offset directly as the picture's x.
std::shared_ptr<plat::Image> ImagenEscena(const std::string& archivo, const Tamanyo& tam) {
    auto img = plat::newImage(kCarpetaEscenarios + archivo, tam.ancho, tam.alto);
    img->anchor = plat::Anchor::TopLeft;
    img->name = archivo;
    return img;
}

}  // namespace

// For a 1331 x 720 scene on a 960 x 540 screen, s is 0.75 and the scaled width 998.25. Focus 200
// gives 150, under 480, so fondoX is 0. Focus 660 gives 495, so fondoX is -15. Focus 1200 gives
// 900, over 518.25, so fondoX stops at -38.25.
Encuadre CalculaEncuadre(float focoX, float anchoPantalla, float altoPantalla, const Tamanyo& tam) {
    Encuadre e;
    e.escala = altoPantalla / tam.alto;
    e.focoEsc = focoX * e.escala;
    e.anchoEsc = tam.ancho * e.escala;
    // The left edge is tested first: a scene that is too narrow stays pinned to the left.
    if (e.focoEsc < anchoPantalla / 2) {
        e.bordeIzq = true;
        e.fondoX = 0;
    } else if (e.focoEsc > e.anchoEsc - anchoPantalla / 2) {
        e.bordeDer = true;
        e.fondoX = -(e.anchoEsc - anchoPantalla);
    } else {
        e.fondoX = anchoPantalla / 2 - e.focoEsc;
    }
    return e;
}

// With factor 1.1, a scaled scene 998.25 wide and a 960 screen, the layer has 138.075 to travel
// against the background's 38.25, so f is about 3.61. Both formulas give -138.075 where the right
// edge begins, so the layer does not jump there.
float CapaX(const Encuadre& e, float distancia, float anchoPantalla) {
    if (e.bordeIzq) return 0;
    if (e.bordeDer) return -(e.anchoEsc * distancia - anchoPantalla);
    // Scenes are always wider than the screen, so the divisor is positive.
    const float f = (e.anchoEsc * distancia - anchoPantalla) / (e.anchoEsc - anchoPantalla);
    return -f * (e.focoEsc - anchoPantalla / 2);
}

// The middle case ignores xEscena and relies on the camera's focus being the player's own x. Both
// edge cases equal xEscena * escala + fondoX.
float PantallaXPersonaje(const Encuadre& e, float xEscena, float anchoPantalla) {
    if (e.bordeIzq) return xEscena * e.escala;
    if (e.bordeDer) return anchoPantalla - (e.anchoEsc - xEscena * e.escala);
    return anchoPantalla / 2;
}

// Column, row and posture change together or not at all. Depth points already copied from the
// catalogue's start node keep their values.
void AplicaPosicionEntrada(Nivel& nivel, NodoXY nodo, const std::string& postura) {
    if (nodo.x > 0 && nodo.y > 0) {
        nivel.infoNodos.inicio.x = nodo.x;
        nivel.infoNodos.inicio.y = nodo.y;
        nivel.infoNodos.inicio.postura = postura;
    }
}

void Camara::CreaFondo(const Nivel& nivel, plat::Group& capa) {
    relativas_ = Relativas{};
    fondo_ = ImagenEscena(nivel.imagen, nivel.tamanyo);
    capa.insert(fondo_);
    nodosActual_.assign(nivel.pathNodes.size(), {});
    for (std::size_t f = 0; f < nivel.pathNodes.size(); ++f)
        nodosActual_[f].resize(nivel.pathNodes[f].size());
    // Each walk node adds two entries, square then number, and Transforma steps through the list
    // in the same pairs.
    if constexpr (kDebug) {
        for (const auto& fila : nivel.pathNodes) {
            for (std::size_t c = 0; c < fila.size(); ++c) {
                auto marca = plat::newRect(kLadoMarcaNodo, kLadoMarcaNodo);
                marca->fill = plat::Color{50, 202, 50, 255};
                capa.insert(marca);
                marcasNodos_.push_back(marca);
                auto texto = plat::newText(std::to_string(c + 1), "system", kTamTextoNodo);
                capa.insert(texto);
                marcasNodos_.push_back(texto);
            }
        }
    }
}

void Camara::CreaParalax(const Nivel& nivel, plat::Group& capa) {
    if (!nivel.paralax) return;
    log_.Linea("INFO: El nivel tiene parallax, cargando...");
    // Right above the background, before anything else of the scene.
    std::size_t sitio = 0;
    // If the background is not in this group, sitio stays 0 and the layers go to the bottom.
    if (fondo_) {
        const auto& hijos = capa.children();
        for (std::size_t i = 0; i < hijos.size(); ++i)
            if (hijos[i].get() == fondo_.get()) sitio = i + 1;
    }
    for (std::size_t i = 0; i < nivel.paralax->size(); ++i) {
        const auto& c = (*nivel.paralax)[i];
        auto img = ImagenEscena(c.nombre, nivel.tamanyo);
        // Borrowed placement, until the next Transforma gives the layer its own x and scale.
        if (fondo_) {
            img->x = fondo_->x;
            img->y = fondo_->y;
            img->xScale = fondo_->xScale;
            img->yScale = fondo_->yScale;
        }
        capa.insertAt(sitio + i, img);
        capas_.push_back(img);
        distancias_.push_back(c.distancia);
        log_.Linea("Parallax " + std::to_string(i + 1) + " cargado: " + c.nombre);
    }
}

bool Camara::CreaTransparencias(const Nivel& nivel, plat::Group& capa) {
    for (const auto& t : nivel.transparencias) {
        auto img = ImagenEscena(t.archivo, nivel.tamanyo);
        img->visible = false;
        capa.insert(img);
        // Image and rectangle are pushed together because Transforma pairs them by index.
        transparencias_.push_back(img);
        rectTransparencias_.push_back(t);
    }
    return !nivel.transparencias.empty();
}

// Factors 1.1, 0.9 and 1.2 raise the first and then the third, which ends on top; the second stays
// where it was.
void Camara::OrdenaParalax() {
    for (std::size_t i = 0; i < capas_.size(); ++i)
        if (distancias_[i] > 1) capas_[i]->toFront();
}

void Camara::Transforma(float focoX, float anchoPantalla, float altoPantalla, const Nivel& nivel,
                        Personaje* personaje) {
    const Encuadre e = CalculaEncuadre(focoX, anchoPantalla, altoPantalla, nivel.tamanyo);
    relativas_.proporcion = 1;
    relativas_.ajuste = altoPantalla / nivel.tamanyo.alto;
    const float s = e.escala;
    if (fondo_) {
        fondo_->x = e.fondoX;
        fondo_->y = 0;
        fondo_->xScale = s;
        fondo_->yScale = s;
    }

    nodosActual_.resize(nivel.pathNodes.size());
    std::size_t marca = 0;
    for (std::size_t f = 0; f < nivel.pathNodes.size(); ++f) {
        nodosActual_[f].resize(nivel.pathNodes[f].size());
        for (std::size_t c = 0; c < nivel.pathNodes[f].size(); ++c) {
            const Nodo& n = nivel.pathNodes[f][c];
            nodosActual_[f][c] = {n.x * s + e.fondoX, n.y * s};
            if (kDebug && marca + 1 < marcasNodos_.size()) {
                for (int k = 0; k < 2; ++k, ++marca) {
                    marcasNodos_[marca]->x = nodosActual_[f][c].x;
                    marcasNodos_[marca]->y = nodosActual_[f][c].y;
                    marcasNodos_[marca]->toFront();
                }
            }
        }
    }

    for (std::size_t i = 0; i < capas_.size(); ++i) {
        capas_[i]->x = CapaX(e, distancias_[i], anchoPantalla);
        capas_[i]->y = 0;
        // Only the width is stretched by the factor, matching the anchoEsc * distancia that CapaX
        // counts on.
        capas_[i]->xScale = s * distancias_[i];
        capas_[i]->yScale = s;
    }

    // Without a player sprite the overlays keep their last state as well.
    if (!personaje || !personaje->GetInstanciaProta()) return;
    const float k = personaje->getReductorActual(nivel.infoPersonaje.reductor);
    TransformacionPJ t;
    t.xScale = nivel.infoPersonaje.ancho / personaje->getImageAncho() * s * k;
    t.yScale = nivel.infoPersonaje.alto / personaje->getImageAlto() * s * k;
    const PuntoEscena& p = personaje->getPosActual();
    t.x = PantallaXPersonaje(e, p.x, anchoPantalla);
    t.y = p.y * s - personaje->getAlto() / 2;
    for (std::size_t i = 0; i < transparencias_.size(); ++i) {
        const Transparencia& r = rectTransparencias_[i];
        // Tested in scene pixels, edges included, so the screen size has no effect on it.
        const bool dentro = p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2;
        transparencias_[i]->visible = dentro;
        transparencias_[i]->xScale = s;
        transparencias_[i]->yScale = s;
        transparencias_[i]->x = e.fondoX;
        transparencias_[i]->y = 0;
    }
    personaje->setImagenActual(t);
}

void Camara::Borra() {
    nodosActual_.clear();
    // Clearing the list alone would not take the markers out of their group, so each is removed
    // first.
    for (auto& m : marcasNodos_) m->removeSelf();
    marcasNodos_.clear();
    log_.Linea("INFO: InfoNodos borrados OK");
    if (fondo_) {
        fondo_->removeSelf();
        fondo_.reset();
        log_.Linea("INFO: Borrado fondo OK");
    }
    for (std::size_t i = 0; i < capas_.size(); ++i) {
        capas_[i]->removeSelf();
        log_.Linea("**Borrado paralax, indice: " + std::to_string(i + 1));
    }
    capas_.clear();
    // Goes with capas_: the two lists share one index.
    distancias_.clear();
    for (std::size_t i = 0; i < transparencias_.size(); ++i) {
        transparencias_[i]->removeSelf();
        log_.Linea("INFO: Borrado transparencias, indice: " + std::to_string(i + 1));
    }
    transparencias_.clear();
    rectTransparencias_.clear();
}

}  // namespace aventura
