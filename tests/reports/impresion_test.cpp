// Every report of the sample's first dairy formula and of a sample mix, as
// the command line writes them, printed to PDF by gnumeric: one page wide
// per sheet (one page, two for a sheet of more than 55 rows), the library's
// whole names, and no number with more than four decimals.
#include "tests/support/comando.h"
#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace ovira::test {
namespace {

// The sample library's names longer than the engine's 25-character copy.
std::vector<std::string> NombresLargos()
{
    std::ifstream in(OVIRA_BIBLIOTECA);
    std::string linea;
    std::vector<std::string> largos;
    std::getline(in, linea);   // heads
    while (std::getline(in, linea)) {
        const std::string nombre = linea.substr(0, linea.find(';'));
        std::size_t letras = 0;
        for (unsigned char c : nombre) letras += (c & 0xC0) != 0x80;
        if (letras > 25) largos.push_back(nombre);
    }
    return largos;
}

// The first 25 characters of a UTF-8 text.
std::string Corte25(const std::string& s)
{
    std::size_t letras = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && letras++ == 25) break;
    }
    return s.substr(0, i);
}

// Decimals of a number as xlrd prints it (the shortest text that reads back).
int Decimales(const std::string& repr)
{
    if (repr.find_first_of("eE") != std::string::npos) return 99;
    const auto punto = repr.find('.');
    if (punto == std::string::npos) return 0;
    std::string d = repr.substr(punto + 1);
    while (!d.empty() && d.back() == '0') d.pop_back();
    return static_cast<int>(d.size());
}

TEST(Impresion, SampleReportsPrintOnePageWideWithWholeNamesAndFourDecimals)
{
    const CarpetaTemporal dir;
    const std::string db = dir / "demo.ovd";
    const std::string ovira = std::string("'") + OVIRA_BIN + "' ";
    int codigo = 0;
    const std::string demo = Ejecutar(ovira + "demo '" + db + "'", codigo);
    ASSERT_EQ(codigo, 0) << demo;

    const std::string salida = " --out '" + dir.ruta().string() + "'";
    const std::string formula = " 'Vaca en lactancia 35 L'";
    const std::vector<std::string> ordenes = {
        "report '" + db + "'" + formula + " --kind solucion",
        "report '" + db + "'" + formula + " --kind sensibilidades",
        "report '" + db + "'" + formula + " --kind aporte",
        "report '" + db + "'" + formula + " --kind fraccionada",
        "report '" + db + "'" + formula + " --kind lote",
        "report '" + db + "'" + formula + " --kind lote --parte 2 --base seca",
        "report '" + db + "' --mezcla 1",
    };
    const std::vector<std::string> largos = NombresLargos();
    ASSERT_FALSE(largos.empty());
    std::set<std::string> enteros;   // whole long names found in some report
    for (const std::string& orden : ordenes) {
        SCOPED_TRACE(orden);
        const std::string out = Ejecutar(ovira + orden + salida, codigo);
        ASSERT_EQ(codigo, 0) << out;
        const std::string ruta = out.substr(0, out.find('\n'));

        std::vector<std::string> otras;
        const auto valores = ValoresConXlrd(ruta, &otras);
        std::vector<std::string> hojas;
        std::map<int, int> filas;   // sheet -> last row
        for (const auto& [clave, valor] : valores) {
            if (clave.rfind("hoja ", 0) == 0) {
                hojas.resize(std::max<std::size_t>(hojas.size(), std::stoul(clave.substr(5))));
                hojas[std::stoul(clave.substr(5)) - 1] = valor;
                continue;
            }
            const int hoja = std::stoi(clave.substr(0, clave.find('!')));
            std::size_t i = clave.find('!') + 1;
            while (i < clave.size() && std::isalpha(static_cast<unsigned char>(clave[i]))) ++i;
            filas[hoja] = std::max(filas[hoja], std::stoi(clave.substr(i)));
            const std::string tipo = valor.substr(0, valor.find('\t'));
            const std::string texto = valor.substr(valor.find('\t') + 1);
            if (tipo == "numero") {
                EXPECT_LE(Decimales(texto), 4) << clave << " " << texto;
            } else {
                for (const std::string& largo : largos) {
                    EXPECT_NE(texto, Corte25(largo)) << clave << ": a name cut at 25 characters";
                    if (texto == largo) enteros.insert(largo);
                }
            }
        }

        const ImpresionLeida impresion = ImpresionConSsconvert(ruta, dir.ruta());
        ASSERT_EQ(impresion.codigo, 0) << impresion.mensajes;
        ASSERT_EQ(impresion.hojas.size(), hojas.size());
        for (const PaginaLeida& p : impresion.hojas) {
            EXPECT_EQ(p.escala, "size_fit") << p.nombre;
            EXPECT_EQ(p.paginasAncho, "1") << p.nombre;
            EXPECT_EQ(p.papel, "iso_a4") << p.nombre;
        }
        const PaginasPdf pdf = PaginasConSsconvert(ruta, dir.ruta(), hojas);
        ASSERT_EQ(pdf.codigo, 0) << pdf.mensajes;
        for (std::size_t h = 0; h < hojas.size(); ++h)
            EXPECT_LE(pdf.paginas[h], filas[int(h) + 1] > 55 ? 2 : 1)
                << hojas[h] << ": " << filas[int(h) + 1] << " filas";
        for (std::size_t h = 0; h < hojas.size(); ++h) EXPECT_GE(pdf.paginas[h], 1) << hojas[h];
    }
    // The ration holds dried distillers' grains, whose name passes 25 characters.
    EXPECT_TRUE(enteros.count("Burlanda de maíz seca (DDGS)"));
}

}  // namespace
}  // namespace ovira::test
