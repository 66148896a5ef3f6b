// The command speaks the user's language: usage, errors and plain-text lines
// in English or Portuguese; JSON stays the same in every language.
#include "tests/cli/proceso.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

// The environment of a run: LANGUAGE first, else LC_ALL (the test runner
// sets LANGUAGE=es for every test).
const std::string kIngles = "LANGUAGE=en ";
// env -u drops LANGUAGE, which would otherwise win over LC_ALL, so the Portuguese locale decides
// the language.
const std::string kPortugues = "env -u LANGUAGE LC_ALL=pt_BR.UTF-8 ";

// The environment prefix goes in front of the quoted program path, and conErrores is passed on to
// Shell as given.
Resultado OviraEn(const std::string& entorno, const std::string& args, bool conErrores = true)
{
    return Shell(entorno + "'" + OVIRA_BIN + "' " + args, conErrores);
}

}  // namespace

// Each case checks the exit code, every expected translated text, and that none of four Spanish
// fragments is left; falta is never created, so info on it exits with 1.
TEST(OviraIdioma, UsageAndErrorsInEnglishAndPortuguese)
{
    ovira::test::CarpetaTemporal dir;
    const std::string falta = "'" + (dir / "falta.ovd") + "'";
    struct Caso {
        std::string entorno, args;
        int codigo;
        std::vector<std::string> textos;
    };
    const Caso casos[] = {
        {kIngles, "", 2, {"Usage: ovira COMMAND FILE [options]", "creates an empty database", "shows the version and the rows"}},
        {kIngles, "--help", 0, {"Usage: ovira COMMAND FILE [options]", "report FILE --mezcla MIX [--out FOLDER]"}},
        {kIngles, "frobnicate x", 2, {"Unknown command: frobnicate", "Usage: ovira"}},
        {kIngles, "info", 2, {"info expects a file"}},
        {kIngles, "info " + falta, 1, {"The specified file could not be opened."}},
        {kIngles, "solve x 1 --weight 0", 2, {"--weight expects a weight of at least 0.0001 kg"}},
        {kPortugues, "", 2, {"Uso: ovira COMANDO ARQUIVO [opções]", "cria um banco de dados vazio"}},
        {kPortugues, "frobnicate x", 2, {"Comando desconhecido: frobnicate"}},
        {kPortugues, "info", 2, {"info espera um arquivo"}},
        {kPortugues, "info " + falta, 1, {"Não foi possível abrir o arquivo especificado."}},
    };
    for (const Caso& c : casos) {
        const Resultado r = OviraEn(c.entorno, c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.entorno << c.args << "\n" << r.salida;
        for (const std::string& t : c.textos)
            EXPECT_NE(r.salida.find(t), std::string::npos) << c.entorno << c.args << "\n" << r.salida;
        // Not a Spanish line left over.
        for (const char* es : {"COMANDO ARCHIVO", "Comando desconocido", "espera un archivo", "No se pudo abrir"})
            EXPECT_EQ(r.salida.find(es), std::string::npos) << es << "\n" << r.salida;
    }
}

TEST(OviraIdioma, PlainLinesTranslatedJsonUnchanged)
{
    ovira::test::CarpetaTemporal dir;
    const std::string db = "'" + (dir / "demo.ovd") + "'";
    ASSERT_EQ(Ovira("demo " + db).codigo, 0);

    const Resultado lista = OviraEn(kIngles, "list " + db + " ingredients", false);
    ASSERT_EQ(lista.codigo, 0) << lista.salida;
    // rfind with position 0 tests that the output starts with the translated header row.
    EXPECT_EQ(lista.salida.rfind("Id\tName\tType\n", 0), 0u) << lista.salida;
    EXPECT_NE(lista.salida.find("\tForage\n"), std::string::npos) << lista.salida;
    EXPECT_NE(lista.salida.find("\tConcentrate\n"), std::string::npos) << lista.salida;
    EXPECT_EQ(lista.salida.find("Forraje"), std::string::npos) << lista.salida;

    // The formula is picked by its stored Spanish name, since names stored in the database are not
    // translated.
    const Resultado solve = OviraEn(kPortugues, "solve " + db + " 'Vaca en lactancia 35 L'", false);
    ASSERT_EQ(solve.codigo, 0) << solve.salida;
    for (const char* t : {"Fórmula ", " — grupo ", "Custo: ", "Custo por unidade de matéria seca: ", "Volumosos ", "Resultado"})
        EXPECT_NE(solve.salida.find(t), std::string::npos) << t << "\n" << solve.salida;
    EXPECT_EQ(solve.salida.find("Costo"), std::string::npos) << solve.salida;

    // JSON keys and stored values are the same whatever the language.
    for (const std::string args : {"list " + db + " ingredients --json", "list " + db + " nutrients --json"}) {
        // The Spanish run uses the runner's LANGUAGE=es; the English and Portuguese outputs must
        // match it byte for byte.
        const Resultado es = Ovira(args), en = OviraEn(kIngles, args), pt = OviraEn(kPortugues, args);
        ASSERT_EQ(es.codigo, 0) << es.salida;
        EXPECT_EQ(en.salida, es.salida) << args;
        EXPECT_EQ(pt.salida, es.salida) << args;
    }
}
