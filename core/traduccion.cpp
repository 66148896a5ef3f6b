#include "core/traduccion.h"

#include <atomic>
#include <vector>

namespace ovira {

namespace {

std::atomic<FuncionTraducir> traductor {nullptr};

void ReemplazarN(std::string& texto, int n)
{
    const std::string numero = std::to_string(n);
    for (std::size_t p = texto.find("%n"); p != std::string::npos; p = texto.find("%n", p + numero.size()))
        texto.replace(p, 2, numero);
}

}  // namespace

void InstalarTraductor(FuncionTraducir f)
{
    traductor.store(f);
}

std::string Traducir(const char* contexto, const char* texto, int n)
{
    if (const FuncionTraducir f = traductor.load()) return f(contexto, texto, n);
    std::string s = texto;
    if (n >= 0) ReemplazarN(s, n);
    return s;
}

std::string ConArgumentos(std::string plantilla, std::initializer_list<std::string> argumentos)
{
    const std::vector<std::string> args(argumentos);
    std::string r;
    r.reserve(plantilla.size());
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        if (c == '%' && i + 1 < plantilla.size() && plantilla[i + 1] >= '1' && plantilla[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(plantilla[i + 1] - '1');
            if (k < args.size()) {
                r += args[k];  // inserted text is never scanned again
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

}  // namespace ovira
