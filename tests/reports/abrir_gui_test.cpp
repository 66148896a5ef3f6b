// The desktop's opening of a finished report happens only in a GUI program
// and never when OVIRA_NO_OPEN is "1". A fake opener stands in for the desktop.
#include "reports/abrir_escritorio.h"
#include "reports/marco.h"
#include "tests/support/temp_dir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace ovira;

namespace {
QStringList g_abiertos;
void Anotar(const QString& ruta) { g_abiertos << ruta; }
}  // namespace

TEST(AbrirReporte, OpensInAGuiProgramUnlessSuppressed)
{
    test::CarpetaTemporal dir;
    SetCarpetaReportes(QString::fromStdString(dir.ruta().string()));
    InstalarAbridorEscritorio();  // links; replaced at once, tests never open files
    SetAbridorReportes(Anotar);
    const auto escribir = [](const char* nombre) {
        auto libro = NuevoLibro();
        NuevaHoja(*libro, "Hoja");
        return AbrirXLS(*libro, QString::fromLatin1(nombre));
    };

    qputenv("OVIRA_NO_OPEN", "1");
    escribir("A-260305-090807.xls");
    EXPECT_TRUE(g_abiertos.isEmpty());

    qunsetenv("OVIRA_NO_OPEN");
    const QString ruta = escribir("B-260305-090807.xls");
    EXPECT_EQ(g_abiertos, QStringList{ruta});

    qputenv("OVIRA_NO_OPEN", "1");
    SetAbridorReportes(nullptr);
    SetCarpetaReportes({});
}

namespace {
QStringList g_avisos;
void AnotarAviso(const QString& ruta) { g_avisos << ruta; }

void Guion(const QString& ruta, const QByteArray& cuerpo)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + cuerpo + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}  // namespace

// The desktop's tools are stand-ins on PATH: xdg-mime names (or not) an
// application for .xls files, xdg-open records the file it was given and
// ends with the case's exit code.
TEST(AbrirReporte, AReportTheDesktopCannotOpenIsToldWithItsPath)
{
    struct Caso {
        const char* nombre;
        const char* aplicacion;   // what xdg-mime answers
        int salida;               // xdg-open's exit code
        bool avisado;
        bool entregado;           // xdg-open was run on the file
    };
    const Caso casos[] = {
        {"sin aplicación", "", 0, true, false},
        {"la apertura falla", "calc.desktop", 4, true, true},
        {"se abre", "calc.desktop", 0, false, true},
    };
    const QByteArray path = qgetenv("PATH");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::CarpetaTemporal dir;
        const QString carpeta = QString::fromStdString(dir.ruta().string());
        const QString entregado = carpeta + "/entregado.txt";
        Guion(carpeta + "/xdg-mime", QByteArray("echo '") + c.aplicacion + "'");
        Guion(carpeta + "/xdg-open", "printf '%s' \"$1\" > '" + entregado.toUtf8() + "'\nexit " +
                                         QByteArray::number(c.salida));
        qputenv("PATH", carpeta.toUtf8());
        qunsetenv("OVIRA_NO_OPEN");
        SetCarpetaReportes(carpeta);
        InstalarAbridorEscritorio(AnotarAviso);
        g_avisos.clear();

        auto libro = NuevoLibro();
        NuevaHoja(*libro, "Hoja");
        const QString ruta = AbrirXLS(*libro, QStringLiteral("Sol-260305-090807.xls"));
        // xdg-open runs on its own: wait for its word.
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 5000 && (c.entregado ? !QFile::exists(entregado) : false)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        while (reloj.elapsed() < 5000 && g_avisos.isEmpty() == c.avisado) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 200);

        qputenv("PATH", path);
        qputenv("OVIRA_NO_OPEN", "1");
        SetCarpetaReportes({});
        EXPECT_EQ(g_avisos, c.avisado ? QStringList{ruta} : QStringList{});
        EXPECT_EQ(QFile::exists(entregado), c.entregado);
        if (c.entregado) {
            QFile f(entregado);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(f.readAll()), ruta);
        }
    }
    SetAbridorReportes(nullptr);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
