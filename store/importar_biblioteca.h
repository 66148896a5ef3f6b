#pragma once
// Imports a feed library from delimited text: a header "Nombre", "Tipo",
// then one column per item written "Nombre [unidad]"; one row per
// ingredient with values on dry-matter basis. All or nothing.

#include "core/codificacion.h"
#include "store/dmovd.h"

#include <stdexcept>
#include <string_view>

namespace ovira {

// A bad line or cell; the message names the line and the column.
class EImportacion : public std::runtime_error {
public:
    EImportacion(int linea, int columna, const QString& texto, bool deCodificacion = false);
    int Linea() const { return linea_; }
    int Columna() const { return columna_; }
    // The text is not in the encoding it was read in (the column counts
    // characters, not fields).
    bool DeCodificacion() const { return deCodificacion_; }

private:
    int linea_, columna_;
    bool deCodificacion_;
};

struct TResumenImportacion {
    int insumos = 0;        // rows read
    int insumosNuevos = 0;
    int itemsNuevos = 0;    // nutrients or special items created
    int valores = 0;        // values written
};

// Missing ingredients and items are created (listed in every group as the
// store does), existing values replaced, empty cells left alone. The bytes
// are read as `codificacion` says (see TextoUtf8); time grows linearly with
// the rows and with the columns.
TResumenImportacion ImportarBiblioteca(TdmOVD& dm, std::string_view texto,
                                       TCodificacion codificacion = TCodificacion::Automatica);

}  // namespace ovira
