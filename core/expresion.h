#pragma once
// Expressions of computed nutrients: a nutrient's value for an ingredient
// computed from that ingredient's values of other nutrients.
//
// Syntax (a hand-written recursive-descent parser builds a tree; no text is
// ever run as code):
//   expresion := termino (("+" | "-" | "−") termino)*
//   termino   := factor (("*" | "×" | "/" | "÷") factor)*
//   factor    := ("+" | "-" | "−") factor | primario
//   primario  := numero | "{" nombre "}" | "(" expresion ")"
//              | ("min" | "max") "(" expresion (sep expresion)+ ")"
//   numero    := cifras [("." | ",") cifras]      (12.5 or 12,5)
//   sep       := "," | ";"
// A comma between two digits is a decimal comma: write "min(1, 5)" or
// "min(1,5; 2)". Function names ignore case ("MIN", "máx" too). Names are
// kept as written between the braces; whoever evaluates binds them to items
// (TNodoExpresion::id) by its own rule.
//
// Evaluation is in doubles; a missing value, a division by zero or a result
// that is not finite gives no value, with the reason.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovira {

struct TNodoExpresion {
    enum class TClase { Numero, Nombre, Suma, Resta, Producto, Cociente, Opuesto, Minimo, Maximo };
    TClase clase = TClase::Numero;
    int posicion = 1;             // character where the node starts (from 1, in code points)
    double numero = 0;            // Numero
    std::string nombre;           // Nombre: the text between the braces, trimmed
    int id = 0;                   // Nombre: the item bound to the name (0 until bound)
    std::unique_ptr<TNodoExpresion> a, b;  // operands (b empty for Opuesto)
};

// A syntax error: where (character from 1, in code points; one past the end
// for "the text ended too soon") and what was expected, in the user's language.
class EExpresion : public std::runtime_error {
public:
    EExpresion(int posicion, const std::string& texto);
    int Posicion() const { return posicion_; }
    const std::string& Texto() const { return texto_; }

private:
    int posicion_;
    std::string texto_;
};

// Parses UTF-8 text; throws EExpresion.
std::unique_ptr<TNodoExpresion> AnalizarExpresion(std::string_view texto);

// Visits every name node, left to right.
void RecorrerNombres(TNodoExpresion& raiz, const std::function<void(TNodoExpresion&)>& visitar);
void RecorrerNombres(const TNodoExpresion& raiz, const std::function<void(const TNodoExpresion&)>& visitar);

struct TEvaluacion {
    enum class TFallo { Ninguno, FaltaValor, DivisionPorCero, NoFinito };
    std::optional<double> valor;
    TFallo fallo = TFallo::Ninguno;
    const TNodoExpresion* faltante = nullptr;  // FaltaValor: the first name without a value
};

// Evaluates with the values of the bound names; valorDe answers nothing for
// a missing value.
TEvaluacion EvaluarExpresion(const TNodoExpresion& raiz, const std::function<std::optional<double>(int id)>& valorDe);

}  // namespace ovira
