// The sensitivity report: shadow prices of the ingredient and nutrient
// limits and the price ranges of the ingredients.
#include "reports/comun.h"
#include "reports/reportes.h"

#include "core/numeric.h"

#include <cmath>

namespace ovira {

namespace {
// Above this a range or price is unbounded.
constexpr double kInfinito = 99999.9999;

// primera: the head of the names, "Insumo" or "Nutriente".
void Cabeceras(IXLSWorksheet h, int fila, const char* primera)
{
    IXLSRange cab = h.Range(fila, 2, fila, 6);
    EstiloCabecera(cab, TRelleno::Indice(kIdxAzulCabecera), true);
    const std::string ahorro =
        Reportes::tr("Ahorro /Gasto  x %1").arg(QString::fromStdString(Traducido(UnidadTM))).toStdString();
    const char* textos[] = {primera, QT_TRANSLATE_NOOP("Reportes", "Restricción mínima"),
                            QT_TRANSLATE_NOOP("Reportes", "Solución"), QT_TRANSLATE_NOOP("Reportes", "Restricción máxima"),
                            ahorro.c_str()};
    for (int c = 0; c < 5; ++c) cab.Cells(1, c + 1).SetValue(Traducido(textos[c]));
    cab.AutoFitRows();
}

// One line of the first two tables; base turns ingredient amounts into the
// formula's basis (nutrients are written as stored). The shadow price is
// the change in the cost of a tonne of the ration (of its dry matter on
// dry-matter basis) when the limit moves by one unit of the basis: the
// engine's change per unit of the ration x PesoTM, per unit of base(1) of
// the limit. Answers the next row.
template <class Linea, class Base>
int Lineas(IXLSWorksheet h, int fila, const Linea& lineas, Base base)
{
    const double porUnidad = DivSegura(1.0, base(1.0));
    for (const auto& l : lineas) {
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(l.NombreLargo());
        nombre.AutoFitColumns();
        EstiloNumero(h.Range(fila, 3, fila, 6));
        IXLSRange cMin = h.Cells(fila, 3), cSol = h.Cells(fila, 4), cMax = h.Cells(fila, 5), cPrecio = h.Cells(fila, 6);
        if (l.Error && l.Restric.Min.ToDouble() > l.SolReal) cMin.Interior().SetColor(kRgbRojo);
        cMin.SetValue(CuatroDecimales(base(l.Restric.Min.ToDouble())));
        if (l.Error) cSol.Font().SetColor(kRgbRojo);
        cSol.SetValue(CuatroDecimales(base(l.Solucion.ToDouble())));
        if (l.Restric.Max > Currency()) {
            if (l.Error && l.Restric.Max.ToDouble() < l.SolReal) cMax.Interior().SetColor(kRgbRojo);
            cMax.SetValue(CuatroDecimales(base(l.Restric.Max.ToDouble())));
        }
        cPrecio.SetNumberFormat(kFmtDinero);
        const double sombra = l.PrecSombReal * porUnidad * static_cast<double>(PesoTM);
        if (!std::isfinite(sombra) || sombra > kInfinito)
            cPrecio.SetValue(Reportes::tr("infinito").toStdString());
        else if (sombra >= 0) cPrecio.SetValue(CuatroDecimales(sombra));
        ++fila;
    }
    return fila;
}
}  // namespace

QString PrintSensXLS(TMixDM& Mix)
{
    // Price ranges and shadow prices describe an optimum; those of a program
    // that could not be met mean nothing.
    if (!Mix.SolOpt)
        throw EReporte(Reportes::tr("La fórmula no tiene una solución óptima (se muestra una solución alterna): "
                                    "el reporte de sensibilidad sólo se hace sobre una solución óptima.")
                           .toStdString());
    const auto libro = NuevoLibro();
    IXLSWorksheet h = NuevaHoja(*libro, Reportes::tr("Sensibilidades").toStdString());
    h.Range("B1").SetColumnWidth(26);
    h.Range("C1", "F1").SetColumnWidth(14);
    CabezaHoja(h, 6, Reportes::tr("SENSIBILIDAD DE INSUMOS").toStdString());
    BloqueInformacionPartido(h, 6, InfoFormula(Mix));

    Cabeceras(h, 12, QT_TRANSLATE_NOOP("Reportes", "Insumo"));
    TitulosImpresion(h, 12, 12);
    const int n = Lineas(h, 13, *Mix.InsCol, [&](double v) { return Mix.GetValueBase(v); });
    const QString tonelada = QString::fromStdString(Traducido(UnidadTM));
    TextoCalibri(h.Cells(n + 1, 2),
                 Reportes::tr("El costo de la ración por %1 es %2")
                     .arg(tonelada, QString::fromStdString(TextoNumero(Mix.CostoReal * PesoTM, 2)))
                     .toStdString());

    // What the shadow prices measure, once, under the table that heads them.
    const QString nota = Mix.EnMS ? Reportes::tr("Ahorro /Gasto: cambio del costo de una %1 de materia seca de la ración "
                                                 "cuando el límite sube una unidad.")
                                  : Reportes::tr("Ahorro /Gasto: cambio del costo de una %1 de la ración cuando el límite "
                                                 "sube una unidad.");
    IXLSRange filaNota = h.Range(n + 2, 2, n + 2, 6);
    filaNota.Merge(true);
    filaNota.SetWrapText(true);
    filaNota.SetVerticalAlignment(xlVAlignTop);
    TextoCalibri(filaNota.Cells(1, 1), nota.arg(tonelada).toStdString());
    filaNota.AutoFitRows();

    EstiloTitulo(h.Range(n + 4, 2, n + 4, 6), Reportes::tr("SENSIBILIDAD DE NUTRIENTES").toStdString());
    Cabeceras(h, n + 6, QT_TRANSLATE_NOOP("Reportes", "Nutriente"));
    const int m = Lineas(h, n + 7, *Mix.NutCol, [](double v) { return v; });

    EstiloTitulo(h.Range(m + 2, 2, m + 2, 5), Reportes::tr("SENSIBILIDAD DE PRECIOS").toStdString());
    IXLSRange cab = h.Range(m + 4, 2, m + 4, 5);
    EstiloCabecera(cab, TRelleno::Rgb(kRgbAzulEtiqueta), true);
    const char* textos[] = {QT_TRANSLATE_NOOP("Reportes", "Insumo"), QT_TRANSLATE_NOOP("Reportes", "Sensibilidad mínima"),
                            QT_TRANSLATE_NOOP("Reportes", "Precio actual"), QT_TRANSLATE_NOOP("Reportes", "Sensibilidad máxima")};
    for (int c = 0; c < 4; ++c) cab.Cells(1, c + 1).SetValue(Traducido(textos[c]));
    cab.AutoFitRows();
    int fila = m + 5;
    for (const TInsumo& i : *Mix.InsCol) {
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(i.NombreLargo());
        nombre.AutoFitColumns();
        EstiloNumero(h.Range(fila, 3, fila, 5));
        h.Cells(fila, 3).SetValue(Dinero(i.SensPrecio.Min));
        h.Cells(fila, 4).SetValue(Dinero(i.Precio));
        const double max = i.SensPrecio.Max.ToDouble();
        if (max > 0 && max < kInfinito) h.Cells(fila, 5).SetValue(Dinero(i.SensPrecio.Max));
        ++fila;
    }
    return AbrirXLS(*libro, NombreReporte(QStringLiteral("Sens-"), QDateTime::currentDateTime()));
}

}  // namespace ovira
