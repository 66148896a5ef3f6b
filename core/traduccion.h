#pragma once
// Texts shown to users from the libraries that use no Qt (core, the update
// program). Each text is marked for lupdate where it is written:
//   Traducir("Csv", QT_TRANSLATE_NOOP("Csv", "Comillas sin cerrar"))
// and translated at run time through a hook that the language module points
// at Qt's translators; without the hook the Spanish source comes back.

#include <initializer_list>
#include <string>

// The same markers Qt defines, for files that include no Qt header.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace ovira {

// Translates `texto` of `contexto`; n >= 0 picks the plural form and
// replaces "%n" by n.
using FuncionTraducir = std::string (*)(const char* contexto, const char* texto, int n);
void InstalarTraductor(FuncionTraducir traductor);

std::string Traducir(const char* contexto, const char* texto, int n = -1);

// Replaces %1, %2, ... by the arguments in order (at most nine), as
// QString::arg does, so a translation may reorder them.
std::string ConArgumentos(std::string plantilla, std::initializer_list<std::string> argumentos);

}  // namespace ovira
