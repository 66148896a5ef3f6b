#pragma once
// "Ventana" › "Mosaico": the child windows side by side, none made smaller
// than its minimum size; what does not fit is reached with the area's
// scroll bars rather than cut.

class QMdiArea;

namespace ovira {

void Mosaico(QMdiArea& area);

}  // namespace ovira
