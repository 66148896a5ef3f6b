// The fractional solution report: a solved ration split into its forage
// and its concentrate, on percentage basis (per tonne) or on weight basis
// (kilograms of the formula's consumption).
#include "reports/comun.h"
#include "reports/reportes.h"

#include "core/numeric.h"
#include "store/valores_sql.h"

namespace ovira {

namespace {
const Currency kPorTonelada = Currency::FromInt(10);  // PesoTM / 100

Currency Producto(Currency a, Currency b) { return Currency::FromDoubleOr(a.ToDouble() * b.ToDouble(), Currency()); }

// The sheet with its widths (B 30, then anchos from column C on), banner,
// title and information block to column ultima.
IXLSWorksheet CabezaFrac(IXLSWorkbook& libro, TMixDM& Mix, int ultima, const std::string& titulo,
                         std::initializer_list<double> anchos)
{
    IXLSWorksheet h = NuevaHoja(libro, Reportes::tr("Sol_Opt").toStdString());
    h.Range("B1").SetColumnWidth(30);
    int c = 3;
    for (double a : anchos) h.Cells(1, c++).SetColumnWidth(a);
    CabezaHoja(h, ultima, titulo);
    BloqueInformacion(h, ultima, InfoFormula(Mix), TRelleno::Rgb(kRgbFondoInfo));
    return h;
}

// The units of the heads: the formula's basis and the library's currency.
struct TUnidades {
    int base = 0;
    std::string moneda;
};
TUnidades Unidades(TMixDM& Mix) { return {Mix.D.Base, InfoArchivo(Mix.dm(), Mix.D.Precio).moneda}; }

void Fila(IXLSRange celdas, std::initializer_list<const char*> textos)
{
    int c = 1;
    for (const char* t : textos) {
        if (t) celdas.Cells(1, c).SetValue(Traducido(t));
        ++c;
    }
}

// ---- percentage basis ----

// The two head rows of a block from row fila, B to G.
void CabecerasPorcentaje(IXLSWorksheet h, int fila, const char* primera, bool alCien, const TUnidades& u)
{
    EstiloCabecera(h.Range(fila, 2, fila + 1, 7), TRelleno::Indice(kIdxAzulCabecera));
    Fila(h.Range(fila, 2, fila, 7),
         {nullptr, QT_TRANSLATE_NOOP("Reportes", "Base Seca"), QT_TRANSLATE_NOOP("Reportes", "Base Fresca"), nullptr,
          QT_TRANSLATE_NOOP("Reportes", "Peso"), QT_TRANSLATE_NOOP("Reportes", "Costo")});
    h.Range(fila, 4, fila, 5).Merge(true);
    const std::string peso = std::string(UnidadPeso) + "/" + Traducido(UnidadTM);
    const std::string costo = u.moneda + "/" + Traducido(UnidadTM);
    Fila(h.Range(fila + 1, 2, fila + 1, 7),
         {primera, UnidadDeBase(u.base), "%", alCien ? QT_TRANSLATE_NOOP("Reportes", "Al 100%") : nullptr});
    h.Cells(fila + 1, 6).SetValue(peso);
    h.Cells(fila + 1, 7).SetValue(costo);
}

struct TTotalFraccion {
    double seca = 0.0;    // C: sum of the results shown
    double fresca = 0.0;  // D: sum of the as-fed percentages, to four decimals
    Currency peso;        // F
    Currency costo;       // G
};

void EscribirTotales(IXLSRange fila, const TTotalFraccion& t)
{
    fila.Cells(1, 2).SetValue(CuatroDecimales(t.seca));
    fila.Cells(1, 3).SetValue(CuatroDecimales(t.fresca));
    fila.Cells(1, 5).SetNumberFormat(kFmtPesoTM);
    fila.Cells(1, 5).SetValue(Dinero(t.peso));
    fila.Cells(1, 6).SetNumberFormat(kFmtDinero);
    fila.Cells(1, 6).SetValue(Dinero(t.costo));
}

// One fraction's block with its section bar in row barra; answers its
// totals and, in filaTotal, the row of its total.
TTotalFraccion BloquePorcentaje(IXLSWorksheet h, int barra, bool concentrado, const std::vector<QSqlRecord>& qIns,
                                const TVistaEditor& vista, const TUnidades& u, int& filaTotal)
{
    EstiloBarraSeccion(h.Range(barra, 2, barra, 7),
                       concentrado ? Reportes::tr("CONCENTRADO").toStdString() : Reportes::tr("FORRAJE").toStdString());
    CabecerasPorcentaje(h, barra + 1, QT_TRANSLATE_NOOP("Reportes", "Insumos"), true, u);
    TTotalFraccion t;
    double sumaD = 0.0;
    std::vector<std::pair<int, double>> filas;  // row, as-fed percentage
    int fila = barra + 3;
    for (const QSqlRecord& r : qIns) {
        const QVariant idT = r.value(QStringLiteral("IdT"));
        const bool forraje = !idT.isNull() && idT.toInt() == 1;
        if (forraje == concentrado || r.value(QStringLiteral("USAR")).toInt() < esLibre) continue;
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(r.value(QStringLiteral("NOMBRE")).toString().toStdString());
        nombre.AutoFitColumns();
        IXLSRange valores = h.Range(fila, 3, fila, 7);
        EstiloNumero(valores);
        valores.SetHorizontalAlignment(xlHAlignRight);
        const std::optional<double> resul = vista.Mostrar(r.value(QStringLiteral("RESUL")));
        const Currency af = LeerMoneda(r.value(QStringLiteral("AF")));
        const Currency peso = Producto(af, kPorTonelada);
        const Currency costo = Producto(peso, LeerMoneda(r.value(QStringLiteral("VALOR"))));
        if (resul) h.Cells(fila, 3).SetValue(*resul);
        if (concentrado) h.Cells(fila, 4).Font().SetBold(true);
        h.Cells(fila, 4).SetValue(Dinero(af));
        h.Cells(fila, 6).SetNumberFormat(kFmtPesoTM);
        h.Cells(fila, 6).SetValue(Dinero(peso));
        h.Cells(fila, 7).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 7).SetValue(Dinero(costo));
        t.seca += resul.value_or(0.0);
        sumaD += af.ToDouble();
        t.peso += peso;
        t.costo += costo;
        filas.emplace_back(fila, af.ToDouble());
        ++fila;
    }
    t.fresca = RedondeoSimple(sumaD, -4);
    IXLSRange total = h.Range(fila, 2, fila, 7);
    EstiloTotal(total);
    total.Cells(1, 1).SetValue(concentrado ? Reportes::tr("Total Concentrado").toStdString()
                                           : Reportes::tr("Total Forraje").toStdString());
    EscribirTotales(total, t);
    total.Cells(1, 4).SetValue(100);
    // Each line's share of its own fraction as fed.
    for (const auto& [f, d] : filas) h.Cells(f, 5).SetValue(RedondeoSimple(DivSegura(d * 100.0, sumaD), -4));
    filaTotal = fila;
    return t;
}

// ---- weight basis ----

void CabecerasPeso(IXLSWorksheet h, int fila, const char* base, const char* primera, const TUnidades& u)
{
    EstiloCabecera(h.Range(fila, 2, fila + 1, 5), TRelleno::Indice(kIdxAzulCabecera));
    Fila(h.Range(fila, 2, fila, 5), {nullptr, base, nullptr, QT_TRANSLATE_NOOP("Reportes", "Costo")});
    h.Range(fila, 3, fila, 4).Merge(true);
    Fila(h.Range(fila + 1, 2, fila + 1, 5), {primera, UnidadDeBase(u.base), "%", nullptr});
    h.Cells(fila + 1, 5).SetValue(u.moneda);  // the library's own, never translated
}

// A row of kilograms, percentage and cost; the name in column B.
void FilaPeso(IXLSWorksheet h, int fila, const std::string& nombre, double kg, double pct, Currency costo, bool negrita = false)
{
    IXLSRange b = h.Cells(fila, 2);
    EstiloNombre(b);
    b.SetValue(nombre);
    b.AutoFitColumns();
    IXLSRange valores = h.Range(fila, 3, fila, 5);
    EstiloNumero(valores);
    valores.SetHorizontalAlignment(xlHAlignRight);
    h.Cells(fila, 3).SetValue(CuatroDecimales(kg));
    if (negrita) h.Cells(fila, 4).Font().SetBold(true);
    h.Cells(fila, 4).SetValue(CuatroDecimales(pct));
    h.Cells(fila, 5).SetNumberFormat(kFmtDinero);
    h.Cells(fila, 5).SetValue(Dinero(costo));
}

void TotalPeso(IXLSWorksheet h, int fila, const char* nombre, double kg, Currency costo)
{
    IXLSRange total = h.Range(fila, 2, fila, 5);
    EstiloTotal(total);
    total.Cells(1, 1).SetValue(Traducido(nombre));
    total.Cells(1, 2).SetValue(CuatroDecimales(kg));
    total.Cells(1, 3).SetValue(100);
    total.Cells(1, 4).SetNumberFormat(kFmtDinero);
    total.Cells(1, 4).SetValue(Dinero(costo));
}
}  // namespace

