#pragma once
// A damaged file may hold values that no window could have stored (a price
// of 1e300, a stored count near the 64-bit limit). They are refused before
// a solve, naming the ingredient, instead of overflowing the fixed-point
// arithmetic into a wrong sign.

namespace ovira {

class TdmOV4;

// Largest magnitude of a price, content or dry matter that a solve accepts.
inline constexpr double kValorMaximo = 1e9;

// Checks the values that working copy F reads (its ingredients' price item
// `precio`, dry-matter item `ms` and the nutrients it limits): each a whole
// count of ten-thousandths within ±kValorMaximo, dry matter within 0–100.
// Then its limit lines: each minimum and maximum a whole count within
// 0–kValorMaximo (a missing maximum allowed). Throws EErrorBD naming the
// ingredient and the item, or the line and the limit.
void ComprobarValoresFormula(TdmOV4& dm, int F, int precio, int ms);

}  // namespace ovira
