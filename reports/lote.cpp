// The batch reports: what to weigh for a batch of a given size of the
// whole ration, its forage or its concentrate, as fed or in dry matter; and
// the nutrient content sheet of the chosen part.
#include "reports/comun.h"
#include "reports/contenido_xls.h"
#include "reports/reportes.h"

#include "core/numeric.h"
#include "engine/bd/contenidos_bd.h"

namespace ovira {

namespace {
// The solution lines to print, largest dry-matter amount first.
std::vector<const TInsumo*> LineasDelLote(const TMixDM& Mix, int Parte)
{
    std::vector<const TInsumo*> v;
    const auto orden = OrdenarSolucion(*Mix.InsCol, false);
    for (const TOrden& o : *orden) {
        const TInsumo& ins = (*Mix.InsCol)[o.Codigo];
        if (ins.Est > esCero && (Parte == 0 || Parte == ins.Tipo)) v.push_back(&ins);
    }
    return v;
}

void ComprobarParte(int Parte)
{
    if (Parte < 0 || Parte > 2)
        throw EReporte(Reportes::tr("La parte del lote debe ser 0 (ración), 1 (forraje) o 2 (concentrado).").toStdString());
}

IXLSWorksheet CabezaLote(IXLSWorkbook& libro, TMixDM& Mix, int ultima, float Monto, const char* base)
{
    IXLSWorksheet h = NuevaHoja(libro, Reportes::tr("Lote").toStdString());
    h.Range("B1").SetColumnWidth(27);
    h.Range(1, 3, 1, ultima).SetColumnWidth(11);
    const std::string monto = TextoFijo(Monto, 10, 4) + " " + UnidadPeso;
    CabezaHoja(
        h, ultima,
        Reportes::tr("PREPARAR LOTE DE %1 EN BASE %2").arg(QString::fromStdString(monto), Reportes::tr(base)).toStdString());
    BloqueInformacionPartido(h, ultima, InfoFormula(Mix));
    return h;
}

void CabecerasLote(IXLSWorksheet h, std::initializer_list<const char*> textos, bool ajustar)
{
    IXLSRange cab = h.Range(12, 2, 12, 1 + static_cast<int>(textos.size()));
    EstiloCabecera(cab, TRelleno::Indice(kIdxAzulCabecera), ajustar);
    int c = 1;
    for (const char* t : textos) cab.Cells(1, c++).SetValue(Traducido(t));
    cab.AutoFitRows();
    TitulosImpresion(h, 12, 12);
}
}  // namespace

QString PrintLoteXLS(TMixDM& Mix, const TConsultasFormula& q, int Parte, float Monto)
{
    ComprobarParte(Parte);
    const auto libro = NuevoLibro();
    IXLSWorksheet h = CabezaLote(*libro, Mix, 6, Monto, QT_TRANSLATE_NOOP("Reportes", "FRESCA"));
    CabecerasLote(h,
                  {QT_TRANSLATE_NOOP("Reportes", "Insumo"), QT_TRANSLATE_NOOP("Reportes", "Cantidad"), "%",
                   QT_TRANSLATE_NOOP("Reportes", "Precio"), QT_TRANSLATE_NOOP("Reportes", "Costo")},
                  false);

    Currency totalCantidad, totalCosto;
    int fila = 13;
    for (const TInsumo* ins : LineasDelLote(Mix, Parte)) {
        const Currency p = Parte == 0 ? ins->SolAF : ins->SolPerT;
        const Currency cantidad = Currency::FromDouble(RedondeoPar(static_cast<double>(Monto) * p.ToDouble() / 100.0, -4));
        const Currency costo = Currency::FromDouble(RedondeoPar(cantidad.ToDouble() * ins->Precio.ToDouble(), -2));
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(ins->NombreLargo());
        nombre.AutoFitColumns();
        EstiloNumero(h.Range(fila, 3, fila, 6));
        h.Cells(fila, 3).SetValue(Dinero(cantidad));
        h.Cells(fila, 4).SetValue(Dinero(p));
        h.Cells(fila, 5).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 5).SetValue(Dinero(ins->Precio));
        h.Cells(fila, 6).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 6).SetValue(Dinero(costo));
        totalCantidad += cantidad;
        totalCosto += costo;
        ++fila;
    }
    IXLSRange total = h.Range(fila, 2, fila, 6);
    EstiloTotal(total);
    total.SetHorizontalAlignment(xlHAlignCenter);
    total.Cells(1, 1).SetValue(Reportes::tr("TOTAL").toStdString());
    total.Cells(1, 2).SetValue(Dinero(totalCantidad));
    total.Cells(1, 3).SetValue(100);
    total.Cells(1, 5).SetNumberFormat(kFmtDinero);
    total.Cells(1, 5).SetValue(Dinero(totalCosto));

    PrintContenidoFracXLS(Mix, q, *libro, Parte);
    return AbrirXLS(*libro, NombreReporte(QStringLiteral("Batch-"), QDateTime::currentDateTime()));
}

