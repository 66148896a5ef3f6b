#pragma once
// The list helpers shared by every window: sort codes, the Enter key in a
// grid, and re-reading a list without losing its current row.

class QString;

namespace ovira {

class TGridOV;

// Sort code = 2 x column, plus 1 for descending. A click on the current
// sort column alternates descending/ascending; any other column sorts
// ascending.
void ToggleOrden(int c, int& codigo);

// Enter in a grid: without Shift, right to the next editable column
// (stopping at the last); from the last column, post a pending edit or go
// to the next row, then back to the first editable column. With Shift, one
// column left, not past the first.
void GridEnterKey(TGridOV& g, bool shift);

// Moves to the first row whose text in model column c begins with texto
// (equals it with entera), ignoring case and accents unless mayusculas
// ("maiz grano mo" finds "Maíz grano molido"); false when no row does.
bool BuscarEnGrid(TGridOV& g, int c, const QString& texto, bool mayusculas = false, bool entera = false);
// Whether nombre begins with texto (equals it with entera): exactly with
// mayusculas, else regardless of case and accents.
bool CoincideNombre(const QString& nombre, const QString& texto, bool mayusculas, bool entera);

// Re-reads the grid's list (a TConsulta) with its screen updates suspended:
// Item 0 keeps the current row by its key (a null key refreshes in place),
// -2 refreshes in place, -1 reopens at the first row, > 0 locates that key.
void Refrescar(TGridOV& g, int Item);

// Opens the grid's list, locates the row whose key is Item and, when its
// screen updates are suspended, resumes them by one level.
void ReAbrir(TGridOV& g, int Item);

}  // namespace ovira
