// The command module opens the ingredient and nutrient windows once each,
// maximised in the MDI area, and forgets them when they close.
#include "app/tdm_dm.h"
#include "tests/ui/library/prueba_biblio.h"
#include "ui/library/fins_dm.h"
#include "ui/library/fnut_dm.h"
#include "ui/library/modelo_tabla.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ovira::test {
namespace {

using Registro = BaseBiblio;

TEST_F(Registro, ShowFormAbreCadaVentanaUnaVez)
{
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.show();
    TdmDM comandos(dm);
    comandos.RegistrarVentana(TdmDM::vInsumos, [](TdmOVD& d) { return new TfInsDM(d); });
    comandos.RegistrarVentana(TdmDM::vNutrientes, [](TdmOVD& d) { return new TfNutDM(d); });
    comandos.SetPrincipal(&principal, area);

    auto* ins = qobject_cast<TfInsDM*>(comandos.ShowForm(TdmDM::vInsumos, 0));
    ASSERT_NE(ins, nullptr);
    Procesar();
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(ins->parentWidget())->isMaximized());
    EXPECT_EQ(ins->tab->rowCount(), 3);
    EXPECT_EQ(comandos.ShowForm(TdmDM::vInsumos, 0), ins);

    auto* nut = qobject_cast<TfNutDM*>(comandos.ShowForm(TdmDM::vNutrientes, 0));
    ASSERT_NE(nut, nullptr);
    Procesar();
    EXPECT_EQ(nut->tab->rowCount(), 2);

    qobject_cast<QMdiSubWindow*>(ins->parentWidget())->close();
    Procesar();
    EXPECT_TRUE(comandos.Ventanas[TdmDM::vInsumos].isNull());
    EXPECT_FALSE(comandos.Ventanas[TdmDM::vNutrientes].isNull());
    comandos.CerrarVentanas();
    Procesar();
}

}  // namespace
}  // namespace ovira::test
