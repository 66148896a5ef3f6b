#include "updater/errores.h"

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace ovira {

ESistema ESistema::DeErrno(int numero)
{
    return ESistema(std::strerror(numero));
}

std::string NombreDeClase(const std::exception& e)
{
    const char* crudo = typeid(e).name();
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> legible(abi::__cxa_demangle(crudo, nullptr, nullptr, &estado), std::free);
    std::string nombre = estado == 0 && legible ? legible.get() : crudo;
    if (const auto p = nombre.rfind("::"); p != std::string::npos) nombre.erase(0, p + 2);
    return nombre;
}

}  // namespace ovira
