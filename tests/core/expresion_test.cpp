/*
 * Checks the expression language end to end. AnalizarExpresion turns text into a tree or throws
 * EExpresion with a character position. RecorrerNombres visits each {name} node so the caller can
 * set its id, and EvaluarExpresion computes a value from values looked up by id, or reports why
 * there is none. The local Evaluar runs those three steps in that order, binding names from fixed
 * tables as a store would.
 */
#include "core/expresion.h"

#include <gtest/gtest.h>

#include <map>

using namespace ovira;

namespace {

// Names bound as a store would: each name to a fixed id, values by id.
const std::map<std::string, int> kIds{{"PC", 1}, {"FDN", 2}, {"EE", 3}, {"Cenizas", 4}, {"Na", 5}, {"K", 6},
                                      {"Cl", 7}, {"S", 8},   {"Proteína cruda", 1}, {"Cero", 9}};
// Values by id. Id 9 is zero for the division case, and "Proteína cruda" shares id 1 with PC, so
// both read 20.
const std::map<int, double> kValores{{1, 20}, {2, 30}, {3, 5}, {4, 7}, {5, 0.2}, {6, 1.5}, {7, 0.5}, {8, 0.3}, {9, 0}};

TEvaluacion Evaluar(const std::string& texto, const std::map<int, double>& valores = kValores)
{
    auto arbol = AnalizarExpresion(texto);
    RecorrerNombres(*arbol, [](TNodoExpresion& n) {
        const auto it = kIds.find(n.nombre);
        // A name not in the table gets id 99, which has no value, so evaluating it reports a
        // missing value.
        n.id = it == kIds.end() ? 99 : it->second;
    });
    // Returning nullopt for an id makes the evaluation fail with FaltaValor instead of using any
    // value.
    return EvaluarExpresion(*arbol, [&](int id) -> std::optional<double> {
        const auto it = valores.find(id);
        return it == valores.end() ? std::nullopt : std::optional<double>(it->second);
    });
}

}  // namespace

TEST(Expresion, ValidasConSuValor)
{
    // The same formula computed in C++, against which two spellings of the text are checked.
    const double dcad = (0.2 / 0.023 + 1.5 / 0.039 - 0.5 / 0.0355 - 0.3 / 0.016) * 10;
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"100 - ({PC} + {FDN} + {EE} + {Cenizas})", 38},
        {"100 − ({Proteína cruda} + {FDN} + {EE} + {Cenizas})", 38},  // the minus sign, and an accented name
        {"({Na}/0.023 + {K}/0.039 - {Cl}/0.0355 - {S}/0.016) * 10", dcad},
        {"({Na}/0,023 + {K}/0,039 − {Cl}/0,0355 − {S}/0,016) × 10", dcad},  // decimal commas
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"10 - 2 - 3", 5},
        {"10 / 4 / 5", 0.5},
        {"12 ÷ 3", 4},
        {"-{PC} + 2", -18},
        {"2 * -3", -6},
        {"--2", 2},
        {"+{EE}", 5},
        {"min({PC}, 10)", 10},
        {"max(1,5; 2)", 2},           // a decimal comma, then ";" between the arguments
        {"max(1, 5)", 5},             // a comma and a space: two arguments
        {"MIN(3, 4, 2)", 2},
        {"máx({FDN}; {PC}) / 2", 15},
        {"{ PC }*0.5", 10},           // blanks inside the braces
        {"  7  ", 7},
    };
    for (const auto& c : casos) {
        const TEvaluacion e = Evaluar(c.texto);
        ASSERT_TRUE(e.valor) << c.texto;
        EXPECT_NEAR(*e.valor, c.valor, 1e-9) << c.texto;
    }
}

