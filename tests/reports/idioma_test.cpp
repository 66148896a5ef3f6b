// Reports in the user's language, as the command line writes them and read
// back with xlrd: sheet names, titles, labels and column heads in English or
// Portuguese, numbers in the text of a title with the language's decimal
// separator; file-name prefixes and number cells stay as they are.
#include "tests/support/comando.h"
#include "tests/support/temp_dir.h"
#include "tests/xls/lector.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>

namespace ovira::test {
namespace {

class ReporteIdioma : public ::testing::Test {
protected:
    void SetUp() override
    {
        int codigo = 0;
        const std::string demo = Ejecutar(Ovira("") + "demo '" + (dir_ / "demo.ovd") + "'", codigo);
        ASSERT_EQ(codigo, 0) << demo;
    }
    // The ovira command line under an environment (the runner sets LANGUAGE=es).
    static std::string Ovira(const std::string& entorno) { return entorno + "'" + OVIRA_BIN + "' "; }
    // Writes a report of the sample's first dairy formula; answers its path.
    std::string Reporte(const std::string& entorno, const std::string& opciones)
    {
        int codigo = 0;
        const std::string salida = Ejecutar(Ovira(entorno) + "report '" + (dir_ / "demo.ovd") + "' 'Vaca en lactancia 35 L' " +
                                                opciones + " --out '" + dir_.ruta().string() + "'",
                                            codigo);
        EXPECT_EQ(codigo, 0) << salida;
        return salida.substr(0, salida.find('\n'));
    }
    CarpetaTemporal dir_;
};

const std::string kIngles = "LANGUAGE=en ";
const std::string kPortugues = "env -u LANGUAGE LC_ALL=pt_BR.UTF-8 ";

TEST_F(ReporteIdioma, SolutionInEnglish)
{
    const std::string ruta = Reporte(kIngles, "--kind solucion");
    EXPECT_EQ(std::filesystem::path(ruta).filename().string().rfind("Sol-", 0), 0u) << ruta;
    const LibroLeido l = LeerConXlrd(ruta);
    ASSERT_EQ(l.hojas, (std::vector<std::string>{"Solution", "Content"}));
    EXPECT_EQ(l.Celda(1, "B1").valor, "Ovira DM iT — Least-cost ration formulation");
    EXPECT_EQ(l.Celda(1, "B3").valor, "OPTIMAL LEAST-COST SOLUTION");
    const std::map<std::string, std::string> esperadas = {{"B5", "Formula"},
                                                          {"B6", "Date and time"},
                                                          {"B7", "Database"},
                                                          {"B8", "Group"},
                                                          {"B9", "Formulator"},
                                                          {"C11", "Minimum constraint"},
                                                          {"D11", "Dry Matter Solution"},
                                                          {"E11", "Maximum constraint"},
                                                          {"F11", "As-Fed Solution"},
                                                          {"G11", "Weight"},
                                                          {"H11", "Cost"},
                                                          {"B12", "Ingredients"}};
    for (const auto& [celda, texto] : esperadas) EXPECT_EQ(l.Celda(1, celda).valor, texto) << celda;
    EXPECT_EQ(l.Celda(2, "B5").valor, "Nutrient");
    EXPECT_EQ(l.Celda(2, "C5").valor, "Unit");
    EXPECT_EQ(l.Celda(2, "D5").valor, "Min. Constr.");
    EXPECT_EQ(l.Celda(2, "E5").valor, "Amount");
    // The figures of the table stay numbers.
    EXPECT_EQ(l.Celda(1, "F13").tipo, "numero");
}

TEST_F(ReporteIdioma, BatchInPortugueseWithTheDecimalComma)
{
    const std::string ruta = Reporte(kPortugues, "--kind lote --parte 0 --monto 500 --base fresca");
    EXPECT_EQ(std::filesystem::path(ruta).filename().string().rfind("Batch-", 0), 0u) << ruta;
    const LibroLeido l = LeerConXlrd(ruta);
    ASSERT_EQ(l.hojas, (std::vector<std::string>{"Lote", "Conteúdo"}));
    EXPECT_EQ(l.Celda(1, "B3").valor, "PREPARAR LOTE DE   500,0000 Kg NA MATÉRIA NATURAL");
    for (const auto& [celda, texto] :
         std::map<std::string, std::string>{{"B12", "Ingrediente"}, {"C12", "Quantidade"}, {"E12", "Preço"}, {"F12", "Custo"}})
        EXPECT_EQ(l.Celda(1, celda).valor, texto) << celda;
    // The date in Brazil's form: day/month/year with four digits.
    EXPECT_TRUE(std::regex_match(l.Celda(1, "C6").valor, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << l.Celda(1, "C6").valor;
    EXPECT_EQ(l.Celda(2, "B3").valor, "CONTEÚDO NUTRICIONAL DA RAÇÃO");
    EXPECT_EQ(l.Celda(1, "C13").tipo, "numero");
}

TEST_F(ReporteIdioma, SensitivityInEnglish)
{
    const LibroLeido l = LeerConXlrd(Reporte(kIngles, "--kind sensibilidades"));
    ASSERT_EQ(l.hojas, (std::vector<std::string>{"Sensitivities"}));
    EXPECT_EQ(l.Celda(1, "B3").valor, "INGREDIENT SENSITIVITY");
    EXPECT_EQ(l.Celda(1, "B12").valor, "Ingredient");
    EXPECT_EQ(l.Celda(1, "F12").valor, "Saving /Cost  x t") << "the tonne's symbol";
    // The nutrient table's own head, below the ingredients.
    int nutriente = 0;
    for (const auto& [celda, c] : l.celdas) nutriente += celda.rfind("1!B", 0) == 0 && c.valor == "Nutrient";
    EXPECT_EQ(nutriente, 1);
}

// The tonne is "t" in Portuguese; the currency is the library's "$" (of its
// price unit "$/kg"), never the Brazilian locale's "R$".
TEST_F(ReporteIdioma, SolutionInPortugueseKeepsTheLibrarysCurrency)
{
    const LibroLeido l = LeerConXlrd(Reporte(kPortugues, "--kind solucion"));
    EXPECT_EQ(l.Celda(1, "G12").valor, "Kg/t");
    EXPECT_EQ(l.Celda(1, "H12").valor, "$/t");
    for (const auto& [celda, c] : l.celdas)
        EXPECT_EQ(c.valor.find("R$"), std::string::npos) << celda << ": " << c.valor;
}

}  // namespace
}  // namespace ovira::test
