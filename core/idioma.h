#pragma once
// The program's language: Spanish (the language of the sources), English or
// Portuguese (Brazil). The user's setting wins; else the system locale; else
// Spanish. Qt Core only, so all three programs share it.

#include "core/settings.h"

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace ovira {

inline constexpr const char* kIdiomaEspanol = "es";
inline constexpr const char* kIdiomaIngles = "en";
inline constexpr const char* kIdiomaPortugues = "pt_BR";

// The language a locale or setting value names ("en_US.UTF-8" -> "en",
// "pt_PT" and "pt-br" -> "pt_BR", "es_AR" -> "es"); empty when it is none
// of the three (also "C" and "POSIX").
QString IdiomaDeLocale(const QString& nombre);

// The setting when it names one of the three; else the first entry of
// LANGUAGE (a colon list) that does; else the first set of LC_ALL,
// LC_MESSAGES, LANG decides; Spanish when that is none of the three.
QString ElegirIdioma(const QString& ajuste, const LeerEntorno& entorno = EntornoDelProceso);

// The locale of numbers and dates for a language: the system's when it
// speaks that language (its country kept); the plain "C" locale stays for
// Spanish, as headless runs expect; otherwise the language's own locale.
QLocale LocaleDelIdioma(const QString& idioma, const QLocale& sistema);

// The user's own settings file: "OVIRADM.INI" in the desktop program's
// configuration folder (QStandardPaths::AppConfigLocation of "Ovira DM iT",
// the same for the three programs). It holds the language when the program's
// folder cannot be written (an install under /opt) and is read first.
QString ArchivoIniUsuario();

// The language setting: the user's file when it names one of the three
// languages, else the program's settings file; empty when neither does.
QString IdiomaGuardado(const std::string& carpetaPrograma = CarpetaPrograma());

// Sets "Idioma" of section "Interfaz" in the text of a settings file, every
// other line kept as written (the section is added when missing).
std::string ConIdioma(const std::string& texto, const std::string& idioma);

// Remembers the user's language: in the user's file when it already holds one
// or the program's file cannot be written, else in the program's file.
// Returns the file written; empty when none could be.
QString GuardarIdioma(const QString& idioma, const std::string& carpetaPrograma = CarpetaPrograma());

// Chooses the language from the saved setting (above) and the
// environment, installs our translations from `carpetaTraducciones` and Qt's
// own, points the Qt-free libraries' texts at them and makes the language's
// locale the default. Returns the language. Call once, after any other
// translator the program installs.
QString InstalarIdioma(QCoreApplication& app, const QString& carpetaTraducciones = {},
                       const std::string& carpetaPrograma = CarpetaPrograma());

// The language InstalarIdioma installed last (what the windows speak now,
// whatever was chosen for the next start); Spanish before any.
QString IdiomaInstalado();

}  // namespace ovira
