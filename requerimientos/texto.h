#pragma once
// The model's texts for users: Spanish in the source, marked where they are
// written with QT_TRANSLATE_NOOP("Requerimientos", "...") so that lupdate
// finds them, and translated at run time (the Spanish comes back unchanged
// when no translation is installed).

#include "core/traduccion.h"

#include <string>

namespace ovira::req {

inline constexpr const char* kContexto = "Requerimientos";

// Units in Spanish words, marked for translation (units are translated where stored or shown).
inline constexpr const char* kKgMSd = QT_TRANSLATE_NOOP("Requerimientos", "kg MS/d");
inline constexpr const char* kPctMS = QT_TRANSLATE_NOOP("Requerimientos", "% de la MS");
inline constexpr const char* kPctPV = QT_TRANSLATE_NOOP("Requerimientos", "% PV");
inline constexpr const char* kPctPVsem = QT_TRANSLATE_NOOP("Requerimientos", "% PV/sem");
inline constexpr const char* kSem = QT_TRANSLATE_NOOP("Requerimientos", "sem");
inline constexpr const char* kPctFDN = QT_TRANSLATE_NOOP("Requerimientos", "% de la FDN");
inline constexpr const char* kViajesD = QT_TRANSLATE_NOOP("Requerimientos", "viajes/d");

inline std::string Tr(const char* texto) { return Traducir(kContexto, texto); }

}  // namespace ovira::req
