// The credits block's layout and colour, and the shared press animation's timing, on a test
// platform with only the texts bound.
#include "screens/creditos.h"

#include <gtest/gtest.h>

#include "core/plataforma_prueba.h"
#include "core/verbos.h"
#include "screens/pulsacion.h"

namespace aventura {
namespace {

// e is declared before v, so it exists when v is built from it and outlives it. The log and the
// text lookup are bound in the constructor body, which runs after v is already constructed.
struct Banco {
    // Multiplying before dividing keeps the 16:9 width right in integers: 720 gives 1280 and 480
    // gives 853, while 16 / 9 on its own would truncate to 1.
    explicit Banco(int alto = 480) : b(1, alto * 16 / 9, alto) {
        e.log = &b.reg;
        e.texto = [](int id) -> std::optional<std::string> { return "T" + std::to_string(id); };
    }
    prueba::Banco b;
    EnlacesVerbos e;
    Verbos v{e};
};

TEST(CreditosBloque, LinesStackByTheTitleAndNameSpacingInTableOrder) {
    Banco t(720);
    CreditosJuego c(t.b.p, t.v, t.b.reg, 1280, 720);
    auto bloque = c.GetTextoCreditos();
    std::size_t lineas = 0;
    for (const auto& s : CreditosJuego::Secciones()) lineas += 1 + s.persona.size();
    ASSERT_EQ(bloque->numChildren(), lineas);
    // The first title's top edge is the block's top.
    EXPECT_NEAR(bloque->contentBounds().yMin, 0, 0.5f);

    const auto& hijos = bloque->children();
    std::size_t i = 0;
    float anterior = 0;
    for (const auto& s : CreditosJuego::Secciones()) {
        const auto& titulo = static_cast<plat::Text&>(*hijos[i++]);
        EXPECT_EQ(titulo.text(), "T" + std::to_string(s.titulo));
        EXPECT_EQ(titulo.font, "Bangers");
        EXPECT_FLOAT_EQ(titulo.size, 22 * 720.f / 320);
        // i has already moved past this title, so it is 1 only for the first one, which has no
        // line above to measure from. Later titles are measured from the last name of the section
        // before.
        if (i > 1) {
            EXPECT_NEAR(titulo.y - anterior, 2 * titulo.localHeight(), 0.01f);
        }
        anterior = titulo.y;
        for (std::size_t k = 0; k < s.persona.size(); ++k) {
            const auto& nombre = static_cast<plat::Text&>(*hijos[i++]);
            EXPECT_EQ(nombre.font, "Minya Nouvelle");
            EXPECT_EQ(nombre.text(), s.persona[k]);
            // The first name sits 2 / 1.5, about 1.33 name heights, under its title; the following
            // ones are 1.2 apart.
            EXPECT_NEAR(nombre.y - anterior, (k == 0 ? 2 / 1.5f : 1.8f / 1.5f) * nombre.localHeight(), 0.01f);
            anterior = nombre.y;
        }
    }
    // Centred, black unless told otherwise.
    for (const auto& n : hijos) {
        const auto& l = static_cast<plat::Text&>(*n);
        EXPECT_FLOAT_EQ(l.x, 640);
        EXPECT_EQ(l.color.r + l.color.g + l.color.b, 0);
    }
    auto blanco = c.GetTextoCreditos({255, 255, 255, 255});
    EXPECT_EQ(static_cast<plat::Text&>(*blanco->children().back()).color.g, 255);
}

TEST(CreditosBloque, TheSectionsHoldTheirNumberOfPeople) {
    const std::size_t personas[] = {1, 1, 1, 1, 1, 3, 2, 2, 1, 5};
    const auto& s = CreditosJuego::Secciones();
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Title ids run without gaps in table order, so the tenth section has 573 + 9 = 582.
        EXPECT_EQ(s[i].titulo, 573 + static_cast<int>(i));
        EXPECT_EQ(s[i].persona.size(), personas[i]);
    }
}

// Each pass uses a fresh bench and differs only in whether the button is removed at the peak of
// its growth. Removal there must suppress both callbacks, not just the last one.
TEST(Pulsacion, GrowsSettlesAndOnlyThenActsUnlessTheButtonWent) {
    for (bool quitado : {false, true}) {
        SCOPED_TRACE(quitado);
        prueba::Banco b;
        auto boton = plat::newGroup();
        b.p.stage.root().insert(boton);
        int soltado = 0, hecho = 0;
        AnimaPulsacion(
            b.p, boton, 1.25f, [&] { ++soltado; }, [&] { ++hecho; });
        b.Avanza(200);
        EXPECT_NEAR(boton->xScale, 1.25f, 1e-3f);
        EXPECT_EQ(soltado, 0);
        if (quitado) boton->removeSelf();
        b.Avanza(2);
        EXPECT_EQ(soltado, quitado ? 0 : 1);
        // The checks bracket the final callback: 200 + 2 + 297 = 499 ms is still too early, and
        // 502 ms is late enough.
        b.Avanza(297);
        EXPECT_EQ(hecho, 0);
        b.Avanza(3);
        EXPECT_EQ(hecho, quitado ? 0 : 1);
        if (!quitado) {
            EXPECT_FLOAT_EQ(boton->xScale, 1);
        }
    }
}

}  // namespace
}  // namespace aventura
