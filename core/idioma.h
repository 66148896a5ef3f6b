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

// Chooses the language from the settings file of `carpetaPrograma` and the
// environment, installs our translations from `carpetaTraducciones` and Qt's
// own, points the Qt-free libraries' texts at them and makes the language's
// locale the default. Returns the language. Call once, after any other
// translator the program installs.
QString InstalarIdioma(QCoreApplication& app, const QString& carpetaTraducciones = {},
                       const std::string& carpetaPrograma = CarpetaPrograma());

}  // namespace ovira
