// The fractional solution report on percentage and on weight basis.
#include "reports/reportes.h"
#include "tests/reports/racion.h"

#include <QFileInfo>

using namespace ovira;
using namespace ovira::test;

using Fraccionada = Racion;

TEST_F(Fraccionada, PercentageBasisByFraction)
{
    Limites();
    const auto mix = Resolver();
    const QString ruta = PrintSolFrac(*mix, *consultas);
    EXPECT_EQ(QFileInfo(ruta).fileName(), NombreReporte(QStringLiteral("SolFrac-"), LeerFechaGuardada(mix->GetFFechaStr())));
    const LibroLeido l = Leer(ruta);
    ASSERT_EQ(l.hojas, std::vector<std::string>{"Sol_Opt"});
    EXPECT_EQ(Texto(l, 1, "B3"), "SOLUCIÓN ÓPTIMA FRACCIONADA AL MÍNIMO COSTO");
    EXPECT_TRUE(Combinada(l, "1!B3:G3"));
    EXPECT_EQ(l.anchos.at("1!B"), AnchoEnArchivo(30));
    EXPECT_EQ(l.anchos.at("1!F"), AnchoEnArchivo(14));
    // Section bars: grey, centred, white.
    for (const auto& [celda, texto] : {std::pair{"B11", "FORRAJE"}, {"B18", "CONCENTRADO"}}) {
        EXPECT_EQ(Texto(l, 1, celda), texto);
        EXPECT_EQ(l.Celda(1, celda).relleno, "#9C9C9C");
        EXPECT_EQ(l.Celda(1, celda).colorFuente, "#FFFFFF");
        EXPECT_EQ(l.Celda(1, celda).horizontal, 2);
    }
    EXPECT_TRUE(Combinada(l, "1!B11:G11"));
    EXPECT_TRUE(Combinada(l, "1!D12:E12"));
    EXPECT_EQ(Texto(l, 1, "D12"), "Base Fresca");
    EXPECT_EQ(Texto(l, 1, "E13"), "Al 100%");
    EXPECT_EQ(Texto(l, 1, "G13"), "$/TM");

    // Forage rows in the list's order; Urea (state 2) is not printed.
    EXPECT_EQ(Texto(l, 1, "B14"), "Heno");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C14"), 10) << "the result as the editor shows it, as a number";
    EXPECT_EQ(l.Celda(1, "C14").formato, "0.0000");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D14"), 4.335);
    EXPECT_FALSE(l.Celda(1, "D14").negrita);
    EXPECT_EQ(Texto(l, 1, "B15"), "Pasto");
    EXPECT_EQ(Texto(l, 1, "B16"), "Total Forraje");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C16"), 60);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D16"), 82.3645);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E16"), 100);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F16"), 823.645);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E14"), 5.2632);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E15"), 94.7368);
    // Concentrate rows, as-fed share in bold, and their shares adding to 100.
    EXPECT_EQ(Texto(l, 1, "B21"), "Maíz");
    EXPECT_TRUE(l.Celda(1, "D21").negrita);
    EXPECT_EQ(Texto(l, 1, "B22"), "Soja");
    EXPECT_EQ(Texto(l, 1, "B23"), "Total Concentrado");
    EXPECT_NEAR(Numero(l, 1, "E21") + Numero(l, 1, "E22"), 100, 0.0002);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C23"), 40);
    // Summary.
    EXPECT_EQ(Texto(l, 1, "B27"), "Componente");
    EXPECT_EQ(l.Celda(1, "E27").tipo, "vacia");
    EXPECT_EQ(Texto(l, 1, "B28"), "Forraje");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D28"), 82.3645);
    EXPECT_EQ(Texto(l, 1, "B29"), "Concentrado");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "G29"), Numero(l, 1, "G23"));
    EXPECT_EQ(Texto(l, 1, "B30"), "TOTAL");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C30"), 100);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F30"), 1000) << "the as-fed percentages add up to 100";
    EXPECT_NEAR(Numero(l, 1, "G30"), 87.2908, 1e-9);
}

