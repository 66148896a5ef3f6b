#pragma once

#include <QString>

namespace ovira {

// A line on standard output / standard error, in UTF-8. Error escapes the
// control characters of the line (but its line ends); Salida writes the line
// as given, so texts from the file go through Visible first.
void Salida(const QString& linea);
void Error(const QString& linea);

// The text with its control characters (C0, DEL, C1) written as \t, \n,
// \r or \xHH (line separators and direction marks as \u{HHHH}), so that
// no name can drive the terminal.
QString Visible(const QString& texto, bool conSaltos = false);

// Exit codes of the ovira command.
inline constexpr int kSalidaOk = 0;
inline constexpr int kSalidaError = 1;
inline constexpr int kSalidaUso = 2;

}  // namespace ovira
