// The sheet "Reparación" of the solution report of a formula that could not
// be met: the ranked single repairs and the combined one, as the formula
// editor lists them, each limit with its old and new value and the least
// cost at the new one.
#include "reports/comun.h"
#include "reports/reportes.h"

#include "engine/reparacion.h"
#include "engine/reparacion_texto.h"

namespace ovira {

namespace {

std::string Cifra(Currency c) { return c.ToString(); }

void Cabecera(IXLSWorksheet h, int fila, const std::string& primera)
{
    IXLSRange cab = h.Range(fila, 2, fila, 8);
    EstiloCabecera(cab, TRelleno::Indice(kIdxAzulCabecera), true);
    const char* textos[] = {QT_TRANSLATE_NOOP("Reportes", "Desde"), QT_TRANSLATE_NOOP("Reportes", "Hasta"),
                            QT_TRANSLATE_NOOP("Reportes", "Unidad"), QT_TRANSLATE_NOOP("Reportes", "Cambio relativo %"),
                            QT_TRANSLATE_NOOP("Reportes", "Costo"), QT_TRANSLATE_NOOP("Reportes", "Costo por unidad de MS")};
    cab.Cells(1, 1).SetValue(primera);
    for (int c = 0; c < 6; ++c) cab.Cells(1, c + 2).SetValue(Traducido(textos[c]));
    cab.AutoFitRows();
}

// One changed limit; the costs only on the rows that carry them.
void Fila(IXLSWorksheet h, int fila, const TCambioLimite& c, const Currency* costo, const Currency* costoMS)
{
    IXLSRange nombre = h.Cells(fila, 2);
    EstiloNombre(nombre);
    nombre.SetValue(TextoCambio(c, Cifra));
    EstiloNumero(h.Range(fila, 3, fila, 8));
    h.Cells(fila, 3).SetValue(Dinero(c.Desde));
    h.Cells(fila, 4).SetValue(Dinero(c.Hasta));
    h.Cells(fila, 5).SetValue(c.Unidad);
    h.Cells(fila, 6).SetValue(CuatroDecimales(c.Relativo * 100.0));
    if (costo) {
        h.Cells(fila, 7).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 7).SetValue(Dinero(*costo));
        h.Cells(fila, 8).SetNumberFormat(kFmtDinero);
        h.Cells(fila, 8).SetValue(Dinero(*costoMS));
    }
}

}  // namespace

void PrintReparacionXLS(TMixDM& Mix, IXLSWorkbook& libro)
{
    const TReparaciones r = CalcularReparaciones(Mix);
    if (r.Posible) return;
    IXLSWorksheet h = NuevaHoja(libro, Reportes::tr("Reparación").toStdString());
    h.Range("B1").SetColumnWidth(70);
    h.Range("C1", "H1").SetColumnWidth(13);
    CabezaHoja(h, 8, Reportes::tr("CÓMO HACERLA POSIBLE").toStdString());
    int fila = 4;
    if (r.Simples.empty()) {
        TextoCalibri(h.Cells(fila, 2), (r.Conjunta ? Reportes::tr("Ningún límite por sí solo la hace posible.")
                                                   : Reportes::tr("Ningún cambio de los límites que no son firmes la hace posible."))
                                           .toStdString());
        fila += 2;
    } else {
        Cabecera(h, fila++, Reportes::tr("Un solo límite").toStdString());
        for (const TReparacionSimple& s : r.Simples) Fila(h, fila++, s.Cambio, &s.Costo, &s.CostoMS);
        ++fila;
    }
    if (!r.Conjunta) return;
    Cabecera(h, fila++, Reportes::tr("Todos juntos, con la menor suma de cambios relativos").toStdString());
    bool primera = true;
    for (const TCambioLimite& c : r.Conjunta->Cambios) {
        Fila(h, fila++, c, primera ? &r.Conjunta->Costo : nullptr, primera ? &r.Conjunta->CostoMS : nullptr);
        primera = false;
    }
}

}  // namespace ovira
