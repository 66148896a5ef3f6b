// The translation memory and the script that fills the .ts files from it.
#include "tests/support/temp_dir.h"
#include "tests/translations/ts_lector.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <fstream>
#include <map>

using namespace ovira::test;

namespace {

QStringList LeerLineas(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs the script; its output when it fails.
QString Rellenar(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), QStringList {QStringLiteral(OVIRA_TRADUCIR_TS)} + argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("failed: ") + QString::fromUtf8(p.readAll());
    return {};
}

}  // namespace

TEST(Memoria, EveryRowIsWholeAndKeepsPlaceholders)
{
    const QStringList lineas = LeerLineas(QStringLiteral(OVIRA_MEMORIA));
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas[0], QStringLiteral("contexto\tes\ten\tpt_BR"));
    QSet<QString> fuentes;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QStringList c = lineas[i].split(QLatin1Char('\t'));
        ASSERT_EQ(c.size(), 4) << "line " << i + 1;
        // One source may have a row per file where it reads differently.
        const QString clave = c[0] + QLatin1Char('\t') + c[1];
        EXPECT_FALSE(fuentes.contains(clave)) << "repeated: " << clave.toStdString();
        fuentes.insert(clave);
        for (int k : {2, 3}) {
            ASSERT_FALSE(c[k].isEmpty()) << c[1].toStdString();
            for (const QString& forma : c[k].split(QStringLiteral(" || "))) {
                EXPECT_EQ(Marcadores(forma), Marcadores(c[1])) << c[1].toStdString() << " -> " << forma.toStdString();
                EXPECT_EQ(TieneMnemonico(forma), TieneMnemonico(c[1])) << c[1].toStdString() << " -> " << forma.toStdString();
                EXPECT_EQ(forma.endsWith(QLatin1String("...")), c[1].endsWith(QLatin1String("...")))
                    << c[1].toStdString() << " -> " << forma.toStdString();
            }
        }
    }
}

TEST(Memoria, TheScriptFillsMessagesBySourceText)
{
    CarpetaTemporal t;
    std::ofstream(t / "memoria.tsv")
        << "contexto\tes\ten\tpt_BR\n"
           "a/uno.cpp\tArchivo: %1\tFile: %1\tArquivo: %1\n"
           "ui/dos.cpp\t&Cerrar\t&Close\t&Fechar\n"
           "otro/tres.cpp\t&Cerrar\tC&lose\tF&echar\n"
           "a/uno.cpp\tHay %n pasos\tThere is %n step || There are %n steps\tHá %n passo || Há %n passos\n"
           "a/uno.cpp\tLínea \\\"%1\\\"\\nsigue\tLine \"%1\" & more\\nnext\tLinha\\nsegue\n"
           "a/uno.cpp\tYa hecho\tOverwritten\tSobrescrito\n"
           "a/uno.cpp\tBorrar\\n\\r fin\tDelete\\n\\r end\tExcluir\\n\\r fim\n";
    std::ofstream(t / "ovira_en.ts")
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"es\">\n<context>\n    <name>Uno</name>\n"
           "    <message>\n        <location filename=\"../a/uno.cpp\" line=\"3\"/>\n"
           "        <source>Archivo: %1</source>\n        <translation type=\"unfinished\"></translation>\n    </message>\n"
           "    <message>\n        <location filename=\"../otro/tres.cpp\" line=\"9\"/>\n"
           "        <source>&amp;Cerrar</source>\n        <translation type=\"unfinished\"></translation>\n    </message>\n"
           "    <message numerus=\"yes\">\n        <source>Hay %n pasos</source>\n"
           "        <translation type=\"unfinished\">\n            <numerusform></numerusform>\n        </translation>\n    "
           "</message>\n"
           "    <message>\n        <source>Línea &quot;%1&quot;\nsigue</source>\n        <translation "
           "type=\"unfinished\"></translation>\n    </message>\n"
           "    <message>\n        <source>Ya hecho</source>\n        <translation>Done by hand</translation>\n    </message>\n"
           "    <message>\n        <source>Archivo: %1</source>\n        <translation type=\"vanished\">Old</translation>\n    "
           "</message>\n"
           "    <message>\n        <source>Borrar\n<byte value=\"xd\"/> fin</source>\n"
           "        <translation type=\"unfinished\"></translation>\n    </message>\n"
           "    <message>\n        <source>No está</source>\n        <translation type=\"unfinished\"></translation>\n    "
           "</message>\n"
           "</context>\n</TS>\n";
    const QString ts = QString::fromStdString(t / "ovira_en.ts");
    ASSERT_EQ(Rellenar({QStringLiteral("--memoria"), QString::fromStdString(t / "memoria.tsv"), ts}), QString());

    QString idioma;
    std::map<QString, TMensaje> porFuente;
    for (const TMensaje& m : LeerTs(ts, &idioma)) porFuente[m.fuente] = m;
    EXPECT_EQ(idioma, "en");
    ASSERT_EQ(porFuente.size(), 7u) << "the vanished message stays out";
    EXPECT_EQ(porFuente["Archivo: %1"].traducciones, QStringList {"File: %1"});
    EXPECT_TRUE(porFuente["Archivo: %1"].terminado);
    EXPECT_EQ(porFuente["&Cerrar"].traducciones, QStringList {"C&lose"}) << "the row of the message's own file";
    EXPECT_EQ(porFuente["Hay %n pasos"].traducciones, (QStringList {"There is %n step", "There are %n steps"}));
    EXPECT_EQ(porFuente["Línea \"%1\"\nsigue"].traducciones, QStringList {"Line \"%1\" & more\nnext"});
    EXPECT_EQ(porFuente["Ya hecho"].traducciones, QStringList {"Done by hand"}) << "finished work is kept";
    EXPECT_FALSE(porFuente["No está"].terminado);
    EXPECT_TRUE(LeerLineas(ts).join('\n').contains("<translation type=\"vanished\">Old</translation>"));
    // A carriage return is read and written as lupdate writes it.
    EXPECT_EQ(porFuente["Borrar\n\r fin"].traducciones, QStringList{"Delete\n\r end"});
    EXPECT_TRUE(LeerLineas(ts).join('\n').contains("<translation>Delete\n<byte value=\"xd\"/> end</translation>"));

    // --todo rewrites finished messages too; lrelease reads the result.
    ASSERT_EQ(Rellenar({QStringLiteral("--todo"), QStringLiteral("--memoria"), QString::fromStdString(t / "memoria.tsv"), ts}),
              QString());
    for (const TMensaje& m : LeerTs(ts, &idioma)) {
        if (m.fuente == "Ya hecho") {
            EXPECT_EQ(m.traducciones, QStringList {"Overwritten"});
        }
    }
    QProcess lrelease;
    lrelease.start(QStringLiteral(OVIRA_LRELEASE), {ts, QStringLiteral("-qm"), QString::fromStdString(t / "en.qm")});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    EXPECT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
}