QString PrintLoteMSXLS(TMixDM& Mix, const TConsultasFormula& q, int Parte, float Monto)
{
    ComprobarParte(Parte);
    // The chosen part's share of the dry matter scales each line to 100.
    double f = 1.0;
    if (Parte != 0) {
        const Currency parte = Parte == 1 ? Mix.SumFDM : Mix.SumCDM;
        if (parte <= Currency())
            throw EReporte(
                Parte == 1 ? Reportes::tr("La solución no tiene forrajes: no se puede preparar un lote de forraje.").toStdString()
                           : Reportes::tr("La solución no tiene concentrados: no se puede preparar un lote de concentrado.")
                                 .toStdString());
        f = 100.0 / parte.ToDouble();
    }
    const std::vector<const TInsumo*> lineas = LineasDelLote(Mix, Parte);
    for (const TInsumo* ins : lineas)
        if (ins->MS <= Currency())
            throw EReporte(Reportes::tr("El insumo %1 no tiene materia seca: no se puede calcular su peso en base fresca.")
                               .arg(QString::fromStdString(ins->NombreLargo()))
                               .toStdString());

    const auto libro = NuevoLibro();
    IXLSWorksheet h = CabezaLote(*libro, Mix, 7, Monto, QT_TRANSLATE_NOOP("Reportes", "SECA"));
    CabecerasLote(h,
                  {QT_TRANSLATE_NOOP("Reportes", "Insumo"), QT_TRANSLATE_NOOP("Reportes", "Peso en base seca"), "%",
                   QT_TRANSLATE_NOOP("Reportes", "Peso en base fresca"), "%", QT_TRANSLATE_NOOP("Reportes", "Costo")},
                  true);

    Currency totalSeca, totalFresca, totalCosto;
    int fila = 13;
    for (const TInsumo* ins : lineas) {
        // Computed in double precision; each figure is rounded only as it is written.
        const double pct = ins->Solucion.ToDouble() * f;
        const double kg = static_cast<double>(Monto) * pct / 100.0;
        const double fresca = kg * 100.0 / ins->MS.ToDouble();
        const Currency pctSeca = Currency::FromDouble(pct);
        const Currency kgSeca = Currency::FromDouble(kg);
        const Currency kgFresca = Currency::FromDouble(fresca);
        const Currency costo = Currency::FromDouble(fresca * ins->Precio.ToDouble());
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(ins->NombreLargo());
        nombre.AutoFitColumns();
        EstiloNumero(h.Range(fila, 3, fila, 7));
        h.Cells(fila, 3).SetValue(Dinero(kgSeca));
        h.Cells(fila, 4).SetValue(Dinero(pctSeca));
        h.Cells(fila, 5).SetValue(Dinero(kgFresca));
        h.Cells(fila, 6).SetValue(Dinero(Parte == 0 ? ins->SolAF : ins->SolPerT));
        h.Cells(fila, 7).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 7).SetValue(Dinero(costo));
        totalSeca += kgSeca;
        totalFresca += kgFresca;
        totalCosto += costo;
        ++fila;
    }
    IXLSRange total = h.Range(fila, 2, fila, 7);
    EstiloTotal(total);
    total.SetHorizontalAlignment(xlHAlignCenter);
    total.Cells(1, 1).SetValue(Reportes::tr("TOTAL").toStdString());
    total.Cells(1, 2).SetValue(Dinero(totalSeca));
    total.Cells(1, 3).SetValue(100);
    total.Cells(1, 4).SetValue(Dinero(totalFresca));
    total.Cells(1, 5).SetValue(100);
    total.Cells(1, 6).SetNumberFormat(kFmtDinero);
    total.Cells(1, 6).SetValue(Dinero(totalCosto));

    PrintContenidoFracXLS(Mix, q, *libro, Parte);
    return AbrirXLS(*libro, NombreReporte(QStringLiteral("Batch-"), QDateTime::currentDateTime()));
}

void PrintContenidoFracXLS(TMixDM& Mix, const TConsultasFormula& q, IXLSWorkbook& Workbook, int Comp)
{
    const char* titulos[] = {QT_TRANSLATE_NOOP("Reportes", "CONTENIDO NUTRICIONAL DE LA RACIÓN"),
                             QT_TRANSLATE_NOOP("Reportes", "CONTENIDO NUTRICIONAL DEL FORRAJE"),
                             QT_TRANSLATE_NOOP("Reportes", "CONTENIDO NUTRICIONAL DEL CONCENTRADO")};
    // The part's title runs over two lines, at its full 16 points.
    TContenidoXLS hoja(Workbook, Traducido(titulos[Comp >= 0 && Comp <= 2 ? Comp : 0]),
                       {QT_TRANSLATE_NOOP("Reportes", "Cantidad")}, [](IXLSWorksheet& h) {
                           h.Range("B3", "D3").SetWrapText(true);
                           h.Range("B3", "D3").Font().SetSize(16);
                           h.Range("A3").SetRowHeight(45);
                       });
    IXLSWorksheet& h = hoja.Hoja();

    TCNFromSolDM cn(q.dm(), *Mix.InsCol, Mix.D.IdG, Comp);
    cn.ProcesaContNutricional();
    // Dry matter and prices are the part's as-fed figures, not averages.
    const std::map<int, Currency> especiales = Mix.ValoresEspeciales(cn);
    for (int k = 1; k <= cn.Xs; ++k) {
        const int fila = hoja.AgregarFila(cn.NN[static_cast<std::size_t>(k)].str(), cn.NU[static_cast<std::size_t>(k)].str());
        const auto e = especiales.find(cn.CN[k]);
        if (e != especiales.end()) h.Cells(fila, 4).SetValue(Dinero(e->second));
        else h.Cells(fila, 4).SetValue(CuatroDecimales(cn.Suma[k]));
    }
}

}  // namespace ovira