TEST_F(Fraccionada, WeightBasis)
{
    Limites();
    EnPeso(20);
    const auto mix = Resolver();
    const LibroLeido l = Leer(PrintSolFrac(*mix, *consultas));
    ASSERT_EQ(l.hojas, (std::vector<std::string>{"Sol_Opt", "Contenido"}));
    EXPECT_EQ(Texto(l, 1, "B3"), "SOLUCIÓN FRACCIONADA EN PESO");
    EXPECT_TRUE(Combinada(l, "1!B3:E3"));
    EXPECT_EQ(Texto(l, 1, "B11"), "COMPOSICIÓN DE LA RACIÓN");
    EXPECT_TRUE(Combinada(l, "1!C12:D12"));
    EXPECT_EQ(Texto(l, 1, "C13"), "Kg");
    EXPECT_EQ(Texto(l, 1, "E13"), "$");
    struct Fila { const char* celda; const char* texto; double c, d, e; };
    const Fila filas[] = {
        {"B14", "Pasto", 40, 78.0295, 2},
        {"B15", "Heno", 2.2222, 4.335, 0.2222},
        {"B16", "Concentrado", 17.6355 * 20 * 2.563131 / 100, 17.6355, 2.2525},
        {"B17", "Total ración", 51.26262, 100, 4.4747},
        {"B22", "Maíz", 6.8182, 75.419, 1.3636},
        {"B23", "Soja", 2.2222, 24.581, 0.8889},
        {"B24", "Total Concentrado", 17.6355 * 20 * 2.563131 / 100, 100, 2.2525},
        {"B29", "Forraje", 12, 60, 0.2222 + 2},
        {"B30", "Concentrado", 8, 40, 2.2525},
        {"B31", "Consumo Total", 20, 100, 4.4747},
    };
    for (const Fila& f : filas) {
        const std::string r = std::string(f.celda).substr(1);
        EXPECT_EQ(Texto(l, 1, f.celda), f.texto);
        EXPECT_NEAR(Numero(l, 1, "C" + r), f.c, 1e-4) << f.texto;
        EXPECT_NEAR(Numero(l, 1, "D" + r), f.d, 1e-9) << f.texto;
        EXPECT_NEAR(Numero(l, 1, "E" + r), f.e, 1e-9) << f.texto;
    }
    EXPECT_TRUE(l.Celda(1, "D22").negrita);
    EXPECT_EQ(Texto(l, 1, "B19"), "COMPOSICIÓN DEL CONCENTRADO");
    EXPECT_EQ(Texto(l, 1, "B26"), "CONSUMO DE MATERIA SECA");
    EXPECT_EQ(Texto(l, 1, "C27"), "Base Seca");
    EXPECT_EQ(Texto(l, 1, "B33"), "La solución óptima al mínimo costo es de $0.09 / Kg");
    EXPECT_EQ(Texto(l, 2, "B3"), "CONTENIDO NUTRICIONAL DEL CONCENTRADO");
}

TEST_F(Fraccionada, RationWithoutConcentrateInBothLayouts)
{
    Limites(12, false);
    auto mix = Resolver();
    ASSERT_EQ(mix->SumCAF, Currency());
    LibroLeido l = Leer(PrintSolFracXLS(*mix, *consultas));
    EXPECT_EQ(Texto(l, 1, "B14"), "Heno");
    EXPECT_EQ(Texto(l, 1, "B15"), "Total Forraje");
    EXPECT_EQ(Texto(l, 1, "B17"), "CONCENTRADO");
    EXPECT_EQ(Texto(l, 1, "B20"), "Total Concentrado");
    for (const char* c : {"C20", "D20", "F20", "G20"}) EXPECT_DOUBLE_EQ(Numero(l, 1, c), 0) << c;
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E20"), 100);

    l = Leer(PrintSolFracPesoXLS(*mix, *consultas));
    EXPECT_EQ(Texto(l, 1, "B14"), "Heno");
    EXPECT_EQ(Texto(l, 1, "B15"), "Concentrado");
    for (const char* c : {"C15", "D15", "E15"}) EXPECT_DOUBLE_EQ(Numero(l, 1, c), 0) << c;
    EXPECT_EQ(Texto(l, 1, "B16"), "Total ración");
}
