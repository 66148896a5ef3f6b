// The batch reports, as fed and in dry matter, and their content sheet.
#include "core/numeric.h"
#include "reports/reportes.h"
#include "tests/reports/racion.h"

#include <QFileInfo>

using namespace ovira;
using namespace ovira::test;

using Lote = Racion;

TEST_F(Lote, AsFedBatchOfTheWholeRation)
{
    Limites();
    const auto mix = Resolver();
    const QString ruta = PrintLoteXLS(*mix, *consultas, 0, 1000);
    EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("Batch-")));
    const LibroLeido l = Leer(ruta);
    ASSERT_EQ(l.hojas, (std::vector<std::string>{"Lote", "Contenido"}));
    EXPECT_EQ(Texto(l, 1, "B3"), "PREPARAR LOTE DE  1000.0000 Kg EN BASE FRESCA");
    EXPECT_TRUE(Combinada(l, "1!B3:F3"));
    EXPECT_EQ(l.anchos.at("1!B"), AnchoEnArchivo(27));
    EXPECT_EQ(l.anchos.at("1!F"), AnchoEnArchivo(11));
    const char* cab[] = {"Insumo", "Cantidad", "%", "Precio", "Costo"};
    for (int c = 0; c < 5; ++c) {
        const std::string a1 = std::string(1, char('B' + c)) + "12";
        EXPECT_EQ(Texto(l, 1, a1), cab[c]);
        EXPECT_FALSE(l.Celda(1, a1).ajuste);
    }
    // Largest dry-matter share first; of Heno and Soja (10 each) the later line first.
    const char* orden[] = {"Pasto", "Maíz", "Soja", "Heno"};
    double cantidad = 0, costo = 0;
    for (int k = 0; k < 4; ++k) {
        const std::string r = std::to_string(13 + k);
        EXPECT_EQ(Texto(l, 1, "B" + r), orden[k]);
        const double pct = Numero(l, 1, "D" + r);
        const double kg = Numero(l, 1, "C" + r);
        EXPECT_DOUBLE_EQ(kg, RedondeoPar(1000 * pct / 100, -4)) << orden[k];
        EXPECT_DOUBLE_EQ(Numero(l, 1, "F" + r), RedondeoPar(kg * Numero(l, 1, "E" + r), -2)) << orden[k];
        cantidad += kg;
        costo += Numero(l, 1, "F" + r);
    }
    // As-fed percentages rounded by largest remainders: they add up to 100.
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D13"), 78.0295);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C13"), 780.295);
    EXPECT_EQ(Texto(l, 1, "B17"), "TOTAL");
    EXPECT_NEAR(Numero(l, 1, "C17"), 1000, 1e-9);
    EXPECT_NEAR(Numero(l, 1, "C17"), cantidad, 1e-9);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D17"), 100);
    EXPECT_EQ(l.Celda(1, "E17").tipo, "vacia");
    EXPECT_NEAR(Numero(l, 1, "F17"), costo, 1e-9);
    EXPECT_EQ(l.Celda(1, "C17").horizontal, 2);

    // Content of the whole ration.
    EXPECT_EQ(Texto(l, 2, "B3"), "CONTENIDO NUTRICIONAL DE LA RACIÓN");
    EXPECT_TRUE(l.Celda(2, "B3").ajuste);
    EXPECT_EQ(l.altos.at("2!3").first, 900);
    EXPECT_EQ(Texto(l, 2, "D5"), "Cantidad");
}

TEST_F(Lote, OnlyOnePartAsFed)
{
    Limites();
    const auto mix = Resolver();
    const LibroLeido l = Leer(PrintLoteXLS(*mix, *consultas, 1, 1));
    EXPECT_EQ(Texto(l, 1, "B3"), "PREPARAR LOTE DE     1.0000 Kg EN BASE FRESCA");
    EXPECT_EQ(Texto(l, 1, "B13"), "Pasto");
    EXPECT_EQ(Texto(l, 1, "B14"), "Heno");
    EXPECT_EQ(Texto(l, 1, "B15"), "TOTAL");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D13") + Numero(l, 1, "D14"), 100) << "shares within the forage";
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C13"), 0.9474) << "94.7368 % of 1 kg";
    EXPECT_NEAR(Numero(l, 1, "C15"), 1, 0.0002);
    EXPECT_EQ(Texto(l, 2, "B3"), "CONTENIDO NUTRICIONAL DEL FORRAJE");
    // Protein inside the forage: (50 x 10 + 10 x 15) / 60, written to four decimals.
    for (int r = 6; r <= 10; ++r)
        if (Texto(l, 2, "B" + std::to_string(r)) == "Proteína")
            EXPECT_EQ(Numero(l, 2, "D" + std::to_string(r)), 10.8333);
}

