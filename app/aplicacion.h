#pragma once
// Application-wide settings of the desktop program: style, language (ours
// and the standard dialogs'), title.

class QApplication;

namespace ovira {

inline constexpr const char* kTituloAplicacion = "Ovira DM iT";

// Fusion style, the chosen language's translations, the application title.
void PrepararAplicacion(QApplication& app);

}  // namespace ovira