QString PrintSolFracXLS(TMixDM& Mix, const TConsultasFormula& q)
{
    const auto libro = NuevoLibro();
    IXLSWorksheet h = CabezaFrac(*libro, Mix, 7,
                                 Reportes::tr("SOLUCIÓN %1 FRACCIONADA AL MÍNIMO COSTO")
                                     .arg(Reportes::tr(TipoSolucion[Mix.SolOpt ? 1 : 0]))
                                     .toStdString(),
                                 {12, 12, 12, 14, 12});

    const std::vector<QSqlRecord> qIns = q.qRI();
    const TVistaEditor vista(q.que());
    int totalF = 0, totalC = 0;
    const TUnidades u = Unidades(Mix);
    const TTotalFraccion forraje = BloquePorcentaje(h, 11, false, qIns, vista, u, totalF);
    const TTotalFraccion concentrado = BloquePorcentaje(h, totalF + 2, true, qIns, vista, u, totalC);

    const int resumen = totalC + 3;
    CabecerasPorcentaje(h, resumen, QT_TRANSLATE_NOOP("Reportes", "Componente"), false, u);
    const std::pair<const char*, const TTotalFraccion*> partes[] = {{QT_TRANSLATE_NOOP("Reportes", "Forraje"), &forraje},
                                                                    {QT_TRANSLATE_NOOP("Reportes", "Concentrado"), &concentrado}};
    int fila = resumen + 2;
    for (const auto& [nombre, t] : partes) {
        IXLSRange b = h.Cells(fila, 2);
        EstiloNombre(b);
        b.SetValue(Traducido(nombre));
        b.AutoFitColumns();
        IXLSRange valores = h.Range(fila, 2, fila, 7);
        EstiloNumero(h.Range(fila, 3, fila, 7));
        EscribirTotales(valores, *t);
        ++fila;
    }
    IXLSRange total = h.Range(fila, 2, fila, 7);
    EstiloTotal(total);
    total.Cells(1, 1).SetValue(Reportes::tr("TOTAL").toStdString());
    total.Cells(1, 2).SetValue(CuatroDecimales(Mix.D.Peso));
    total.Cells(1, 3).SetValue(100);
    total.Cells(1, 5).SetNumberFormat(kFmtPesoTM);
    total.Cells(1, 5).SetValue(Dinero(forraje.peso + concentrado.peso));
    total.Cells(1, 6).SetNumberFormat(kFmtDinero);
    total.Cells(1, 6).SetValue(Dinero(forraje.costo + concentrado.costo));

    return AbrirXLS(*libro, NombreReporte(QStringLiteral("SolFrac-"), FechaFormula(Mix)));
}

