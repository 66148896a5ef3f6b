#include "store/dmovd.h"
#include "tests/store/fixtures.h"
#include "tests/support/temp_dir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

namespace {
class NuevoArchivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ruta = QString::fromStdString(dir / "nueva.ovd");
        TdmOVD dm(&aviso);
        ASSERT_TRUE(dm.CrearNuevo(ruta));
    }
    CarpetaTemporal dir;
    TNotificadorPrueba aviso;
    QString ruta;
};
}  // namespace

TEST_F(NuevoArchivo, HoldsTheThirteenTablesAndOnlyTheirStartingRows)
{
    EXPECT_EQ(aviso.informes, QStringList{"Base de datos creada!!"});
    TArchivoCrudo f(ruta);
    const QStringList tablas{"Vals", "RNut", "RIns", "Rels", "Nut", "MIns", "Mezclas", "Ins", "Grupos", "Formulas", "EN", "EI", "DEF"};
    EXPECT_EQ(f.Valor("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").toInt(), 13);
    for (const QString& t : tablas) {
        const int esperadas = t == "Nut" ? 2 : t == "DEF" ? 7 : 0;
        EXPECT_EQ(f.Valor("SELECT count(*) FROM " + t).toInt(), esperadas) << t.toStdString();
    }
    const auto nut = f.Filas("SELECT Id, Nombre, Unidad, IdT FROM Nut ORDER BY Id");
    ASSERT_EQ(nut.size(), 2);
    EXPECT_EQ(nut[0], (QVariantList{1, "Precio", "", 1}));
    EXPECT_EQ(nut[1], (QVariantList{2, "Materia Seca", "%", 2}));

    const auto def = f.Filas("SELECT Nombre, Valor FROM DEF ORDER BY rowid");
    ASSERT_EQ(def.size(), 7);
    EXPECT_EQ(def[0], (QVariantList{"DMver", "210801"}));
    EXPECT_EQ(def[1], (QVariantList{"EnBaseS", "1"}));
    EXPECT_EQ(def[2], (QVariantList{"UseMS", "1"}));
    EXPECT_EQ(def[3][0], "Autor");
    EXPECT_EQ(def[4][0], "Comentario");
    EXPECT_TRUE(def[4][1].toString().startsWith("Creado el "));
    EXPECT_EQ(def[5][0], "Serie");
    EXPECT_TRUE(def[5][1].isNull());
    EXPECT_EQ(def[6][0], "Titulo");
    EXPECT_TRUE(def[6][1].isNull());
}

TEST_F(NuevoArchivo, NamedIndexesExist)
{
    TArchivoCrudo f(ruta);
    for (const char* ix : {"Vals_Nut", "Nut_Nombre", "Nut_NombreD", "Nut_Unidad", "Nut_UnidadD", "MIns_InsVal", "Mezclas_Nombre",
                           "Mezclas_IdG", "Mezclas_IdGNom", "Ins_Nombre", "Ins_NombreD", "Grupos_Nombre", "Formulas_IdGNom",
                           "Formulas_IdG", "Formulas_Nombre", "EN_Unico", "EI_Unico"})
        EXPECT_EQ(f.Valor(QString("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '%1'").arg(ix)).toInt(), 1) << ix;
}

// The nutrient window's value list (one nutrient, every ingredient holding
// it) reads from the index alone, not a table seek per row.
TEST_F(NuevoArchivo, NutrientValueListReadsFromItsIndexAlone)
{
    TArchivoCrudo f(ruta);
    QStringList plan;
    for (const QVariantList& fila : f.Filas("EXPLAIN QUERY PLAN SELECT IdI, Nombre, Valor FROM Ins, Vals "
                                            "WHERE IdN = 7 AND IdI = Id AND Valor <> 0 ORDER BY Nombre ASC"))
        plan << fila.back().toString();
    EXPECT_TRUE(plan.join('\n').contains("COVERING INDEX Vals_Nut")) << plan.join('\n').toStdString();
}

