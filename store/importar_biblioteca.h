#pragma once
// Imports a feed library from delimited text: a header "Nombre", "Tipo",
// then one column per item written "Nombre [unidad]"; one row per
// ingredient with values on dry-matter basis; a row whose Tipo is "Medida"
// says what each column's item measures instead. All or nothing.

#include "store/dmovd.h"

#include <stdexcept>
#include <string_view>

namespace ovira {

// A bad line or cell; the message names the line and the column.
class EImportacion : public std::runtime_error {
public:
    EImportacion(int linea, int columna, const QString& texto);
    int Linea() const { return linea_; }
    int Columna() const { return columna_; }

private:
    int linea_, columna_;
};

struct TResumenImportacion {
    int insumos = 0;        // rows read
    int insumosNuevos = 0;
    int itemsNuevos = 0;    // nutrients or special items created
    int valores = 0;        // values written
};

// Missing ingredients and items are created (listed in every group as the
// store does), existing values replaced, empty cells left alone.
TResumenImportacion ImportarBiblioteca(TdmOVD& dm, std::string_view texto);

}  // namespace ovira
