// The windows on the sample database that the build makes: every ingredient
// and nutrient can be browsed, and a value table copied into a copy.
#include "tests/ui/library/prueba_biblio.h"
#include "ui/library/biblioteca_comun.h"
#include "ui/library/fins_dm.h"
#include "ui/library/fnut_dm.h"
#include "ui/library/grid.h"
#include "ui/library/modelo_tabla.h"
#include "ui/library/portapapeles.h"

#include <QAction>
#include <QFile>
#include <QTabBar>

namespace ovira::test {
namespace {

TEST(Demo, VentanasSobreLaBaseDeEjemplo)
{
    CarpetaTemporal dir;
    const QString ruta = QString::fromStdString(dir / "demo.ovd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(OVIRA_DEMO_DB), ruta));
    TPreguntasPrueba preguntas;
    TdmOVD dm;
    ASSERT_TRUE(dm.AbrirOV4(ruta));
    {
        TfInsDM w(dm);
        w.show();
        Procesar();
        ASSERT_GT(w.tab->rowCount(), 5);
        int conValores = 0;
        for (int f = 0; f < w.tab->rowCount(); ++f) {
            w.dbg->IrA(f, TfInsDM::cNombre);
            Procesar();
            EXPECT_EQ(w.InsumoActual(), w.tab->Id(f));
            if (w.que->rowCount() > 0) ++conValores;
        }
        EXPECT_EQ(conValores, w.tab->rowCount());

        // A copy of the first ingredient takes the values pasted from it.
        w.dbg->IrA(0, TfInsDM::cNombre);
        Procesar();
        const int fuente = w.InsumoActual();
        w.Accion("acDetAll")->trigger();
        w.Accion("acDetCopiar")->trigger();
        const int lineas = LineasTexto(TextoPortapapeles()).size();
        EXPECT_EQ(lineas, w.que->rowCount() + 1);
        const int nuevo = dm.NuevoInsumo(QStringLiteral("Copia de prueba"));
        w.tcIns->setCurrentIndex(1);
        w.tcIns->setCurrentIndex(0);
        Procesar();
        w.dbg->IrA(w.tab->FilaDeId(nuevo), TfInsDM::cNombre);
        Procesar();
        w.Accion("acDetPegar")->trigger();
        Procesar();
        EXPECT_TRUE(preguntas.avisos.isEmpty()) << preguntas.avisos.join("\n").toStdString();
        EXPECT_EQ(dm.Escalar("SELECT COUNT(*) FROM Vals WHERE IdI = ?", {nuevo}).toInt(), lineas - 1);
        EXPECT_EQ(dm.Escalar("SELECT SUM(Valor) FROM Vals WHERE IdI = ?", {nuevo}).toLongLong(),
                  dm.Escalar("SELECT SUM(Valor) FROM Vals, Nut WHERE IdI = ? AND IdN = Nut.Id AND IdT = 0", {fuente}).toLongLong());
        w.close();
    }
    {
        TfNutDM w(dm);
        w.show();
        Procesar();
        for (int t = 0; t < 3; ++t) {
            w.tc->setCurrentIndex(t);
            Procesar();
            EXPECT_GT(w.tab->rowCount(), 0) << t;
            for (int f = 0; f < w.tab->rowCount(); ++f) {
                w.dbgNut->IrA(f, TfNutDM::cNombre);
                Procesar();
                EXPECT_EQ(w.NutrienteActual(), w.tab->Id(f));
            }
        }
        w.close();
    }
    EXPECT_TRUE(preguntas.avisos.isEmpty());
}

// The sample library says what its nutrients measure, and its requirements
// formula never put metabolizable protein on crude protein.
TEST(Demo, LaBibliotecaDeEjemploDiceQueMideCadaNutriente)
{
    CarpetaTemporal dir;
    const QString ruta = QString::fromStdString(dir / "demo.ovd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(OVIRA_DEMO_DB), ruta));
    TPreguntasPrueba preguntas;
    TdmOVD dm;
    ASSERT_TRUE(dm.AbrirOV4(ruta));
    TfNutDM w(dm);
    w.show();
    Procesar();
    QMap<QString, QString> medidas;
    for (int f = 0; f < w.tab->rowCount(); ++f)
        medidas[w.tab->Valor(f, TfNutDM::cNombre).toString()] = w.tab->index(f, TfNutDM::cMedida).data().toString();
    const QMap<QString, QString> esperadas = {{"Proteína cruda", "PC"}, {"ENl", "ENl"}, {"EM", "EM"},
                                              {"FDN", "FDN"}, {"FDA", "FDA"}, {"Extracto etéreo", "Extracto etéreo"},
                                              {"Cenizas", "Cenizas"}, {"Ca", "Ca"}, {"P", "P"}, {"Mg", "Mg"},
                                              {"K", "K"}, {"S", "S"}, {"Na", "Na"}};
    for (auto it = esperadas.begin(); it != esperadas.end(); ++it)
        EXPECT_EQ(medidas.value(it.key()), it.value()) << it.key().toStdString();
    w.close();

    const int grupo = dm.Escalar("SELECT Id FROM Grupos WHERE Nombre = 'Vacas lecheras'").toInt();
    const QMap<QString, int> elegidos = dm.LeerReqNut(grupo);
    EXPECT_EQ(elegidos.value("ENl"), dm.GetIdNutriente("ENl"));
    EXPECT_EQ(elegidos.value("Ca"), dm.GetIdNutriente("Ca"));
    EXPECT_NE(elegidos.value("PM"), dm.GetIdNutriente("Proteína cruda"));
}

}  // namespace
}  // namespace ovira::test

