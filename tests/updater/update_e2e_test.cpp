// Drives the built `update` program against a local HTTPS server on
// 127.0.0.1 with a certificate authority and a signing key made by the test.
#include "tests/support/temp_dir.h"
#include "tests/updater/proceso.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <poll.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using ovira::test::Ejecutar;
using ovira::test::TResultado;

namespace {

// Started when started with "-y": leaves its arguments beside itself.
const std::string kInstalador = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/instalado\"\n";

void Escribir(const fs::path& ruta, const std::string& texto)
{
    fs::create_directories(ruta.parent_path());
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
}

std::string Leer(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool Openssl(const std::string& argumentos)
{
    return std::system(("/usr/bin/openssl " + argumentos + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Sha256Hex(const std::string& datos)
{
    unsigned char h[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(h, reinterpret_cast<const unsigned char*>(datos.data()), datos.size());
    char hex[2 * crypto_hash_sha256_BYTES + 1];
    return sodium_bin2hex(hex, sizeof hex, h, sizeof h);
}

// The value of code `codigo` in a control text ("5=4.0.13").
std::string ValorDe(const std::string& control, const std::string& codigo)
{
    std::istringstream lineas(control);
    for (std::string l; std::getline(lineas, l);)
        if (l.rfind(codigo + "=", 0) == 0) return l.substr(codigo.size() + 1);
    return "";
}

std::string Reemplazar(std::string s, const std::string& de, const std::string& a)
{
    for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size())) s.replace(p, de.size(), a);
    return s;
}

// The server, the keys and a private copy of `update` (it works in its own
// folder), shared by every case of one test process.
struct Entorno {
    ovira::test::CarpetaTemporal raiz;
    fs::path www, programa, ca;
    std::string servidor;  // https://127.0.0.1:PORT/
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publica {};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secreta {};
    pid_t pidServidor = -1;
    int entradaServidor = -1;
    std::string falla;

    Entorno()
    {
        www = raiz.ruta() / "www";
        programa = raiz.ruta() / "programa";
        fs::create_directories(www);
        fs::create_directories(programa);
        // Loopback only, never through a proxy.
        for (const char* v : {"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        setenv("NO_PROXY", "127.0.0.1", 1);
        setenv("no_proxy", "127.0.0.1", 1);

        if (sodium_init() < 0) { falla = "libsodium"; return; }
        crypto_sign_keypair(publica.data(), secreta.data());

        const fs::path d = raiz.ruta();
        ca = d / "ca.pem";
        const std::string q = "'" + d.string() + "/";
        Escribir(d / "ext.cnf", "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        if (!Openssl("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=Prueba-CA"
                     " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign"
                     " -keyout " + q + "ca.key' -out " + q + "ca.pem'") ||
            !Openssl("req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1"
                     " -keyout " + q + "srv.key' -out " + q + "srv.csr'") ||
            !Openssl("x509 -req -days 2 -in " + q + "srv.csr' -CA " + q + "ca.pem' -CAkey " + q +
                     "ca.key' -CAcreateserial -extfile " + q + "ext.cnf' -out " + q + "srv.pem'")) {
            falla = "openssl no pudo crear los certificados";
            return;
        }
        IniciarServidor((d / "srv.pem").string(), (d / "srv.key").string());
        std::error_code ec;
        fs::copy_file(UPDATE_BIN, programa / "update", ec);
        if (ec) falla = "no se pudo copiar update: " + ec.message();
    }

    ~Entorno()
    {
        if (entradaServidor >= 0) close(entradaServidor);  // the server ends on EOF
        if (pidServidor > 0) {
            for (int i = 0; i < 50 && waitpid(pidServidor, nullptr, WNOHANG) == 0; ++i) usleep(100000);
            kill(pidServidor, SIGKILL);
            waitpid(pidServidor, nullptr, 0);
        }
    }

    void IniciarServidor(const std::string& cert, const std::string& clave)
    {
        int entrada[2], salida[2];
        if (pipe2(entrada, O_CLOEXEC) != 0 || pipe2(salida, O_CLOEXEC) != 0) { falla = "pipe"; return; }
        posix_spawn_file_actions_t a;
        posix_spawn_file_actions_init(&a);
        posix_spawn_file_actions_adddup2(&a, entrada[0], 0);
        posix_spawn_file_actions_adddup2(&a, salida[1], 1);
        const std::string py = "/usr/bin/python3", script = SERVIDOR_PY, dir = www.string();
        char* argv[] = {const_cast<char*>(py.c_str()), const_cast<char*>(script.c_str()), const_cast<char*>(dir.c_str()),
                        const_cast<char*>(cert.c_str()), const_cast<char*>(clave.c_str()), nullptr};
        const int e = posix_spawn(&pidServidor, py.c_str(), &a, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&a);
        close(entrada[0]);
        close(salida[1]);
        entradaServidor = entrada[1];
        if (e != 0) { pidServidor = -1; falla = "no se pudo iniciar python3"; close(salida[0]); return; }
        std::string puerto;
        char c;
        pollfd p {salida[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0 && read(salida[0], &c, 1) == 1 && c != '\n') puerto += c;
        close(salida[0]);
        if (puerto.empty()) { falla = "el servidor no informó su puerto"; return; }
        servidor = "https://127.0.0.1:" + puerto + "/";
    }

    std::string Firmar(const std::string& datos, const unsigned char* clave) const
    {
        std::string firma(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(firma.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(datos.data()), datos.size(), clave);
        return firma;
    }

    std::string ClavePublicaHex() const
    {
        char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
        return sodium_bin2hex(hex, sizeof hex, publica.data(), publica.size());
    }
};

Entorno* entorno = nullptr;

// What the server publishes beside each installer: its manifest (version
// from the control file, name, size, SHA-256) signed with the release key,
// or one of the faults a hostile or broken server could offer.
enum class Firma {
    Buena,
    Ausente,             // no manifest signature
    DeOtraClave,         // the manifest signed by another key
    InstaladorAlterado,  // the installer's bytes differ from the signed ones
    Truncado,            // the installer ends early
    ManifiestoViejo,     // replay: an old release's manifest and installer (4.0.11)
    Anterior,            // downgrade: a validly signed 4.0.10
    OtroArchivo,         // the manifest of another product's installer
    TamanoFalso,         // the signed size is small, the installer is not
};

struct Caso {
    const char* nombre;
    std::vector<std::string> argumentos;
    const char* control;       // "updates.txt" on the server; nullptr: none (404)
    Firma firma = Firma::Buena;
    std::string iniExtra;      // lines appended to [Actualizacion]; {servidor} and {ca} replaced
    bool sinIni = false;       // no update.ini at all: the built-in defaults
    std::vector<std::string> lineas;  // the whole console output, {servidor} replaced
    bool instalado = false;    // the installer ran with "-y"
    bool quedaInstalador = false;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const std::vector<std::string> kHastaRevisar = {"Iniciando...", "Descargando archivo de control...",
                                                "Archivo de control descargado...", "Revisando versiones..."};

std::vector<std::string> Mas(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kHastaEncontrar = Mas(kHastaRevisar, {"Actualización encontrada..."});
const std::vector<std::string> kHastaDescargar = Mas(kHastaEncontrar, {"Descargando actualización..."});
const std::vector<std::string> kHastaEjecutar =
    Mas(kHastaDescargar, {"Archivo descargado correctamente.", "Ejecutando la actualización."});

const Caso kCasos[] = {
    {"SinArgumentos", {}, nullptr, Firma::Buena, "", false, {"Iniciando...", "Error 01: Se esperaba dos parámetros"}},
    {"TresArgumentos", {"5", "4.0.12", "x"}, nullptr, Firma::Buena, "", false,
     {"Iniciando...", "Error 01: Se esperaba dos parámetros"}},
    {"CodigoNoNumerico", {"x", "4.0.12"}, nullptr, Firma::Buena, "", false,
     {"Iniciando...", "Error 02: Se esperaba un parámetro númerico"}},
    {"CodigoDesconocido", {"9", "4.0.12"}, nullptr, Firma::Buena, "", false,
     {"Iniciando...", "Error 03: Parámetro 1 desconocido"}},
    {"CodigoMenorQueTres", {"2", "4.0.12"}, nullptr, Firma::Buena, "", false,
     {"Iniciando...", "Error 03: Parámetro 1 desconocido"}},
    // Nothing to install always ends with a verdict line.
    {"SinLineaParaElCodigo", {"5", "4.0.12"}, "3=4.0.20\r\n15=4.0.20\r\nsin igual\r\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"No hay una versión publicada para este producto: no se actualiza."})},
    {"MismaVersion", {"5", "4.0.12"}, "5=4.0.12\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"El programa está al día: la versión publicada (4.0.12) no es más nueva que la instalada (4.0.12)."})},
    {"VersionDeOtraForma", {"5", "4.0.12"}, "5=4.0.13-beta\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"No se pudo comparar la versión publicada («4.0.13-beta») con la instalada («4.0.12»): no se actualiza."})},
    {"VersionInstaladaDeOtraForma", {"5", "4.0.12rc"}, "5=4.0.13\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"No se pudo comparar la versión publicada («4.0.13») con la instalada («4.0.12rc»): no se actualiza."})},
    {"VersionNueva", {"5", "4.0.12"}, "4=9.9.9\n5=4.0.13\n", Firma::Buena, "", false,
     Mas(kHastaEjecutar, {"Actualización concluida."}), true},
    // Bytes beyond the signed size: the download stops where the signed one ends.
    {"InstaladorAlterado", {"5", "4.0.12"}, "5=4.0.13\n", Firma::InstaladorAlterado, "", false,
     Mas(kHastaDescargar, {"Error 12: La actualización descargada no coincide con la firmada."})},
    {"InstaladorTruncado", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Truncado, "", false,
     Mas(kHastaDescargar, {"Archivo descargado correctamente.", "Error 12: La actualización descargada no coincide con la firmada."})},
    {"FirmaDeOtraClave", {"5", "4.0.12"}, "5=4.0.13\n", Firma::DeOtraClave, "", false,
     Mas(kHastaEncontrar, {"Error 07: La firma de la actualización no es válida."})},
    {"SinFirma", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Ausente, "", false,
     Mas(kHastaEncontrar, {"Error 06: No se encontró la firma de la actualización."})},
    // The control file offers 4.0.13 but the signed manifest is an old one.
    {"ManifiestoViejoRepetido", {"5", "4.0.12"}, "5=4.0.13\n", Firma::ManifiestoViejo, "", false,
     Mas(kHastaEncontrar, {"Error 11: La versión firmada (4.0.11) no es más nueva que la instalada."})},
    {"VersionAnterior", {"5", "4.0.12"}, "5=9.9.9\n", Firma::Anterior, "", false,
     Mas(kHastaEncontrar, {"Error 11: La versión firmada (4.0.10) no es más nueva que la instalada."})},
    {"ManifiestoDeOtroArchivo", {"5", "4.0.12"}, "5=4.0.13\n", Firma::OtroArchivo, "", false,
     Mas(kHastaEncontrar, {"Error 10: El manifiesto firmado no es válido o es de otro archivo."})},
    // Over the caps: the download stops, nothing is left, nothing runs.
    {"ArchivoDeControlEnorme", {"5", "4.0.12"}, "", Firma::Buena, "", false,
     {"Iniciando...", "Descargando archivo de control...", "Error 08: El archivo de control supera el tamaño máximo (65536 bytes)."}},
    // An installer longer than its signed size (50 bytes) stops there.
    {"InstaladorEnorme", {"5", "4.0.12"}, "5=4.0.13\n", Firma::TamanoFalso, "TamanoMaximoInstalador=1000\n", false,
     Mas(kHastaDescargar, {"Error 12: La actualización descargada no coincide con la firmada."})},
    {"InstaladorEnormeSinLargo", {"4", "4.0.12"}, "4=4.0.13\n", Firma::TamanoFalso, "TamanoMaximoInstalador=1000\n", false,
     Mas(kHastaDescargar, {"Error 12: La actualización descargada no coincide con la firmada."})},
    {"InstaladorMasLargoQueLoFirmado", {"5", "4.0.12"}, "5=4.0.13\n", Firma::TamanoFalso, "", false,
     Mas(kHastaDescargar, {"Error 12: La actualización descargada no coincide con la firmada."})},
    {"InstaladorMayorQueElMaximo", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Buena, "TamanoMaximoInstalador=10\n", false,
     Mas(kHastaEncontrar, {"Error 09: La actualización supera el tamaño máximo (10 bytes)."})},
    {"ServidorResponde404", {"5", "4.0.12"}, nullptr, Firma::Buena, "", false,
     {"Iniciando...", "Descargando archivo de control...", "EDescarga: The requested URL returned error: 404"}},
    // Code 7 has no installer name: the target is the program's folder itself.
    {"Codigo7SinInstalador", {"7", "4.0.12"}, "7=4.0.13\n", Firma::Buena, "", false,
     Mas(kHastaDescargar, {"ESistema: Is a directory"})},
    {"Codigo8ConservaElInstalador", {"8", "4.0.12"}, "8=4.0.13\n", Firma::Buena, "", false, kHastaEjecutar, true, true},
    {"Version4_0_10MasNuevaQue4_0_9", {"5", "4.0.9"}, "5=4.0.10\n", Firma::Buena, "", false,
     Mas(kHastaEjecutar, {"Actualización concluida."}), true},
    {"Version4_0_9NoMasNuevaQue4_0_10", {"5", "4.0.10"}, "5=4.0.9\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"El programa está al día: la versión publicada (4.0.9) no es más nueva que la instalada (4.0.10)."})},
    {"VersionPublicadaVacia", {"5", "4.0.12"}, "5=\n", Firma::Buena, "", false,
     Mas(kHastaRevisar, {"No hay una versión publicada para este producto: no se actualiza."})},
    {"DireccionHttpRechazada", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Buena, "Servidor=http://127.0.0.1:1/\n", false,
     {"Iniciando...", "Descargando archivo de control...",
      "EDescarga: Solo se admiten direcciones https: http://127.0.0.1:1/updates.txt"}},
    // Without the test's authority the server's certificate is not trusted.
    {"CertificadoNoConfiable", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Buena, "CertificadosCA=\n", false,
     {"Iniciando...", "Descargando archivo de control...",
      "EDescarga: SSL certificate problem: unable to get local issuer certificate"}},
    // The server stalls halfway through the installer: the download ends
    // after TiempoSinDatos and leaves no partial file.
    {"DescargaDetenida", {"6", "4.0.12"}, "6=4.0.13\n", Firma::Buena, "TiempoSinDatos=1\n", false,
     Mas(kHastaDescargar, {"EDescarga: Operation too slow. Less than 1 bytes/sec transferred the last 1 seconds"})},
    {"ClavePublicaIlegible", {"5", "4.0.12"}, "5=4.0.13\n", Firma::Buena, "ClavePublica=abc\n", false,
     {"Iniciando...", "EConfiguracion: La clave pública de update.ini no es válida"}},
};

class Update : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite() { entorno = new Entorno; }
    static void TearDownTestSuite()
    {
        delete entorno;
        entorno = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(entorno->falla.empty()) << entorno->falla;
        for (const auto& e : fs::directory_iterator(entorno->programa))
            if (e.path().filename() != "update") fs::remove_all(e.path());
        fs::remove_all(entorno->www);
        fs::create_directories(entorno->www / "descarga");
    }

    // update.ini for the case: the test server, its authority, the test key,
    // no final wait (the default wait has its own test below).
    void PrepararIni(const std::string& extra, long espera = 0)
    {
        std::string ini = "[Actualizacion]\n";
        // Later duplicates would be ignored, so the case's lines come first.
        ini += Reemplazar(extra, "{servidor}", entorno->servidor);
        ini += "Servidor=" + entorno->servidor + "\nCertificadosCA=" + entorno->ca.string() +
               "\nClavePublica=" + entorno->ClavePublicaHex() + "\nEsperaFinal=" + std::to_string(espera) +
               "\n[Instaladores]\n4=sinlargo4.sh\n5=prueba5.sh\n6=lento6.sh\n8=prueba8.sh\n";
        Escribir(entorno->programa / "update.ini", ini);
    }

    // Publishes every installer with the manifest and signature the case
    // asks for. An empty control text stands for one far over its cap.
    void Publicar(const char* control, Firma firma)
    {
        if (control) Escribir(entorno->www / "updates.txt", *control ? std::string(control) : std::string(100000, '#') + "\n5=9\n");
        const std::pair<const char*, const char*> productos[] = {
            {"4", "sinlargo4.sh"}, {"5", "prueba5.sh"}, {"6", "lento6.sh"}, {"8", "prueba8.sh"}};
        for (const auto& [codigo, nombre] : productos) {
            const fs::path ruta = entorno->www / "descarga" / nombre;
            std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> otraPublica;
            std::array<unsigned char, crypto_sign_SECRETKEYBYTES> otraSecreta;
            crypto_sign_keypair(otraPublica.data(), otraSecreta.data());
            const unsigned char* clave = firma == Firma::DeOtraClave ? otraSecreta.data() : entorno->secreta.data();

            std::string version = control ? ValorDe(control, codigo) : "";
            if (firma == Firma::ManifiestoViejo) version = "4.0.11";
            if (firma == Firma::Anterior) version = "4.0.10";
            const std::string firmado = firma == Firma::TamanoFalso ? kInstalador + "#" + std::string(4000, 'x') + "\n" : kInstalador;
            std::string servido = firmado;
            if (firma == Firma::InstaladorAlterado) servido += "echo otro\n";
            if (firma == Firma::Truncado) servido.resize(servido.size() / 2);
            const std::string manifiesto = "version=" + version + "\narchivo=" + (firma == Firma::OtroArchivo ? "prueba8.sh" : nombre) +
                                           "\ntamano=" + std::to_string(firma == Firma::TamanoFalso ? 50 : firmado.size()) +
                                           "\nsha256=" + Sha256Hex(firmado) + "\n";
            Escribir(ruta, servido);
            Escribir(ruta.string() + ".manifiesto", manifiesto);
            if (firma != Firma::Ausente) Escribir(ruta.string() + ".manifiesto.sig", entorno->Firmar(manifiesto, clave));
        }
    }
};

std::string Unir(const std::vector<std::string>& lineas)
{
    std::string s;
    for (const std::string& l : lineas) s += l + "\n";
    return s;
}

TEST_P(Update, Escenario)
{
    const Caso& c = GetParam();
    if (!c.sinIni) PrepararIni(c.iniExtra);
    Publicar(c.control, c.firma);

    const TResultado r = Ejecutar((entorno->programa / "update").string(), c.argumentos);
    EXPECT_EQ(r.codigo, 0) << r.salida;
    std::vector<std::string> esperadas;
    for (const std::string& l : c.lineas) esperadas.push_back(Reemplazar(l, "{servidor}", entorno->servidor));
    EXPECT_EQ(r.salida, Unir(esperadas));

    // The detached installer shares the output pipe, so it has ended by now.
    const fs::path marca = entorno->programa / "instalado";
    EXPECT_EQ(fs::exists(marca), c.instalado);
    if (c.instalado) {
        EXPECT_EQ(Leer(marca), "-y\n");
    }
    // Nothing else stays behind: no control file, no refused or partial
    // installer. A started one may still be there while it runs.
    std::set<std::string> quedan;
    for (const auto& e : fs::directory_iterator(entorno->programa)) quedan.insert(e.path().filename().string());
    for (const char* propio : {"update", "update.ini", "instalado"}) quedan.erase(propio);
    const std::string instalador = c.argumentos.size() == 2 && c.argumentos[0] == "8" ? "prueba8.sh" : "prueba5.sh";
    if (c.quedaInstalador) {
        EXPECT_EQ(quedan.erase(instalador), 1u) << "code 8 keeps its installer";
    } else if (c.instalado) {
        quedan.erase(instalador);
    }
    EXPECT_TRUE(quedan.empty()) << *quedan.begin();
}

INSTANTIATE_TEST_SUITE_P(Casos, Update, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Without settings the program waits 3000 ms before ending, so that the
// console can be read.
TEST_F(Update, EsperaTresSegundosPorDefecto)
{
    const TResultado r = Ejecutar((entorno->programa / "update").string(), {});
    EXPECT_EQ(r.salida, "Iniciando...\nError 01: Se esperaba dos parámetros\n");
    EXPECT_EQ(r.codigo, 0);
    EXPECT_GE(r.duracion.count(), 3000);
}

// Code 8 ends at once, whatever the wait setting; a non-numeric code waits.
TEST_F(Update, Codigo8NoEspera)
{
    PrepararIni("", 20000);
    Publicar("8=4.0.12\n", Firma::Buena);
    const TResultado r = Ejecutar((entorno->programa / "update").string(), {"8", "4.0.12"});
    EXPECT_EQ(r.salida, Unir(Mas(kHastaRevisar, {"El programa está al día: la versión publicada (4.0.12) no es más nueva que la instalada (4.0.12)."})));
    EXPECT_LT(r.duracion.count(), 15000);
    PrepararIni("", 1500);
    const TResultado x = Ejecutar((entorno->programa / "update").string(), {"x", "4.0.12"});
    EXPECT_EQ(x.salida, "Iniciando...\nError 02: Se esperaba un parámetro númerico\n");
    EXPECT_GE(x.duracion.count(), 1500);
}

}  // namespace
