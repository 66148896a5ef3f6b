// The editor's third grid: a forage-NDF limit added through "Agregar" and its
// dialog, solved, found "en mínimo"; editing, "Usar" and removal; a ratio
// without a denominator shows "—".
#include "tests/ui/formula/base_formula.h"

#include "engine/mezcla_data.h"
#include "ui/formula/relaciones_formula.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

using namespace ovira;
using namespace ovira::test;

namespace {

using L = TLimitesFormula;
using RF = TRelacionesFormula;

class Relaciones : public BaseFormula {
protected:
    void SetUp() override
    {
        BaseFormula::SetUp();
        // A cheap high-energy grain: without a forage limit it takes the whole ration.
        maiz = Insumo("Maíz", 0.05, 88, 0);
        fdn = dm.NuevoNutriente("FDN", "%", 0);
        calcio = dm.NuevoNutriente("Ca", "%", 0);
        fosforo = dm.NuevoNutriente("P", "%", 0);
        dm.AddValor(pasto, fdn, C(60));
        dm.AddValor(maiz, fdn, C(10));
        dm.AddValor(maiz, energia, C(3));
        dm.AddValor(pasto, calcio, C(0.5));
        dm.AddValor(maiz, calcio, C(0.03));
        LimiteI(pasto, 0, 100);
        LimiteI(maiz, 0, 100);
    }
    QString Celda(int c, int fila = 0) { return w->ListaRel()->index(fila, c).data().toString(); }
    int maiz = 0, fdn = 0, calcio = 0, fosforo = 0;
};

// Chooses in the relation dialog as a user would.
std::function<bool(QDialog&)> Elegir(int tipo, const QString& n1, const QString& n2, int clase, const QString& min,
                                     QString* nombre = nullptr)
{
    return [=](QDialog& d) {
        d.findChild<QComboBox*>("cbTipo")->setCurrentIndex(tipo - 1);
        auto* c1 = d.findChild<QComboBox*>("cbN1");
        c1->setCurrentIndex(c1->findText(n1));
        auto* c2 = d.findChild<QComboBox*>("cbN2");
        if (!n2.isEmpty()) c2->setCurrentIndex(c2->findText(n2));
        d.findChild<QComboBox*>("cbClase")->setCurrentIndex(clase);
        d.findChild<QLineEdit*>("edMin")->setText(min);
        if (nombre) *nombre = d.findChild<QLineEdit*>("edNombre")->text();
        return true;
    };
}

}  // namespace

TEST_F(Relaciones, ForageNdfAddedInTheEditorIsMetAtItsMinimum)
{
    Abrir();
    // Folded away while the formula has none.
    EXPECT_TRUE(w->GridRel()->isHidden());
    QString propuesto;
    resp.manejadores = {Elegir(2, "FDN", {}, 0, "19", &propuesto)};
    w->Accion("acAgregarRel")->trigger();
    EXPECT_EQ(resp.dialogos.last(), "Agregar relación");
    EXPECT_EQ(propuesto, "FDN de forrajes");
    EXPECT_EQ(Filas("SELECT Tipo, N1, N2, Clase, \"Min\", \"Max\", Nombre FROM TRR WHERE IdF = ?", {w->R.tIdM}),
              (QList<QVariantList>{{2, fdn, QVariant(), 1, 190000, QVariant(), "FDN de forrajes"}}));
    EXPECT_TRUE(w->findChild<QToolButton*>("btRelaciones")->isChecked());
    EXPECT_FALSE(w->GridRel()->isHidden());
    EXPECT_EQ(Celda(RF::cTipo), "Nutriente del conjunto");

    w->acMCExecute();
    ASSERT_TRUE(w->Mix());
    EXPECT_TRUE(w->Mix()->SolOpt) << w->Mix()->ErrorStr;
    // 19 / 60 of the dry matter as forage, the grain the rest.
    EXPECT_EQ(Columna(0, L::cResul), (QStringList{"68.3333", "31.6667"}));
    EXPECT_EQ(Celda(RF::cResul), "19.0000");
    EXPECT_EQ(w->ListaRel()->Crudo(0, RF::cUsar).toInt(), esEnMinimo);
    EXPECT_EQ(w->ListaRel()->index(0, RF::cMin).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_EQ(Valor("SELECT Usar FROM TRR WHERE IdF = ?", {w->R.tIdM}), QVariant(static_cast<qlonglong>(esEnMinimo)));

    // "Guardar al Salir" keeps it in the formula.
    w->close();
    EXPECT_EQ(Valor("SELECT Nombre FROM RRel WHERE IdF = ?", {f}), "FDN de forrajes");
}

TEST_F(Relaciones, EditUseAndRemoveWorkOnTheCurrentRow)
{
    Abrir();
    resp.manejadores = {Elegir(3, {}, {}, 0, "40")};
    w->AgregarRel();
    EXPECT_EQ(Celda(RF::cNombre), "Forrajes");
    // Editing keeps a name the user wrote and rewrites the rest.
    resp.manejadores = {[](QDialog& d) {
        d.findChild<QLineEdit*>("edNombre")->setText("Pasto");
        d.findChild<QComboBox*>("cbClase")->setCurrentIndex(2);
        auto* l = d.findChild<QListWidget*>("lwInsumos");
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text() == "Pasto") l->item(r)->setCheckState(Qt::Checked);
        d.findChild<QLineEdit*>("edMin")->setText("50");
        return true;
    }};
    w->EditarRel();
    EXPECT_EQ(Filas("SELECT R.Nombre, R.Clase, R.\"Min\", I.IdI FROM TRR R JOIN TRRIns I ON I.IdRel = R.Id WHERE R.IdF = ?", {w->R.tIdM}),
              (QList<QVariantList>{{"Pasto", QVariant(), 500000, pasto}}));
    w->acMCExecute();
    EXPECT_EQ(Columna(0, L::cResul), (QStringList{"50.0000", "50.0000"}));
    // Out of use, it no longer holds the ration.
    w->Accion("acUsarRel")->trigger();
    EXPECT_EQ(w->ListaRel()->Crudo(0, RF::cUsar).toInt(), 0);
    w->acMCExecute();
    EXPECT_EQ(Columna(0, L::cResul), (QStringList{"100.0000", "0.0000"}));
    resp.respuestas = {true};
    w->Accion("acEliminarRel")->trigger();
    EXPECT_EQ(Entero("SELECT count(*) FROM TRR"), 0);
    EXPECT_EQ(Entero("SELECT count(*) FROM TRRIns"), 0);
}

TEST_F(Relaciones, ARatioWithoutDenominatorShowsADash)
{
    Abrir();
    // No feed carries phosphorus.
    QString propuesto;
    resp.manejadores = {Elegir(1, "Ca", "P", 0, "1.5", &propuesto)};
    w->AgregarRel();
    EXPECT_EQ(propuesto, "Ca:P");
    w->acMCExecute();
    EXPECT_EQ(Celda(RF::cResul), "—");
    EXPECT_TRUE(Valor("SELECT Resul FROM TRR").isNull());
    // A price item cannot take part: the dialog's own check refuses it.
    resp.manejadores = {[&](QDialog& d) {
        auto* c = d.findChild<QComboBox*>("cbN1");
        return c->findText("Precio") < 0;  // not even offered
    }};
    w->AgregarRel();
}
