// The solution report: the ingredients of the ration with their limits,
// amounts per tonne and costs, and the nutrient content of the ration.
#include "reports/comun.h"
#include "reports/contenido_xls.h"
#include "reports/reportes.h"

#include "engine/bd/contenidos_bd.h"
#include "store/valores_sql.h"

namespace ovira {

namespace {
// Multiplying an as-fed percentage by this factor gives the ingredient's weight in a tonne of
// ration. For example, 25 % gives 25 × 10 = 250, which matches PesoTM / 100 when PesoTM is 1000.
const Currency kPorTonelada = Currency::FromInt(10);  // PesoTM / 100

// Multiplies through double and converts back to Currency. If the product cannot be held as a
// Currency, the result falls back to the default-constructed Currency(), so the cell and the
// running total still get a value.
Currency Producto(Currency a, Currency b) { return Currency::FromDoubleOr(a.ToDouble() * b.ToDouble(), Currency()); }
}  // namespace

// Builds the solution sheet: a two-row header, one line per ingredient in use read from q.qRI(),
// and a TOTAL row. It then adds the nutrient content sheet, and a repair sheet when the solution
// is not optimal, and opens the workbook under a name built from the formula's date.
QString PrintSolXLS(TMixDM& Mix, const TConsultasFormula& q)
{
    const auto libro = NuevoLibro();
    IXLSWorksheet h = NuevaHoja(*libro, Reportes::tr("Sol_Opt").toStdString());
    h.Range("B1").SetColumnWidth(26);
    h.Range("C1", "F1").SetColumnWidth(11);
    h.Range("G1").SetColumnWidth(14);
    h.Range("H1").SetColumnWidth(11);
    // TipoSolucion[1] heads an optimal solution and TipoSolucion[0] an alternate one.
    CabezaHoja(h, 8,
               Reportes::tr("SOLUCIÓN %1 AL MÍNIMO COSTO").arg(Reportes::tr(TipoSolucion[Mix.SolOpt ? 1 : 0])).toStdString());
    const TInfoDocumento info = InfoFormula(Mix);
    BloqueInformacion(h, 8, info, TRelleno::Rgb(kRgbFondoInfo));

    // Header rows 11 and 12 share one style. Row 11 holds the column titles from C to H, and row
    // 12 holds "Insumos" in B and the units of each column.
    IXLSRange cab = h.Range("B11", "H12");
    EstiloCabecera(cab, TRelleno::Indice(kIdxAzulCabecera), true);
    h.Range("A11").SetRowHeight(30);
    const char* arriba[] = {QT_TRANSLATE_NOOP("Reportes", "Restricción mínima"),
                            QT_TRANSLATE_NOOP("Reportes", "Solución Base Seca"),
                            QT_TRANSLATE_NOOP("Reportes", "Restricción máxima"),
                            QT_TRANSLATE_NOOP("Reportes", "Solución Base Fresca"),
                            QT_TRANSLATE_NOOP("Reportes", "Peso"),
                            QT_TRANSLATE_NOOP("Reportes", "Costo")};
    // Cells(1, c + 2) starts at the range's second column (C), so B11 stays empty above "Insumos".
    for (int c = 0; c < 6; ++c) cab.Cells(1, c + 2).SetValue(Traducido(arriba[c]));
    // The minimum, dry-basis solution and maximum columns share the unit of the formula's basis.
    const std::string unidad = UnidadDeBase(Mix.D.Base);
    cab.Cells(2, 1).SetValue(Reportes::tr("Insumos").toStdString());
    cab.Cells(2, 2).SetValue(unidad);
    cab.Cells(2, 3).SetValue(unidad);
    cab.Cells(2, 4).SetValue(unidad);
    cab.Cells(2, 5).SetValue("%");
    cab.Cells(2, 6).SetValue(std::string(UnidadPeso) + "/" + Traducido(UnidadTM));
    cab.Cells(2, 7).SetValue(info.archivo.moneda + "/" + Traducido(UnidadTM));
    cab.AutoFitRows();
    TitulosImpresion(h, 11, 12);

    const TVistaEditor vista(q.que());
    Currency costoTotal;
    int fila = 13;
    // Rows whose USAR state is at or below esCero are skipped. Only the remaining ingredients get
    // a line and add to costoTotal.
    for (const QSqlRecord& r : q.qRI()) {
        const int estado = r.value(QStringLiteral("USAR")).toInt();
        if (estado <= esCero) continue;
        IXLSRange nombre = h.Cells(fila, 2);
        EstiloNombre(nombre);
        nombre.SetValue(r.value(QStringLiteral("NOMBRE")).toString().toStdString());
        nombre.AutoFitColumns();
        IXLSRange valores = h.Range(fila, 3, fila, 8);
        EstiloNumero(valores);
        valores.SetHorizontalAlignment(xlHAlignRight);
        IXLSRange cMin = h.Cells(fila, 3), cSol = h.Cells(fila, 4), cMax = h.Cells(fila, 5);
        // MarcarEstado colours the limit cells by the ingredient's state. An error state also
        // turns the solution text red.
        MarcarEstado(cMin, cMax, estado);
        if (EsEstadoError(estado)) cSol.Font().SetColor(kRgbRojo);
        // Limits and result as the editor shows them, as numbers (kg in
        // weight mode); an empty limit stays an empty cell.
        const auto escribir = [&](IXLSRange celda, const char* campo) {
            if (const auto v = vista.Mostrar(r.value(QLatin1String(campo)))) celda.SetValue(*v);
        };
        escribir(cMin, "MIN");
        cSol.Font().SetBold(true);
        escribir(cSol, "RESUL");
        escribir(cMax, "MAX");

        // Weight is the as-fed percentage times 10, and cost is that weight times the unit price
        // VALOR. For example, AF 25 and VALOR 0.3 give 250 and 75.
        const Currency af = LeerMoneda(r.value(QStringLiteral("AF")));
        const Currency peso = Producto(af, kPorTonelada);
        const Currency costo = Producto(peso, LeerMoneda(r.value(QStringLiteral("VALOR"))));
        h.Cells(fila, 6).SetValue(Dinero(af));
        h.Cells(fila, 7).SetNumberFormat(kFmtPesoTM);
        h.Cells(fila, 7).SetValue(Dinero(peso));
        h.Cells(fila, 8).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 8).SetValue(Dinero(costo));
        // The TOTAL cost is the sum of the rounded costs written on the lines, not Mix.CostoReal.
        costoTotal += costo;
        ++fila;
    }

