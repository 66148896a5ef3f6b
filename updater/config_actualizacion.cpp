#include "updater/config_actualizacion.h"

#include "core/ini_file.h"

#include <charconv>

namespace ovira {

namespace {

template <class N>
N LeerNumero(const TIniFile& ini, const char* clave, N porDefecto)
{
    const auto texto = ini.Leer("Actualizacion", clave);
    if (!texto) return porDefecto;
    N v = 0;
    const char* fin = texto->data() + texto->size();
    const auto r = std::from_chars(texto->data(), fin, v);
    return r.ec == std::errc() && r.ptr == fin && v >= 0 ? v : porDefecto;
}

}  // namespace

TConfigActualizacion CargarConfigActualizacion(const std::string& carpetaPrograma)
{
    std::string carpeta = carpetaPrograma;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    TIniFile ini;
    ini.Cargar(carpeta + kArchivoIniActualizacion);

    TConfigActualizacion c;
    c.Servidor = ini.LeerTexto("Actualizacion", "Servidor", c.Servidor);
    if (!c.Servidor.empty() && c.Servidor.back() != '/') c.Servidor += '/';
    c.ClavePublica = ini.LeerTexto("Actualizacion", "ClavePublica", c.ClavePublica);
    c.CertificadosCA = ini.LeerTexto("Actualizacion", "CertificadosCA", "");
    if (!c.CertificadosCA.empty() && c.CertificadosCA.front() != '/') c.CertificadosCA = carpeta + c.CertificadosCA;
    c.EsperaFinalMs = LeerNumero(ini, "EsperaFinal", c.EsperaFinalMs);
    c.TiempoConexion = LeerNumero(ini, "TiempoConexion", c.TiempoConexion);
    c.TiempoSinDatos = LeerNumero(ini, "TiempoSinDatos", c.TiempoSinDatos);
    c.TiempoMaximo = LeerNumero(ini, "TiempoMaximo", c.TiempoMaximo);
    c.TamanoMaximoInstalador = LeerNumero(ini, "TamanoMaximoInstalador", c.TamanoMaximoInstalador);
    for (int codigo = 3; codigo <= 8; ++codigo)
        c.Instaladores[codigo] = ini.LeerTexto("Instaladores", std::to_string(codigo), c.Instaladores[codigo]);
    return c;
}

}  // namespace ovira