QString PrintSolFracPesoXLS(TMixDM& Mix, const TConsultasFormula& q)
{
    const auto libro = NuevoLibro();
    IXLSWorksheet h = CabezaFrac(*libro, Mix, 5, Reportes::tr("SOLUCIÓN FRACCIONADA EN PESO").toStdString(), {12, 12, 12});

    const double pesoAF = Mix.D.PesoAF;
    std::vector<const TInsumo*> forrajes, concentrados;
    const auto orden = OrdenarSolucion(*Mix.InsCol, false);
    for (const TOrden& o : *orden) {
        const TInsumo& ins = (*Mix.InsCol)[o.Codigo];
        if (ins.Est <= esCero) continue;
        (ins.Tipo == 1 ? forrajes : concentrados).push_back(&ins);
    }
    const auto kilos = [&](const TInsumo& ins) { return RedondeoSimple(ins.SolAF.ToDouble() * pesoAF / 100.0, -4); };
    const auto costoDe = [&](const TInsumo& ins) { return Currency::FromDoubleOr(kilos(ins) * ins.Precio.ToDouble(), Currency()); };
    Currency costoForraje, costoConcentrado;
    for (const TInsumo* ins : concentrados) costoConcentrado += costoDe(*ins);

    EstiloBarraSeccion(h.Range("B11", "E11"), Reportes::tr("COMPOSICIÓN DE LA RACIÓN").toStdString());
    const TUnidades u = Unidades(Mix);
    CabecerasPeso(h, 12, QT_TRANSLATE_NOOP("Reportes", "Base Fresca"), QT_TRANSLATE_NOOP("Reportes", "Componentes"), u);
    int fila = 14;
    for (const TInsumo* ins : forrajes) {
        const Currency costo = costoDe(*ins);
        FilaPeso(h, fila++, ins->NombreLargo(), kilos(*ins), ins->SolAF.ToDouble(), costo);
        costoForraje += costo;
    }
    const double kgConcentrado = Mix.SumCAF.ToDouble() * pesoAF / 100.0;
    FilaPeso(h, fila++, Reportes::tr("Concentrado").toStdString(), kgConcentrado, Mix.SumCAF.ToDouble(), costoConcentrado);
    const Currency costoRacion = costoForraje + costoConcentrado;
    TotalPeso(h, fila, QT_TRANSLATE_NOOP("Reportes", "Total ración"), pesoAF, costoRacion);

    fila += 2;
    EstiloBarraSeccion(h.Range(fila, 2, fila, 5), Reportes::tr("COMPOSICIÓN DEL CONCENTRADO").toStdString());
    CabecerasPeso(h, fila + 1, QT_TRANSLATE_NOOP("Reportes", "Base Fresca"), QT_TRANSLATE_NOOP("Reportes", "Insumos"), u);
    fila += 3;
    for (const TInsumo* ins : concentrados)
        FilaPeso(h, fila++, ins->NombreLargo(), kilos(*ins), ins->SolPerT.ToDouble(), costoDe(*ins), true);
    TotalPeso(h, fila, QT_TRANSLATE_NOOP("Reportes", "Total Concentrado"), kgConcentrado, costoConcentrado);

    fila += 2;
    EstiloBarraSeccion(h.Range(fila, 2, fila, 5), Reportes::tr("CONSUMO DE MATERIA SECA").toStdString());
    CabecerasPeso(h, fila + 1, QT_TRANSLATE_NOOP("Reportes", "Base Seca"), QT_TRANSLATE_NOOP("Reportes", "Componente"), u);
    fila += 3;
    const double peso = Mix.D.Peso;
    FilaPeso(h, fila++, Reportes::tr("Forraje").toStdString(), Mix.SumFDM.ToDouble() * peso / 100.0, Mix.SumFDM.ToDouble(),
             costoForraje);
    FilaPeso(h, fila++, Reportes::tr("Concentrado").toStdString(), Mix.SumCDM.ToDouble() * peso / 100.0, Mix.SumCDM.ToDouble(),
             costoConcentrado);
    TotalPeso(h, fila, QT_TRANSLATE_NOOP("Reportes", "Consumo Total"), peso, costoRacion);

    TextoCalibri(h.Cells(fila + 2, 2), FraseCosto(Mix, u.moneda));

    PrintContenidoFracXLS(Mix, q, *libro, 2);
    return AbrirXLS(*libro, NombreReporte(QStringLiteral("SolFrac-"), FechaFormula(Mix)));
}

QString PrintSolFrac(TMixDM& Mix, const TConsultasFormula& q)
{
    return Mix.D.Base == 1 ? PrintSolFracPesoXLS(Mix, q) : PrintSolFracXLS(Mix, q);
}

}  // namespace ovira
