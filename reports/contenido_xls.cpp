#include "reports/contenido_xls.h"

#include "reports/marco.h"

namespace ovira {

TContenidoXLS::TContenidoXLS(IXLSWorkbook& Workbook, const std::string& titulo, std::initializer_list<const char*> columnas,
                             const std::function<void(IXLSWorksheet&)>& ajustarTitulo)
    : hoja_(NuevaHoja(Workbook, Reportes::tr("Contenido").toStdString())), ultima_(3 + static_cast<int>(columnas.size()))
{
    hoja_.Range("B1").SetColumnWidth(23);
    hoja_.Range(1, 3, 1, ultima_).SetColumnWidth(14);
    CabezaHoja(hoja_, ultima_, titulo);
    if (ajustarTitulo) ajustarTitulo(hoja_);
    IXLSRange cab = hoja_.Range(5, 2, 5, ultima_);
    EstiloCabecera(cab, TRelleno::Indice(kIdxAzulCabecera));
    cab.Cells(1, 1).SetValue(Reportes::tr("Nutriente").toStdString());
    cab.Cells(1, 2).SetValue(Reportes::tr("Unidad").toStdString());
    int c = 3;
    for (const char* texto : columnas) cab.Cells(1, c++).SetValue(Traducido(texto));
    TitulosImpresion(hoja_, 5, 5);
}

int TContenidoXLS::AgregarFila(const std::string& nombre, const std::string& unidad)
{
    const int fila = ++fila_;
    IXLSRange celda = hoja_.Cells(fila, 2);
    EstiloNombre(celda);
    celda.SetValue(nombre);
    celda.AutoFitColumns();
    EstiloNumero(hoja_.Range(fila, 3, fila, ultima_));
    hoja_.Cells(fila, 3).SetValue(unidad);
    return fila;
}

}  // namespace ovira
