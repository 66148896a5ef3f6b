#pragma once
// The "Contenido" sheet that the solution, batch and mix reports print: the
// title over columns B to the last, the heads on row 5 (repeated on every
// printed page), then one row per nutrient from row 6: the name, the unit
// and the report's numbers from column D on.

#include "xls/workbook.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace ovira {

class TContenidoXLS {
public:
    // columnas: the heads after "Nutriente" and "Unidad"; ajustarTitulo: the
    // report's own touches on the title rows, made before the heads.
    TContenidoXLS(IXLSWorkbook& Workbook, const std::string& titulo, std::initializer_list<const char*> columnas,
                  const std::function<void(IXLSWorksheet&)>& ajustarTitulo = {});

    // Writes the next nutrient's name and unit; answers its row.
    int AgregarFila(const std::string& nombre, const std::string& unidad);
    IXLSWorksheet& Hoja() { return hoja_; }

private:
    IXLSWorksheet hoja_;
    int ultima_;     // last column
    int fila_ = 5;   // last row written
};

}  // namespace ovira
