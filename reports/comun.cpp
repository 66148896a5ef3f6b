#include "reports/comun.h"

#include "core/numeric.h"
#include "store/valores_sql.h"

#include <QLocale>

namespace ovira {

TInfoDocumento InfoFormula(TMixDM& Mix)
{
    return {Reportes::tr("Fórmula").toStdString(), Mix.GetFNombre(), TextoFechaGuardada(Mix.GetFFechaStr()), Mix.D.StrGrupo.str(),
            InfoArchivo(Mix.dm())};
}

std::string FraseCosto(const TMixObject& Mix)
{
    const std::string costo = TextoDinero(Mix.Sol.ToDouble()) + " / " + UnidadPeso;
    const QString texto = Mix.SolOpt ? Reportes::tr("La solución óptima al mínimo costo es de %1")
                                     : Reportes::tr("El costo de la solución alterna es de %1");
    return texto.arg(QString::fromStdString(costo)).toStdString();
}

QDateTime FechaFormula(TMixObject& Mix) { return LeerFechaGuardada(Mix.GetFFechaStr()); }

TVistaEditor::TVistaEditor(const QSqlRecord& que)
{
    consumo_ = que.value(QStringLiteral("UseCons")).toInt() == 1;
    if (consumo_) factor_ = LeerMoneda(que.value(QStringLiteral("Consumo"))).ToDouble() / 100.0;
}

TVistaEditor::Texto TVistaEditor::Mostrar(const QVariant& campo) const
{
    if (!campo.isValid() || campo.isNull()) return {};
    double v = LeerMoneda(campo).ToDouble();
    if (consumo_) v *= factor_;
    v = RedondeoSimple(v, -4);
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return {l.toString(v, 'f', 4).toStdString(), v};
}

void MarcarEstado(IXLSRange celdaMin, IXLSRange celdaMax, int estado)
{
    switch (estado) {
    case esBajoMinimo: celdaMin.Interior().SetColor(kRgbRojo); break;
    case esSobreMaximo: celdaMax.Interior().SetColor(kRgbRojo); break;
    case esIgualRota:
        celdaMin.Interior().SetColor(kRgbRojo);
        celdaMax.Interior().SetColor(kRgbRojo);
        break;
    case esEnMinimo: celdaMin.Interior().SetColor(kRgbAmarillo); break;
    case esEnMaximo: celdaMax.Interior().SetColor(kRgbAmarillo); break;
    case esIgualCumplida:
        celdaMin.Interior().SetColor(kRgbAmarillo);
        celdaMax.Interior().SetColor(kRgbAmarillo);
        break;
    default: break;
    }
}

}  // namespace ovira
