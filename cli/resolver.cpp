#include "cli/resolver.h"

#include "store/error_bd.h"
#include "store/valores_formula.h"
#include "store/valores_sql.h"

#include <QSqlQuery>

namespace ovira {

int BuscarFormula(TdmOVD& dm, const QString& texto, QString& problema)
{
    bool esNumero = false;
    const int id = texto.toInt(&esNumero);
    if (esNumero && dm.Escalar("SELECT count(*) FROM Formulas WHERE Id = ?", {id}).toInt() == 1) return id;
    QSqlQuery q = dm.Sql("SELECT Id FROM Formulas WHERE Nombre = ?", {texto});
    QList<int> ids;
    while (q.next()) ids << q.value(0).toInt();
    if (ids.size() == 1) return ids[0];
    problema = ids.isEmpty() ? QStringLiteral("No existe la fórmula «%1».").arg(texto)
                             : QStringLiteral("Hay %1 fórmulas llamadas «%2»: use su número.").arg(ids.size()).arg(texto);
    return 0;
}

TFormulaResuelta AbrirCopiaFormula(TdmOVD& dm, int formula, const TOpcionesSolve& opciones)
{
    TFormulaResuelta r;
    QSqlQuery f = dm.Sql("SELECT F.Nombre, F.IdG, G.Nombre, G.Precio FROM Formulas F LEFT JOIN Grupos G ON G.Id = F.IdG WHERE F.Id = ?",
                         {formula});
    if (!f.next()) throw EErrorBD(QStringLiteral("No existe la fórmula %1.").arg(formula));
    r.id = formula;
    r.nombre = f.value(0).toString();
    r.grupo = f.value(1).toInt();
    r.nombreGrupo = f.value(2).toString();
    r.R.IdG = r.grupo;
    r.R.IdM = formula;
    r.R.Precio = f.value(3).isNull() ? 1 : f.value(3).toInt();
    r.R.StrGrupo = r.nombreGrupo.toStdString();
    f.finish();

    r.R.tIdM = dm.GeneraFormulaTemporal(formula);
    dm.LimpiarState(r.R.tIdM);
    if (opciones.peso) {
        dm.Sql("UPDATE TF SET UseCons = 1, Consumo = ? WHERE Id = ?", {Moneda(Currency::FromDouble(*opciones.peso)), r.R.tIdM});
    }
    ComprobarValoresFormula(dm, r.R.tIdM, r.R.Precio, dm.MS);
    r.consultas = std::make_unique<TConsultasFormula>(dm, r.R.tIdM, r.R.Precio);
    // The editor's start of a solve: weight mode from the copy's own settings.
    const QSqlRecord que = r.consultas->que();
    r.valorPrev = LeerMoneda(que.value(QStringLiteral("Valor")));
    if (que.value(QStringLiteral("UseCons")).toInt() == 1) {
        r.R.Base = 1;
        r.R.Peso = static_cast<float>(LeerMoneda(que.value(QStringLiteral("Consumo"))).ToDouble());
    } else {
        r.R.Base = 0;
        r.R.Peso = 100.0f;
    }
    return r;
}

TFormulaResuelta ResolverFormula(TdmOVD& dm, int formula, const TOpcionesSolve& opciones)
{
    TFormulaResuelta r = AbrirCopiaFormula(dm, formula, opciones);
    r.mix = std::make_unique<TMixDM>(r.R, *r.consultas);
    r.mix->MezclarMinimoCosto();
    if (opciones.guardar) dm.GuardarFormulaTemporal(r.R.tIdM, formula);
    return r;
}

}  // namespace ovira