TEST(Expresion, CadaErrorConSuPosicion)
{
    const struct {
        const char* texto;
        int posicion;
        const char* mensaje;
    } casos[] = {
        {"", 1, "la expresión está vacía"},
        {"   ", 1, "la expresión está vacía"},
        {"1 +", 4, "se esperaba un número, un {nombre}, «(», min o max"},
        {"2 * / 3", 5, "se esperaba un número, un {nombre}, «(», min o max"},
        {"(1 + 2", 7, "se esperaba «)»"},
        {"1 + {PC", 5, "falta «}» que cierre el nombre"},
        {"{PC {FDN}", 1, "falta «}» que cierre el nombre"},
        {"{ }", 1, "falta el nombre entre las llaves"},
        {"1 2", 3, "se esperaba un operador o el final de la expresión"},
        {"{PC})", 5, "se esperaba un operador o el final de la expresión"},
        {"1 # 2", 3, "carácter no válido «#»"},
        {"PC + 1", 1, "«PC» no es una función: los nombres van entre llaves, {PC}"},
        {"{Proteína} + é", 14, "«é» no es una función: los nombres van entre llaves, {é}"},  // counted in characters
        {"min(1)", 6, "se esperaba «,» o «;» entre los dos argumentos"},
        {"min 1, 2", 5, "se esperaba «(» después de min"},
        {"max(1, 2", 9, "se esperaba «,», «;» o «)»"},
        {"1. + 2", 3, "se esperaba una cifra después del separador decimal"},
    };
    for (const auto& c : casos) {
        try {
            AnalizarExpresion(c.texto);
            ADD_FAILURE() << "accepted: " << c.texto;
        } catch (const EExpresion& e) {
            EXPECT_EQ(e.Posicion(), c.posicion) << c.texto;
            EXPECT_EQ(e.Texto(), c.mensaje) << c.texto;
            // what() joins the position and the text in a fixed format.
            EXPECT_EQ(std::string(e.what()), "posición " + std::to_string(c.posicion) + ": " + c.mensaje);
        }
    }
}

TEST(Expresion, AnidadoSinFinSeRechazaSinDesbordarLaPila)
{
    // Deep nesting of parentheses or of unary minus must be refused with EExpresion rather than
    // recursing without bound.
    EXPECT_THROW(AnalizarExpresion(std::string(5000, '(') + "1" + std::string(5000, ')')), EExpresion);
    EXPECT_THROW(AnalizarExpresion(std::string(5000, '-') + "1"), EExpresion);
    // Within the limit it is fine.
    EXPECT_EQ(*Evaluar(std::string(50, '(') + "1" + std::string(50, ')')).valor, 1);
}

TEST(Expresion, SinValorDiceElMotivo)
{
    // {Cero} is id 9, whose value is 0.
    TEvaluacion e = Evaluar("{PC} / {Cero}");
    EXPECT_FALSE(e.valor);
    EXPECT_EQ(e.fallo, TEvaluacion::TFallo::DivisionPorCero);

    // Only PC has a value; faltante points at the first node that had none.
    e = Evaluar("{PC} + {FDN} * 2", {{1, 20}});
    EXPECT_FALSE(e.valor);
    EXPECT_EQ(e.fallo, TEvaluacion::TFallo::FaltaValor);
    ASSERT_NE(e.faltante, nullptr);
    EXPECT_EQ(e.faltante->nombre, "FDN");

    // A missing value also where min would not need it: no value is guessed.
    e = Evaluar("min(1, {FDN})", {});
    EXPECT_EQ(e.fallo, TEvaluacion::TFallo::FaltaValor);

    // 1e200 cubed overflows a double to infinity, which is reported as NoFinito.
    e = Evaluar("{PC} * {PC} * {PC}", {{1, 1e200}});
    EXPECT_FALSE(e.valor);
    EXPECT_EQ(e.fallo, TEvaluacion::TFallo::NoFinito);
}

TEST(Expresion, LosNombresSeRecorrenEnOrden)
{
    auto arbol = AnalizarExpresion("max({B}, {A}) - {B} * 2");
    std::vector<std::pair<std::string, int>> vistos;
    RecorrerNombres(*arbol, [&](TNodoExpresion& n) { vistos.emplace_back(n.nombre, n.posicion); });
    // Names are visited left to right, repeats included, and each position is that of its opening
    // brace: the first {B} starts at character 5.
    EXPECT_EQ(vistos, (std::vector<std::pair<std::string, int>>{{"B", 5}, {"A", 10}, {"B", 17}}));
}
