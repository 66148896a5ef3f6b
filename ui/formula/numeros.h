#pragma once
// Numbers typed by the user and shown in the formula workbench.

#include "core/currency.h"

#include <QString>
#include <optional>

namespace ovira {

// A number typed by the user, as LeerNumero reads it (four decimals);
// empty when the text holds none or is ambiguous.
std::optional<double> LeerNumeroUsuario(const QString& texto);
// The same as a fixed-point number; an empty or invalid text gives 0.
Currency LeerMonedaUsuario(const QString& texto);
// Fixed notation with four decimals, as the edits and grids show values.
QString Fijo4(double v);

}  // namespace ovira