TEST_F(Lote, ConcentrateOfARationWithoutConcentrate)
{
    Limites(12, false);
    const auto mix = Resolver();
    ASSERT_EQ(mix->SumCDM, Currency());
    const LibroLeido l = Leer(PrintLoteXLS(*mix, *consultas, 2, 1000));
    EXPECT_EQ(Texto(l, 1, "B13"), "TOTAL");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C13"), 0);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "D13"), 100);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F13"), 0);

    // In dry matter the part's share cannot scale anything: no file.
    const auto antes = std::distance(std::filesystem::directory_iterator(salida.ruta()), {});
    EXPECT_THROW(PrintLoteMSXLS(*mix, *consultas, 2, 1000), EReporte);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(salida.ruta()), {}), antes);
}

TEST_F(Lote, DryMatterBatch)
{
    Limites();
    const auto mix = Resolver();
    const LibroLeido l = Leer(PrintLoteMSXLS(*mix, *consultas, 0, 1000));
    EXPECT_EQ(Texto(l, 1, "B3"), "PREPARAR LOTE DE  1000.0000 Kg EN BASE SECA");
    EXPECT_TRUE(Combinada(l, "1!B3:G3"));
    EXPECT_EQ(Texto(l, 1, "E12"), "Peso en base fresca");
    EXPECT_TRUE(l.Celda(1, "E12").ajuste);
    // Dry kilograms, their share, fresh kilograms (dry x 100 / DM), as-fed share, cost.
    struct Fila { const char* nombre; double seca, fresca, costo; };
    const Fila filas[] = {{"Pasto", 500, 2000, 100}, {"Maíz", 300, 340.9091, 68.1818},
                          {"Soja", 100, 111.1111, 44.4444}, {"Heno", 100, 111.1111, 11.1111}};
    for (int k = 0; k < 4; ++k) {
        const std::string r = std::to_string(13 + k);
        EXPECT_EQ(Texto(l, 1, "B" + r), filas[k].nombre);
        EXPECT_DOUBLE_EQ(Numero(l, 1, "C" + r), filas[k].seca);
        EXPECT_DOUBLE_EQ(Numero(l, 1, "D" + r), filas[k].seca / 10);
        EXPECT_DOUBLE_EQ(Numero(l, 1, "E" + r), filas[k].fresca);
        EXPECT_DOUBLE_EQ(Numero(l, 1, "G" + r), filas[k].costo);
    }
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F13"), 78.0295);
    EXPECT_EQ(Texto(l, 1, "B17"), "TOTAL");
    EXPECT_DOUBLE_EQ(Numero(l, 1, "C17"), 1000);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "E17"), 2563.1313);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "F17"), 100);
    EXPECT_DOUBLE_EQ(Numero(l, 1, "G17"), 223.7373);

    // Only the concentrate: its lines scaled to 100 % of the part.
    const LibroLeido c = Leer(PrintLoteMSXLS(*mix, *consultas, 2, 100));
    EXPECT_EQ(Texto(c, 1, "B13"), "Maíz");
    EXPECT_DOUBLE_EQ(Numero(c, 1, "D13"), 75);
    EXPECT_DOUBLE_EQ(Numero(c, 1, "C13"), 75);
    EXPECT_DOUBLE_EQ(Numero(c, 1, "F13"), 75.419);
    EXPECT_EQ(Texto(c, 1, "B15"), "TOTAL");
    EXPECT_EQ(Texto(c, 2, "B3"), "CONTENIDO NUTRICIONAL DEL CONCENTRADO");
}