TEST_F(NuevoArchivo, ColumnsKeepTheirBoundsAndDefaults)
{
    TArchivoCrudo f(ruta);
    struct Caso { const char* sql; bool valido; };
    const Caso casos[] = {
        {"INSERT INTO Ins (Nombre) VALUES ('12345678901234567890123456789012345')", true},
        {"INSERT INTO Ins (Nombre) VALUES ('123456789012345678901234567890123456')", false},
        {"INSERT INTO Ins (Nombre) VALUES ('ñññññññññññññññññññññññññññññññññññ')", true},  // 35 characters, more bytes
        {"INSERT INTO Nut (Nombre, Unidad) VALUES ('x', '1234567890123')", false},
        {"INSERT INTO Grupos (Nombre) VALUES ('12345678901234567890123456')", false},
        {"INSERT INTO Formulas (Nombre) VALUES ('1234567890123456789012345678901234567890')", true},
        {"INSERT INTO Mezclas (Nombre) VALUES ('1234567890123456789012345678901')", false},
        {"INSERT INTO RNut (IdF, IdN, \"Min\") VALUES (1, 1, -1)", false},
        {"INSERT INTO RNut (IdF, IdN, \"Max\") VALUES (1, 2, -1)", false},
        {"INSERT INTO RNut (IdF, IdN, \"Min\", \"Max\") VALUES (1, 3, 0, NULL)", true},
        {"INSERT INTO RIns (IdF, IdI, \"Min\") VALUES (1, 1, -5)", true},  // no lower bound on ingredient minimums
        {"INSERT INTO RIns (IdF, IdI, Resul) VALUES (1, 2, -5)", false},
        {"INSERT INTO RNut (IdN) VALUES (1)", false},  // IdF NOT NULL
        {"INSERT INTO EN (IdG, IdN) VALUES (1, 1)", true},
        {"INSERT INTO EN (IdG, IdN) VALUES (1, 1)", false},  // unique
        {"INSERT INTO EI (IdG, IdI, Used) VALUES (1, 1, 2)", false},  // logical
        {"INSERT INTO Vals (IdI, IdN, Valor) VALUES (1, 1, -30000)", true},
        {"INSERT INTO Vals (IdI, IdN, Valor) VALUES (1, 1, 1)", false},  // key
        {"INSERT INTO DEF VALUES ('123456789012345678901', 'x')", false},
        {"INSERT INTO Rels (IdN, Expresion) VALUES (1, NULL)", true},
    };
    for (const Caso& c : casos) {
        bool ok = true;
        try { f.Sql(c.sql); } catch (const std::exception&) { ok = false; }
        EXPECT_EQ(ok, c.valido) << c.sql;
    }
    EXPECT_EQ(f.Valor("SELECT Usar FROM RIns WHERE IdI = 1").toInt(), 1);
    EXPECT_EQ(f.Valor("SELECT AF FROM RIns WHERE IdI = 1").toInt(), 0);
    f.Sql("INSERT INTO Formulas (Nombre) VALUES ('f')");
    EXPECT_EQ(f.Filas("SELECT Consumo, Valor, ValorPrev, UseCons FROM Formulas WHERE Nombre = 'f'")[0], (QVariantList{0, 0, 0, 0}));
    f.Sql("INSERT INTO MIns (IdM, IdI) VALUES (1, 1)");
    EXPECT_EQ(f.Filas("SELECT Usar, ValorMS, PercMS FROM MIns")[0], (QVariantList{1, 0, 0}));
}

TEST(CrearNuevo, NeverOverwritesAnExistingFile)
{
    CarpetaTemporal dir;
    const QString ruta = QString::fromStdString(dir / "existe.ovd");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("datos del usuario");
    }
    TNotificadorPrueba aviso;
    TdmOVD dm(&aviso);
    EXPECT_FALSE(dm.CrearNuevo(ruta));
    EXPECT_TRUE(aviso.informes.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("datos del usuario"));
}

TEST(CrearNuevo, FailsInAMissingFolder)
{
    TdmOVD dm;
    EXPECT_FALSE(dm.CrearNuevo("/nonexistent-folder-ovira/x.ovd"));
}
