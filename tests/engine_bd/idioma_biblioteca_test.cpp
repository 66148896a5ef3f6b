// The store's and the engine's texts in English with the built translation
// installed, and byte for byte Spanish without it.
#include "barrido/barrido.h"
#include "core/traduccion.h"
#include "store/dmovd.h"
#include "store/error_bd.h"
#include "tests/engine/mix_fixture.h"
#include "tests/store/fixtures.h"
#include "tests/support/temp_dir.h"
#include "ui/library/portapapeles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace ovira;
using namespace ovira::test;

namespace {

std::string PorQt(const char* contexto, const char* texto, int n)
{
    return QCoreApplication::translate(contexto, texto, nullptr, n).toStdString();
}

// English installed for one test, as the language picker installs it: our
// .qm for the Qt code and the hook for the Qt-free libraries.
class EnIngles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(traductor_.load(QStringLiteral("ovira_en"), QStringLiteral(OVIRA_QM_DIR)));
        QCoreApplication::installTranslator(&traductor_);
        InstalarTraductor(&PorQt);
    }
    void TearDown() override
    {
        InstalarTraductor(nullptr);
        QCoreApplication::removeTranslator(&traductor_);
    }

private:
    QTranslator traductor_;
};

// "Not a database file", as SQLite reports it, and as opening one shows it.
QString ErrorNoEsBase()
{
    return TextoErrorBD(QSqlError({}, QStringLiteral("file is not a database"), QSqlError::StatementError, QStringLiteral("26")));
}

QString AbrirBasura()
{
    test::CarpetaTemporal dir;
    const QString basura = QString::fromStdString(dir / "basura.ovd");
    QFile f(basura);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    test::TNotificadorPrueba aviso;
    TdmOVD dm(&aviso);
    dm.AbrirOV4(basura);
    return dm.ErrorApertura();
}

// At most 20 of protein (all B) against a minimum of 30.
std::string Diagnostico()
{
    Formula f{{Ins(1, "A", 10), Ins(2, "B", 20)}, {Nut(9, "Proteína", 30)}, {{1, 9, 10}, {2, 9, 20}}};
    return f.Resolver()->ErrorStr;
}

}  // namespace

TEST(IdiomaBiblioteca, SpanishWithoutATranslator)
{
    EXPECT_EQ(ErrorNoEsBase().toStdString(), "El archivo no es una base de datos de Ovira DM o está dañado.");
    EXPECT_EQ(AbrirBasura().toStdString(), "El archivo no es una base de datos de Ovira DM o está dañado.");
    EXPECT_EQ(Diagnostico(), "Solución Alterna:\nBajo en Proteína 10.0000");
    EXPECT_EQ(TBarrido::Validar(TipoParametro::Precio, Currency::FromInt(1), Currency::FromInt(2), 1),
              "El número de pasos va de 2 a " + std::to_string(TBarrido::kMaxPasos) + ".");
}

TEST_F(EnIngles, StoreErrorsAndDiagnosisAreEnglish)
{
    EXPECT_EQ(ErrorNoEsBase().toStdString(), "The file is not an Ovira DM database or it is damaged.");
    EXPECT_EQ(AbrirBasura().toStdString(), "The file is not an Ovira DM database or it is damaged.");
    // The data (the nutrient's name) and the figure stay as they are.
    EXPECT_EQ(Diagnostico(), "Alternate Solution:\nLow in Proteína 10.0000");
    EXPECT_EQ(TBarrido::Validar(TipoParametro::Precio, Currency::FromInt(1), Currency::FromInt(2), 1),
              "The number of steps goes from 2 to " + std::to_string(TBarrido::kMaxPasos) + ".");
}

// A list copied under either language pastes back without its title line.
TEST_F(EnIngles, PasteSkipsTitleLinesInSpanishAndEnglish)
{
    EXPECT_EQ(TituloPortapapeles(kTituloNombre), "Name");
    for (const QString& titulo : {QStringLiteral("Nombre\tUnidad"), QStringLiteral("Name\tUnit")}) {
        const QList<TFilaNombre> filas = LeerNombresNutrientes(titulo + "\r\nProteína\t%\r\n");
        ASSERT_EQ(filas.size(), 1) << titulo.toStdString();
        EXPECT_EQ(filas[0].nombre, "Proteína");
    }
    const QList<TFilaLimite> limites =
        LeerLimitesInsumos(QStringLiteral("Ingredient\tMin. Constr.\tResult\tMax. Constr.\r\nMaíz\t1\t5\t20\r\n"), QLocale::c());
    ASSERT_EQ(limites.size(), 1);
    EXPECT_EQ(limites[0].maximo, Currency::FromInt(20)) << "the maximum read from the result's column";
}
