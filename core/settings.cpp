#include "core/settings.h"

#include "core/archivo_acotado.h"
#include "core/ini_file.h"
#include "core/traduccion.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ovira {

namespace {
std::string ConBarra(std::string s)
{
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}
}  // namespace

std::string EntornoDelProceso(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v ? v : "";
}

std::string CarpetaPrograma()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string ruta(buf, static_cast<std::size_t>(n));
    return ConBarra(ruta.substr(0, ruta.rfind('/')));
}

std::string CarpetaParaTemporales(const LeerEntorno& entorno, const std::string& sistema, std::string* nota)
{
    const std::string tmpdir = entorno("TMPDIR");
    struct stat st {};
    if (!tmpdir.empty() && tmpdir.front() == '/' && ::stat(tmpdir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return tmpdir;
    if (!tmpdir.empty() && nota)
        *nota = ConArgumentos(Traducir("Ajustes", QT_TRANSLATE_NOOP("Ajustes", "TMPDIR («%1») no es la ruta de una carpeta: se usa %2.")),
                              {Recortado(tmpdir, 200), sistema});
    return sistema;
}

std::string CarpetaBase(const std::string& carpetaPrograma, const LeerEntorno& entorno)
{
    const std::string prog = ConBarra(carpetaPrograma);
    const std::string programFiles = entorno("PROGRAMFILES");
    const bool instalado = prog.rfind("/usr/", 0) == 0 || prog.rfind("/opt/", 0) == 0 ||
                           (!programFiles.empty() && prog.find(programFiles) != std::string::npos);
    if (!instalado) return prog;
    std::string datos = entorno("XDG_DATA_HOME");
    if (datos.empty()) {
        std::string home = entorno("HOME");
        if (home.empty()) {
            if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
        }
        datos = ConBarra(home) + ".local/share";
    }
    return ConBarra(datos) + "Ovira DM iT/";
}

TConfiguracion CargarConfiguracion(const std::string& carpetaPrograma, const LeerEntorno& entorno)
{
    const std::string base = CarpetaBase(carpetaPrograma, entorno);
    TIniFile ini;
    TConfiguracion c;
    c.existe = ini.Cargar(ConBarra(carpetaPrograma) + kArchivoIni);
    c.problema = ini.Problema();
    c.IniInicio = ini.LeerTexto("Archivos", "Inicio", base + "OVIRADM.OVD");
    c.IniFolder = ini.LeerTexto("Archivos", "Folder", base + "DM/");
    c.IniReportes = ini.LeerTexto("Archivos", "Reportes", base + "Reportes/");
    c.Formulador = ini.LeerTexto("Reportes", "Formulador", "");
    c.Idioma = ini.LeerTexto(kSeccionIdioma, kClaveIdioma, "");
    return c;
}

}  // namespace ovira
