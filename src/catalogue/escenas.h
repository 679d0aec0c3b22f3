// The data of each scene, one function a scene, each in its own file under escenas/.
// A function fills the catalogue block of a record; the builder in niveles.cpp resolves its
// texts, appends the audio suffix and builds the walk grid.
#pragma once

#include "catalogue/niveles.h"

namespace aventura::escenas {

Nivel Habitacion(const CtxCatalogo& c);
Nivel Rellano(const CtxCatalogo& c);
Nivel CalleGeneral(const CtxCatalogo& c);
Nivel EntradaBar(const CtxCatalogo& c);
Nivel Bar(const CtxCatalogo& c);
Nivel Cocina(const CtxCatalogo& c);
Nivel Callejon(const CtxCatalogo& c);
Nivel Trabajo(const CtxCatalogo& c);
Nivel PasilloTrabajo(const CtxCatalogo& c);
Nivel DespachoJefe(const CtxCatalogo& c);
Nivel MercadoPasillo(const CtxCatalogo& c);
Nivel Mercado(const CtxCatalogo& c);
Nivel Calle2(const CtxCatalogo& c);
Nivel Puerto(const CtxCatalogo& c);
Nivel Metro1(const CtxCatalogo& c);
Nivel Metro2(const CtxCatalogo& c);
Nivel TunelAlcantarilla(const CtxCatalogo& c);
Nivel GuaridaMalotes(const CtxCatalogo& c);
Nivel Celda(const CtxCatalogo& c);
Nivel Banco(const CtxCatalogo& c);
Nivel Playa(const CtxCatalogo& c);
Nivel Playa2(const CtxCatalogo& c);
Nivel CiudadRica(const CtxCatalogo& c);
Nivel CiudadRicaZoom(const CtxCatalogo& c);
Nivel Museo(const CtxCatalogo& c);
Nivel Cine(const CtxCatalogo& c);
Nivel SalaProyecciones(const CtxCatalogo& c);
Nivel PasilloCine1(const CtxCatalogo& c);
Nivel PasilloCine2(const CtxCatalogo& c);
Nivel CineFinal(const CtxCatalogo& c);

// The people of Upper Saldo's square, seen from afar in CiudadRica and close in CiudadRicaZoom:
// the same two-frame sheet and idle loop, drawn `lado` pixels square at (x, y).
OtroPersonajeCat FiguraCiudadRica(IDs id, const std::string& imagen, float lado, float x, float y);

// The objects both metro stations share: its way out leads to `salida`, its ticket terminal
// takes `billetes` and launches `scripts` for them, in order.
std::vector<ObjetoEscenarioCat> AndenMetro(const std::string& salida,
                                           std::shared_ptr<std::vector<IDs>> billetes,
                                           std::shared_ptr<std::vector<int>> scripts);

}  // namespace aventura::escenas
