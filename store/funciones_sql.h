#pragma once
// Currency arithmetic inside SQL. Stored currency columns hold counts of
// ten-thousandths; these functions compute in doubles and round half to even
// to a whole ten-thousandth, exactly as the fixed-point type converts:
//   cur(x)         a real value as a currency count        cur(12.5) = 125000
//   cur_real(a)    a currency count as a real value        cur_real(125000) = 12.5
//   cur_mul(a, b)  product of two currency values          cur_mul(20000, 15000) = 30000
//   cur_div(a, b)  quotient of two currency values; 0 when the division faults
// A NULL argument gives NULL; a result that does not fit is an error.

#include <QSqlDatabase>

struct sqlite3;

namespace ovira {

// The connection's SQLite handle; nullptr when it is not an open SQLite one.
sqlite3* ManejadorSqlite(QSqlDatabase db);

// Registers the functions on the connection's SQLite handle.
void RegistrarFuncionesMoneda(QSqlDatabase db);

// Names are listed in Spanish order ("Cáscara" before "Cloruro", "Óxido"
// among the O): the collation ESPANOL, built on QCollator, is registered on
// the connection. The file's schema never names it, so that other programs
// still read the file.
inline constexpr const char* kColacionEspanol = "ESPANOL";
void RegistrarColacionEspanol(QSqlDatabase db);
// The statement with the name and unit terms of its last ORDER BY (Nombre,
// Unidad, with or without a table prefix, in any case) in that order.
QString OrdenEspanol(const QString& sql);

}  // namespace ovira
