#pragma once

#include "core/currency.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QString>

// The command's texts in the user's language (Spanish in the sources).
class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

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

// Names whose bytes are not UTF-8 reach the commands through links with
// UTF-8 names (see TArgumentos). Each link is registered with the real name's
// bytes, so that what is printed names the real file, never the link.
void RegistrarNombreReal(const QString& enlace, const QByteArray& real);
// The bytes of the real path that `ruta` (a link's path, or below one) stands for.
QByteArray RutaReal(const QString& ruta);
// Prints a path on standard output as its real bytes (control characters
// escaped), so that a script can use it.
void SalidaRuta(const QString& ruta);

// The folder for temporary files: $TMPDIR when it names a folder; else the
// system's, with a note on standard error (once) that TMPDIR was passed over.
QString CarpetaTemporalCli();

// A fixed-point value as a JSON number: the JSON writer prints the shortest
// text that reads back as the same double, so four decimals at most.
inline QJsonValue NumeroJson(Currency c) { return c.ToDouble(); }
// The text of `--json`: written by Qt's JSON writer, never assembled by hand,
// so any name (quotes, control characters, astral characters) round-trips.
QString TextoJson(const QJsonValue& v);

// Exit codes of the ovira command.
inline constexpr int kSalidaOk = 0;
inline constexpr int kSalidaError = 1;
inline constexpr int kSalidaUso = 2;

}  // namespace ovira
