#include "store/dmovd.h"
#include "store/error_bd.h"
#include "store/funciones_sql.h"
#include "store/transaccion.h"
#include "tests/support/temp_dir.h"

#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

namespace {
class ConArchivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString ruta = QString::fromStdString(dir / "f.ovd");
        ASSERT_TRUE(dm.CrearNuevo(ruta));
        ASSERT_TRUE(dm.AbrirOV4(ruta));
    }
    QVariant Valor(const QString& sql)
    {
        QSqlQuery q = dm.NewQuery();
        Ejecutar(q, sql);
        return q.next() ? q.value(0) : QVariant();
    }
    CarpetaTemporal dir;
    TdmOVD dm;
};
}  // namespace

TEST_F(ConArchivo, CurrencyFunctionsRoundHalvesToEven)
{
    struct Caso { const char* expr; QVariant esperado; };
    const Caso casos[] = {
        {"cur(12.5)", 125000},
        {"cur(0.03125)", 312},
        {"cur(0.09375)", 938},
        {"cur_real(125000)", 12.5},
        {"cur_mul(20000, 15000)", 30000},
        {"cur_mul(625, 5000)", 312},      // 0.0625 * 0.5 = 0.03125
        {"cur_mul(1875, 5000)", 938},     // 0.1875 * 0.5 = 0.09375
        {"cur_div(10000, 30000)", 3333},
        {"cur_div(10000, 0)", 0},
        {"cur_mul(NULL, 10000)", QVariant()},
    };
    for (const Caso& c : casos) {
        const QVariant v = Valor(QString("SELECT %1").arg(c.expr));
        if (c.esperado.isNull()) EXPECT_TRUE(v.isNull()) << c.expr;
        else EXPECT_EQ(v.toDouble(), c.esperado.toDouble()) << c.expr;
    }
    EXPECT_THROW(Valor("SELECT cur(1e300)"), EErrorBD);
}

TEST_F(ConArchivo, TransactionIsWholeOrNothing)
{
    EXPECT_THROW(EnTransaccion(dm.Base(), [&] {
        dm.SimpleQuery("INSERT INTO Grupos (Nombre, Precio) VALUES ('uno', ?)", 1);
        dm.SimpleQuery("INSERT INTO Grupos (Nombre, Precio) VALUES ('12345678901234567890123456', ?)", 1);  // too long
    }), EErrorBD);
    EXPECT_EQ(Valor("SELECT count(*) FROM Grupos").toInt(), 0);

    EnTransaccion(dm.Base(), [&] {
        dm.SimpleQuery("INSERT INTO Grupos (Nombre, Precio) VALUES ('uno', ?)", 1);
        // A nested operation that fails undoes only itself.
        try {
            EnTransaccion(dm.Base(), [&] {
                dm.SimpleQuery("INSERT INTO Grupos (Nombre, Precio) VALUES ('dos', ?)", 1);
                throw std::runtime_error("falla");
            });
        } catch (const std::runtime_error&) {}
    });
    EXPECT_EQ(Valor("SELECT group_concat(Nombre) FROM Grupos").toString(), "uno");
}

TEST_F(ConArchivo, SimpleQueryBindsParameterZeroAndReportsErrors)
{
    dm.SimpleQuery("INSERT INTO Grupos (Nombre, Precio) VALUES ('g', ?)", 42);
    EXPECT_EQ(Valor("SELECT Precio FROM Grupos").toInt(), 42);
    EXPECT_THROW(dm.SimpleQuery("INSERT INTO NoExiste VALUES (?)", 1), EErrorBD);
}

// Names in Spanish order through the collation on the connection; the
// file's schema never names it.
TEST_F(ConArchivo, NamesSortInSpanishOrder)
{
    const QStringList nombres = {"Óxido de magnesio", "Cloruro de sodio", "Cáscara de soja", "Orujo de uva", "maíz", "Maíz",
                                 "Ñame", "Nabo", "Paja"};
    for (const QString& n : nombres) dm.Sql(QStringLiteral("INSERT INTO Ins (Nombre) VALUES (?)"), {n});
    QStringList orden;
    QSqlQuery q = dm.Sql(OrdenEspanol(QStringLiteral("SELECT Nombre FROM Ins ORDER BY Nombre, Id")));
    while (q.next()) orden << q.value(0).toString();
    EXPECT_EQ(orden, (QStringList{"Cáscara de soja", "Cloruro de sodio", "Maíz", "maíz", "Nabo", "Ñame", "Orujo de uva",
                                  "Óxido de magnesio", "Paja"}));
    EXPECT_EQ(Valor("SELECT count(*) FROM sqlite_master WHERE sql LIKE '%ESPANOL%'").toInt(), 0);
}

TEST(OrdenEspanol, NameAndUnitTermsOfTheLastOrderBy)
{
    struct Caso { const char* sql; const char* esperado; };
    const Caso casos[] = {
        {"SELECT Nombre FROM Ins ORDER BY Nombre, Id", "SELECT Nombre FROM Ins ORDER BY Nombre COLLATE ESPANOL, Id"},
        {"SELECT * FROM Nut ORDER BY Nombre DESC, Id", "SELECT * FROM Nut ORDER BY Nombre COLLATE ESPANOL DESC, Id"},
        {"SELECT * FROM X order by  i.NOMBRE asc , Unidad", "SELECT * FROM X order by  i.NOMBRE COLLATE ESPANOL asc, Unidad COLLATE ESPANOL"},
        {"SELECT * FROM Y ORDER BY Valor DESC, Nombre LIMIT 1", "SELECT * FROM Y ORDER BY Valor DESC, Nombre COLLATE ESPANOL LIMIT 1"},
        {"SELECT * FROM Z WHERE Id IN (SELECT Id FROM W ORDER BY Nombre) ORDER BY rowid",
         "SELECT * FROM Z WHERE Id IN (SELECT Id FROM W ORDER BY Nombre) ORDER BY rowid"},
        {"SELECT NombreCorto FROM Z ORDER BY NombreCorto", "SELECT NombreCorto FROM Z ORDER BY NombreCorto"},
        {"SELECT 1", "SELECT 1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(OrdenEspanol(QString::fromUtf8(c.sql)), QString::fromUtf8(c.esperado)) << c.sql;
}
