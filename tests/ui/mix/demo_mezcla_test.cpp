// Every mix of the sample database that the build makes opens, is edited
// and reported from its window.
#include "tests/ui/mix/base_mezcla.h"

#include "reports/marco.h"
#include "tests/xls/lector.h"

#include <QFile>
#include <cmath>

namespace ovira::test {
namespace {

TEST(DemoMezclas, EachSampleMixIsEditedAndReported)
{
    CarpetaTemporal dir, salida;
    const QString ruta = QString::fromStdString(dir / "demo.ovd");
    ASSERT_TRUE(QFile::copy(QStringLiteral(OVIRA_DEMO_DB), ruta));
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    TPreguntasPrueba resp;
    TReceptor receptor;
    TdmOVD dm;
    ASSERT_TRUE(dm.AbrirOV4(ruta));
    SetCarpetaReportes(QString::fromStdString(salida.ruta().string()));
    std::vector<std::array<int, 3>> mezclas;  // mix, group, price item
    QSqlQuery q = dm.Sql("SELECT M.Id, M.IdG, G.Precio FROM Mezclas M JOIN Grupos G ON G.Id = M.IdG ORDER BY M.Id");
    while (q.next()) mezclas.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    q.finish();
    ASSERT_GE(mezclas.size(), 3u);
    for (const auto& [m, g, px] : mezclas) {
        TfMM w(dm);
        w.R.IdM = m;
        w.R.IdG = g;
        w.R.Precio = px;
        w.show();
        w.ShowMezcla(m);
        ASSERT_GT(w.qMMI->rowCount(), 1) << m;
        ASSERT_GT(w.det->rowCount(), 1) << m;
        const Currency total = w.que().Valor.value_or(Currency());
        double percMS = 0;
        for (int f = 0; f < w.qMMI->rowCount(); ++f) percMS += w.qMMI->Numero(f, TConsultaMezcla::cPercMS).value_or(Currency()).ToDouble();
        EXPECT_NEAR(percMS, 100, 0.01) << m;

        // The first line off and on again gives the same totals back.
        w.dbg->IrA(0, TConsultaMezcla::cNombre);
        w.ClicLinea(0);
        EXPECT_LT(w.que().Valor.value_or(Currency()).Raw(), total.Raw()) << m;
        w.ClicLinea(0);
        EXPECT_EQ(w.que().Valor, total) << m;

        w.Accion("acShowRep")->trigger();
        ASSERT_FALSE(w.UltimoReporte.isEmpty()) << m;
        const LibroLeido l = LeerConXlrd(w.UltimoReporte.toStdString());
        EXPECT_EQ(l.hojas, (std::vector<std::string>{"Lote", "Contenido"}));
        const std::string totalFila = std::to_string(13 + w.qMMI->rowCount());
        EXPECT_EQ(l.Celda(1, "B" + totalFila).valor, "TOTAL") << m;
        EXPECT_NEAR(std::stod(l.Celda(1, "C" + totalFila).valor), total.ToDouble(), 1e-9) << m;
        EXPECT_EQ(l.celdas.count("2!B" + std::to_string(6 + w.det->rowCount() - 1)), 1u) << m;
        w.close();
    }
    EXPECT_TRUE(resp.avisos.isEmpty()) << resp.avisos.join("; ").toStdString();
    EXPECT_EQ(dm.Escalar("SELECT count(*) FROM DET").toInt(), 0);
    SetCarpetaReportes({});
}

}  // namespace
}  // namespace ovira::test
