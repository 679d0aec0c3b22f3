#include "core/ids.h"

#include <gtest/gtest.h>

namespace aventura {
namespace {

// Saves store these numbers, so a renumbered name would silently corrupt every save.
TEST(IDs, NumerosFijados) {
    struct Caso {
        IDs id;
        int numero;
        std::string_view nombre;
    };
    const Caso casos[] = {
        {IDs::MOVIL, 1, "MOVIL"},
        {IDs::PAPELERA, 36, "PAPELERA"},
        {IDs::EFECTO_PARPADEO_ESTATICO, 226, "EFECTO_PARPADEO_ESTATICO"},
        {IDs::MUSIC, 210, "MUSIC"},
        {IDs::FX, 211, "FX"},
        {IDs::EVENTO_TUTORIAL_MVL, 263, "EVENTO_TUTORIAL_MVL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Num(c.id), c.numero);
        EXPECT_EQ(NombreID(c.id), c.nombre);
        EXPECT_EQ(IDPorNombre(c.nombre), c.id);
    }
    EXPECT_EQ(NUM_IDS, 263);
}

// Every number has a name and every name leads back to its own number, so no two ids share one.
TEST(IDs, NombresIdaYVuelta) {
    for (int n = 1; n <= NUM_IDS; ++n) {
        const auto id = IDDesdeNumero(n);
        ASSERT_TRUE(id) << n;
        const std::string_view nombre = NombreID(*id);
        EXPECT_FALSE(nombre.empty()) << n;
        EXPECT_EQ(IDPorNombre(nombre), id) << n << " " << nombre;
    }
}

TEST(IDs, FueraDeLaTabla) {
    EXPECT_FALSE(IDDesdeNumero(0));
    EXPECT_FALSE(IDDesdeNumero(-1));
    EXPECT_FALSE(IDDesdeNumero(NUM_IDS + 1));
    EXPECT_TRUE(NombreID(static_cast<IDs>(0)).empty());
    EXPECT_TRUE(NombreID(static_cast<IDs>(NUM_IDS + 1)).empty());
    EXPECT_FALSE(IDPorNombre(""));
    EXPECT_FALSE(IDPorNombre("papelera"));  // exact match only
    EXPECT_FALSE(IDPorNombre("PAPELERA "));
}

}  // namespace
}  // namespace aventura
