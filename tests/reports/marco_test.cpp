// The report frame: file names, number texts, saving and opening.
#include "reports/marco.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QLocale>
#include <filesystem>
#include <gtest/gtest.h>

using namespace ovira;

namespace {
QStringList g_abiertos;
void Anotar(const QString& ruta) { g_abiertos << ruta; }

std::unique_ptr<TXLSWorkbook> LibroDeUnaHoja()
{
    auto libro = NuevoLibro();
    NuevaHoja(*libro, "Hoja").Range("B2").SetValue("x");
    return libro;
}
}  // namespace

TEST(MarcoReporte, FileNamesArePrefixAndStamp)
{
    const QDateTime f(QDate(2026, 3, 5), QTime(9, 8, 7));
    EXPECT_EQ(NombreReporte(QStringLiteral("Sol-"), f), QStringLiteral("Sol-260305-090807.xls"));
    EXPECT_EQ(NombreReporte(QStringLiteral("Mezcla-"), QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58))),
              QStringLiteral("Mezcla-311231-235958.xls"));
    // No date of its own: the time of printing.
    const QString ahora = NombreReporte(QStringLiteral("Aporte-"), QDateTime());
    EXPECT_TRUE(ahora.startsWith(QStringLiteral("Aporte-") + QDate::currentDate().toString(QStringLiteral("yyMMdd")) + '-')) << ahora.toStdString();
    EXPECT_EQ(ahora.size(), QStringLiteral("Aporte-yymmdd-hhnnss.xls").size());
}

TEST(MarcoReporte, TextsFollowTheLocale)
{
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TextoFijo(1000, 10, 4), " 1000.0000");
    EXPECT_EQ(TextoFijo(12345.5, 10, 4), "12345.5000");
    EXPECT_EQ(TextoNumero(87200, 2), "87200.00");
    EXPECT_EQ(TextoDinero(1234.5, "$"), "$1234.50");
    // Dates are Spanish whatever the locale of the numbers.
    EXPECT_EQ(TextoFecha(QDateTime(QDate(2026, 3, 5), QTime(9, 8, 7))), "5/3/26 9:08:07");

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    EXPECT_EQ(TextoFijo(1000, 10, 4), " 1000,0000");
    EXPECT_EQ(TextoNumero(87200, 2), "87.200,00");
    EXPECT_EQ(TextoDinero(1234.5, "$"), "$\u00A01.234,50");
    EXPECT_EQ(TextoFechaGuardada("2026-03-05 09:08:07"), "5/3/26 09:08:07");
    EXPECT_EQ(TextoFechaGuardada(""), "");

    // English and Portuguese: numbers and dates of the report's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(TextoFijo(1000, 10, 4), " 1000,0000");
    EXPECT_EQ(TextoNumero(87200, 2), "87.200,00");
    EXPECT_EQ(TextoFechaGuardada("2026-03-05 09:08:07"), "05/03/2026 09:08:07");
    EXPECT_EQ(TextoDinero(1234.5, "$"), "$\u00A01.234,50") << "the library's currency, never the locale's R$";
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TextoFijo(1000, 10, 4), " 1000.0000");
    EXPECT_EQ(TextoNumero(87200, 2), "87,200.00");
    const std::string en = TextoFechaGuardada("2026-03-05 21:08:07");
    EXPECT_EQ(en.rfind("3/5/26 9:08:07", 0), 0u) << en;
    EXPECT_NE(en.find("PM"), std::string::npos) << en;
    QLocale::setDefault(QLocale::system());
}

// The currency of a price item's unit is the library's own, whatever the
// language: what comes before "/", else "$".
TEST(MarcoReporte, CurrencyComesFromThePriceUnit)
{
    const std::pair<const char*, const char*> casos[] = {
        {"$/kg", "$"}, {"R$/kg", "R$"}, {" US$ / t", "US$"}, {"€", "€"}, {"", "$"}, {"/kg", "$"}};
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish, QLocale::Spain)}) {
        QLocale::setDefault(l);
        for (const auto& [unidad, moneda] : casos)
            EXPECT_EQ(SimboloMoneda(QString::fromUtf8(unidad)), moneda) << unidad << " " << l.name().toStdString();
    }
    QLocale::setDefault(QLocale::system());
}

TEST(MarcoReporte, SavesIntoTheReportsFolderWithoutOpeningFromTheCommandLine)
{
    test::CarpetaTemporal dir;
    SetCarpetaReportes(QString::fromStdString(dir.ruta().string()));
    SetAbridorReportes(Anotar);
    g_abiertos.clear();
    qunsetenv("OVIRA_NO_OPEN");
    const QString ruta = AbrirXLS(*LibroDeUnaHoja(), QStringLiteral("Prueba-260305-090807.xls"));
    EXPECT_EQ(ruta.toStdString(), dir / "Prueba-260305-090807.xls");
    EXPECT_TRUE(std::filesystem::exists(ruta.toStdString()));
    EXPECT_TRUE(g_abiertos.isEmpty()) << "no GUI program: the report is only written";

    SetCarpetaReportes({});
    EXPECT_EQ(CarpetaReportes(), QDir::tempPath());
    SetAbridorReportes(nullptr);
    qputenv("OVIRA_NO_OPEN", "1");
}

TEST(MarcoReporte, AFileThatCannotBeSavedIsAnErrorAndNothingIsOpened)
{
    test::CarpetaTemporal dir;
    SetCarpetaReportes(QString::fromStdString(dir.ruta().string()));
    SetAbridorReportes(Anotar);
    g_abiertos.clear();
    // Something that is not a report stands at the path: it is left alone
    // and the report takes the next name.
    std::filesystem::create_directory(dir / "Sol-260305-090807.xls");
    EXPECT_EQ(AbrirXLS(*LibroDeUnaHoja(), QStringLiteral("Sol-260305-090807.xls")).toStdString(), dir / "Sol-260305-090807-2.xls");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Sol-260305-090807.xls"));

    // A folder that does not exist.
    SetCarpetaReportes(QString::fromStdString(dir / "no-existe"));
    try {
        AbrirXLS(*LibroDeUnaHoja(), QStringLiteral("Sens-260305-090807.xls"));
        FAIL() << "saving into a missing folder must fail";
    } catch (const EReporte& e) {
        EXPECT_NE(std::string(e.what()).find("Sens-260305-090807.xls"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(g_abiertos.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(dir / "no-existe"));
    SetCarpetaReportes({});
    SetAbridorReportes(nullptr);
}

TEST(MarcoReporte, ReportsOfTheSameSecondNeverReplaceEachOther)
{
    test::CarpetaTemporal dir;
    SetCarpetaReportes(QString::fromStdString(dir.ruta().string()));
    QStringList rutas;
    for (int i = 0; i < 3; ++i) rutas << AbrirXLS(*LibroDeUnaHoja(), QStringLiteral("Aporte-260305-090807.xls"));
    EXPECT_EQ(rutas, (QStringList{QString::fromStdString(dir / "Aporte-260305-090807.xls"),
                                  QString::fromStdString(dir / "Aporte-260305-090807-2.xls"),
                                  QString::fromStdString(dir / "Aporte-260305-090807-3.xls")}));
    for (const QString& r : rutas) EXPECT_GT(std::filesystem::file_size(r.toStdString()), 0u) << r.toStdString();
    // Another kind in the same second keeps its own plain name.
    EXPECT_EQ(AbrirXLS(*LibroDeUnaHoja(), QStringLiteral("Sol-260305-090807.xls")).toStdString(), dir / "Sol-260305-090807.xls");
    SetCarpetaReportes({});
}