    IXLSRange total = h.Range(fila, 2, fila, 8);
    EstiloTotal(total);
    total.SetHorizontalAlignment(xlHAlignRight);
    total.Cells(1, 1).SetValue(Reportes::tr("TOTAL").toStdString());
    // The weight, percentage and tonne cells are fixed values (Mix.D.Peso, 100 and PesoTM), not
    // sums of the lines above.
    total.Cells(1, 3).SetValue(CuatroDecimales(Mix.D.Peso));
    total.Cells(1, 5).SetValue(100);
    total.Cells(1, 6).SetNumberFormat(kFmtPesoTM);
    total.Cells(1, 6).SetValue(static_cast<double>(PesoTM));
    total.Cells(1, 7).SetNumberFormat(kFmtDinero);
    total.Cells(1, 7).SetValue(Dinero(costoTotal));

    TextoCalibri(h.Cells(fila + 2, 2), FraseCosto(Mix, info.archivo.moneda));

    PrintContenidoXLS(Mix, q, *libro, 0);
    // The repair sheet exists only for a non-optimal solution, after the content sheet.
    if (!Mix.SolOpt) PrintReparacionXLS(Mix, *libro);
    return AbrirXLS(*libro, NombreReporte(QStringLiteral("Sol-"), FechaFormula(Mix)));
}

// Adds a sheet with the ration's nutrient content as computed by TCNFromSolDM. Nutrients limited
// in Mix.NutCol get their minimum, solution and maximum with state colours. Any other nutrient
// gets only an amount, taken from the ration's special values when one exists, or otherwise from
// cn.Suma.
void PrintContenidoXLS(TMixDM& Mix, const TConsultasFormula& q, IXLSWorkbook& Workbook, int Comp)
{
    TContenidoXLS hoja(Workbook, Reportes::tr("CONTENIDO NUTRICIONAL DE LA RACIÓN").toStdString(),
                       {QT_TRANSLATE_NOOP("Reportes", "Rest. Mín."), QT_TRANSLATE_NOOP("Reportes", "Cantidad"),
                        QT_TRANSLATE_NOOP("Reportes", "Rest. Máx")});
    IXLSWorksheet& h = hoja.Hoja();

    TCNFromSolDM cn(q.dm(), *Mix.InsCol, Mix.D.IdG, Comp);
    cn.ProcesaContNutricional();
    // Dry matter and prices are the ration's as-fed figures, not averages.
    const std::map<int, Currency> especiales = Mix.ValoresEspeciales(cn);
    // The content arrays are read from index 1 through cn.Xs inclusive.
    for (int k = 1; k <= cn.Xs; ++k) {
        const int fila = hoja.AgregarFila(cn.NN[static_cast<std::size_t>(k)].str(), cn.NU[static_cast<std::size_t>(k)].str());
        // A negative line means the nutrient has no limit in the formula, so only its amount is
        // written.
        const int linea = Mix.NutCol->CheckItem(cn.CN[k]);
        if (linea < 0) {
            const auto e = especiales.find(cn.CN[k]);
            if (e != especiales.end()) h.Cells(fila, 5).SetValue(Dinero(e->second));
            else h.Cells(fila, 5).SetValue(CuatroDecimales(cn.Suma[k]));
            continue;
        }
        const TNutriente& n = (*Mix.NutCol)[linea];
        MarcarEstado(h.Cells(fila, 4), h.Cells(fila, 6), n.Est);
        h.Cells(fila, 4).SetValue(Dinero(n.Restric.Min));
        if (n.Error) h.Cells(fila, 5).Font().SetColor(kRgbRojo);
        h.Cells(fila, 5).SetValue(Dinero(n.Solucion));
        // The maximum is written only when one is in use, so a nutrient with only a minimum leaves
        // that cell empty.
        if (n.Usado.Max) h.Cells(fila, 6).SetValue(Dinero(n.Restric.Max));
    }
}

}  // namespace ovira
