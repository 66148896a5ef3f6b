#pragma once
// The desktop's opening of finished reports, for the desktop program only
// (it needs Qt GUI): installs the opener that AbrirXLS calls.

#include <QString>

namespace ovira {

// Called with the report's full path when the desktop cannot open it: no
// application takes ".xls" files, or the opener failed.
using TAvisoNoAbierto = void (*)(const QString& ruta);

// Reports written from now on open with the application the desktop
// associates with ".xls" files (unless OVIRA_NO_OPEN is "1"); when that
// cannot be done, aviso is told (if given).
void InstalarAbridorEscritorio(TAvisoNoAbierto aviso = nullptr);

}  // namespace ovira
