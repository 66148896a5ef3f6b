/*
 * Parses an arithmetic expression over numbers, {named} values, min and max into a tree of
 * TNodoExpresion, walks the tree's named leaves, and evaluates it. TAnalizador is a
 * recursive-descent parser: Expresion handles + and -, Termino handles * and /, Factor handles
 * unary signs, and Primario handles numbers, names, parentheses and functions. All of them share
 * the byte cursor i_, and every node records the 1-based character position where its construct
 * starts. Syntax errors throw EExpresion at such a position. TEvaluador computes values bottom-up,
 * gets each name's value from a caller's callback, and keeps only the first failure.
 */
#include "core/expresion.h"

#include "core/traduccion.h"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace ovira {

namespace {

constexpr const char* kContexto = "Expresion";
// Deep enough for any expression that fits the 200 characters of a stored
// one; a guard against a stack overflow on hostile text.
constexpr int kProfundidadMaxima = 100;

std::string T(const char* texto) { return Traducir(kContexto, texto); }

using TNodo = TNodoExpresion;
using TClase = TNodoExpresion::TClase;

class TAnalizador {
public:
    explicit TAnalizador(std::string_view s) : s_(s) {}

    // The whole text must be consumed: for "1 2", parsing stops after 1, and the digit 2 yields
    // the "operator or end expected" message.
    std::unique_ptr<TNodo> Todo()
    {
        Blancos();
        if (Fin()) ErrorEn(0, T(QT_TRANSLATE_NOOP("Expresion", "la expresión está vacía")));
        auto r = Expresion();
        Blancos();
        if (!Fin()) Inesperado(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba un operador o el final de la expresión")));
        return r;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
    int profundidad_ = 0;

    bool Fin() const { return i_ >= s_.size(); }

    // Code points before byte offset b, plus one.
    int Posicion(size_t b) const
    {
        int n = 1;
        for (size_t k = 0; k < b && k < s_.size(); ++k)
            if ((static_cast<unsigned char>(s_[k]) & 0xC0) != 0x80) ++n;
        return n;
    }

    [[noreturn]] void Error(const std::string& que) const { ErrorEn(i_, que); }
    [[noreturn]] void ErrorEn(size_t b, const std::string& que) const { throw EExpresion(Posicion(b), que); }

    // At a character no expression uses, that is the error; else what was
    // expected there.
    [[noreturn]] void Inesperado(const std::string& esperado) const
    {
        // An unknown character is reported as invalid; a known symbol, a digit, a letter or the
        // end gets the expected-token message instead.
        if (!Fin()) {
            const std::string_view c = UnCaracter(i_);
            static constexpr std::string_view kConocidos[] = {"+", "-", "*", "/", "(", ")", "{", "}", ",", ";", ".",
                                                              "\u2212", "\u00D7", "\u00F7"};
            const bool conocido = std::find(std::begin(kConocidos), std::end(kConocidos), c) != std::end(kConocidos);
            if (!conocido && !EsCifra(c[0]) && !EsLetra(c[0]))
                Error(ConArgumentos(T(QT_TRANSLATE_NOOP("Expresion", "carácter no válido «%1»")), {std::string(c)}));
        }
        Error(esperado);
    }

    void Blancos()
    {
        while (!Fin() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }

    // Takes one of the given spellings of a symbol at the current place.
    bool Toma(std::initializer_list<std::string_view> formas)
    {
        // The first spelling that matches is taken and the cursor moves past it.
        for (std::string_view f : formas)
            if (s_.substr(i_, f.size()) == f) {
                i_ += f.size();
                return true;
            }
        return false;
    }

    std::unique_ptr<TNodo> Nodo(TClase c, size_t b, std::unique_ptr<TNodo> a = {}, std::unique_ptr<TNodo> d = {}) const
    {
        auto n = std::make_unique<TNodo>();
        n->clase = c;
        n->posicion = Posicion(b);
        n->a = std::move(a);
        n->b = std::move(d);
        return n;
    }

    std::unique_ptr<TNodo> Expresion()
    {
        // Depth is counted only here and in Signo, which every parenthesis, function argument and
        // unary sign passes through; 101 nested "(" exceed the limit.
        if (++profundidad_ > kProfundidadMaxima)
            Error(T(QT_TRANSLATE_NOOP("Expresion", "la expresión anida demasiados paréntesis u operadores")));
        const size_t inicio = i_;
        auto r = Termino();
        for (;;) {
            Blancos();
            TClase c;
            if (Toma({"+"})) c = TClase::Suma;
            else if (Toma({"-", "\u2212"})) c = TClase::Resta;
            else break;
            // Left-associative: "1-2-3" builds ((1-2)-3), and each node takes the position where
            // its leftmost operand began.
            r = Nodo(c, inicio, std::move(r), Termino());
        }
        --profundidad_;
        return r;
    }

    std::unique_ptr<TNodo> Termino()
    {
        Blancos();
        const size_t inicio = i_;
        auto r = Factor();
        for (;;) {
            Blancos();
            TClase c;
            if (Toma({"*", "\u00D7"})) c = TClase::Producto;
            else if (Toma({"/", "\u00F7"})) c = TClase::Cociente;
            else break;
            r = Nodo(c, inicio, std::move(r), Factor());
        }
        return r;
    }

    std::unique_ptr<TNodo> Factor()
    {
        Blancos();
        const size_t inicio = i_;
        // A unary plus adds no node and returns its operand as it is.
        if (Toma({"+"})) return Signo(inicio, false);
        if (Toma({"-", "\u2212"})) return Signo(inicio, true);
        return Primario();
    }

    std::unique_ptr<TNodo> Signo(size_t inicio, bool opuesto)
    {
        // Each sign in "---1" counts one level of depth.
        if (++profundidad_ > kProfundidadMaxima)
            Error(T(QT_TRANSLATE_NOOP("Expresion", "la expresión anida demasiados paréntesis u operadores")));
        auto f = Factor();
        --profundidad_;
        if (!opuesto) return f;
        return Nodo(TClase::Opuesto, inicio, std::move(f));
    }

    static bool EsCifra(char c) { return c >= '0' && c <= '9'; }
    static bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (static_cast<unsigned char>(c) >= 0x80); }

    std::unique_ptr<TNodo> Primario()
    {
        Blancos();
        const auto operando = [this] { Error(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba un número, un {nombre}, «(», min o max"))); };
        if (Fin()) operando();
        const char c = s_[i_];
        if (EsCifra(c)) return Numero();
        if (c == '{') return Nombre();
        if (c == '(') {
            ++i_;
            auto r = Expresion();
            Blancos();
            if (!Toma({")"})) Inesperado(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba «)»")));
            return r;
        }
        const std::string_view aqui = UnCaracter(i_);
        // A closer or binary operator where an operand should be gets the "operand expected"
        // message; + and - never reach here because Factor takes them.
        if (aqui == ")" || aqui == "*" || aqui == "/" || aqui == "," || aqui == ";" || aqui == "\u00D7" || aqui == "\u00F7") operando();
        // Any ASCII letter or non-ASCII byte starts a function word.
        if (EsLetra(c)) return Funcion();
        Error(ConArgumentos(T(QT_TRANSLATE_NOOP("Expresion", "carácter no válido «%1»")), {std::string(aqui)}));
    }

    // The whole UTF-8 character at byte b.
    std::string_view UnCaracter(size_t b) const
    {
        size_t e = b + 1;
        while (e < s_.size() && (static_cast<unsigned char>(s_[e]) & 0xC0) == 0x80) ++e;
        return s_.substr(b, e - b);
    }

    std::unique_ptr<TNodo> Numero()
    {
        const size_t inicio = i_;
        std::string texto;
        while (!Fin() && EsCifra(s_[i_])) texto += s_[i_++];
        bool decimales = false;
        if (!Fin() && s_[i_] == '.') {
            ++i_;
            // "3." with no digit after it is an error.
            if (Fin() || !EsCifra(s_[i_])) Error(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba una cifra después del separador decimal")));
            decimales = true;
        } else if (i_ + 1 < s_.size() && s_[i_] == ',' && EsCifra(s_[i_ + 1])) {
            ++i_;  // a decimal comma: a comma between digits
            decimales = true;
        }
        if (decimales) {
            texto += '.';
            while (!Fin() && EsCifra(s_[i_])) texto += s_[i_++];
        }
        auto n = Nodo(TClase::Numero, inicio);
        // from_chars ignores the process locale, which Qt sets from the user's.
        std::from_chars(texto.data(), texto.data() + texto.size(), n->numero);
        return n;
    }

    std::unique_ptr<TNodo> Nombre()
    {
        const size_t inicio = i_++;
        // Another "{" before the closing one is an error reported at the first brace: "{a{b}"
        // fails.
        const size_t cierre = s_.find('}', i_);
        const size_t otra = s_.find('{', i_);
        if (cierre == std::string_view::npos || (otra != std::string_view::npos && otra < cierre))
            ErrorEn(inicio, T(QT_TRANSLATE_NOOP("Expresion", "falta «}» que cierre el nombre")));
        // Blanks around the name are trimmed: "{ peso }" gives "peso".
        std::string_view nombre = s_.substr(i_, cierre - i_);
        while (!nombre.empty() && (nombre.front() == ' ' || nombre.front() == '\t')) nombre.remove_prefix(1);
        while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '\t')) nombre.remove_suffix(1);
        if (nombre.empty()) ErrorEn(inicio, T(QT_TRANSLATE_NOOP("Expresion", "falta el nombre entre las llaves")));
        i_ = cierre + 1;
        auto n = Nodo(TClase::Nombre, inicio);
        n->nombre = std::string(nombre);
        return n;
    }

    std::unique_ptr<TNodo> Funcion()
    {
        const size_t inicio = i_;
        while (!Fin() && (EsLetra(s_[i_]) || EsCifra(s_[i_]) || s_[i_] == '_')) ++i_;
        // Only ASCII letters are lowercased, so "MÁX" becomes "mÁx", which is why the mixed
        // spellings are listed.
        std::string palabra(s_.substr(inicio, i_ - inicio));
        for (char& c : palabra)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        TClase clase;
        if (palabra == "min" || palabra == "mín" || palabra == "mÍn") clase = TClase::Minimo;
        else if (palabra == "max" || palabra == "máx" || palabra == "mÁx") clase = TClase::Maximo;
        else
            ErrorEn(inicio, ConArgumentos(T(QT_TRANSLATE_NOOP("Expresion", "«%1» no es una función: los nombres van entre llaves, {%1}")),
                                          {std::string(s_.substr(inicio, i_ - inicio))}));
        Blancos();
        if (!Toma({"("})) Error(ConArgumentos(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba «(» después de %1")), {palabra}));
        auto r = Expresion();
        // At least two arguments are needed; more fold to the left: max(1;2;3) becomes
        // max(max(1,2),3).
        int argumentos = 1;
        for (;;) {
            Blancos();
            if (Toma({",", ";"})) {
                r = Nodo(clase, inicio, std::move(r), Expresion());
                ++argumentos;
            } else if (argumentos >= 2 && Toma({")"})) {
                return r;
            } else if (argumentos >= 2) {
                Inesperado(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba «,», «;» o «)»")));
            } else {
                Inesperado(T(QT_TRANSLATE_NOOP("Expresion", "se esperaba «,» o «;» entre los dos argumentos")));
            }
        }
    }
};

template <class N, class F>
void Recorrer(N& n, const F& visitar)
{
    // Preorder, left before right, so names are visited in the order they appear in the text.
    if (n.clase == TClase::Nombre) visitar(n);
    if (n.a) Recorrer(*n.a, visitar);
    if (n.b) Recorrer(*n.b, visitar);
}

struct TEvaluador {
    // A reference to the caller's function: the evaluator must not outlive the call that made it.
    const std::function<std::optional<double>(int)>& valorDe;
    TEvaluacion r;

    std::optional<double> Valor(const TNodo& n)
    {
        switch (n.clase) {
        case TClase::Numero: return n.numero;
        case TClase::Nombre: {
            const auto v = valorDe(n.id);
            // The missing value is recorded, and the nullopt then spreads up through every node
            // above it.
            if (!v) Fallo(TEvaluacion::TFallo::FaltaValor, &n);
            return v;
        }
        case TClase::Opuesto: {
            const auto a = Valor(*n.a);
            return a ? std::optional<double>(-*a) : std::nullopt;
        }
        default: break;
        }
        // Both operands are evaluated, so the first missing value is named
        // whichever branch it sits in.
        const auto a = Valor(*n.a);
        const auto b = Valor(*n.b);
        // A missing operand ends the evaluation before the division check, so "{a}/0" with a
        // missing reports FaltaValor.
        if (!a || !b) return std::nullopt;
        switch (n.clase) {
        case TClase::Suma: return *a + *b;
        case TClase::Resta: return *a - *b;
        case TClase::Producto: return *a * *b;
        case TClase::Cociente:
            // A divisor of -0.0 compares equal to 0 as well.
            if (*b == 0) {
                Fallo(TEvaluacion::TFallo::DivisionPorCero, &n);
                return std::nullopt;
            }
            return *a / *b;
        case TClase::Minimo: return std::min(*a, *b);
        case TClase::Maximo: return std::max(*a, *b);
        default: return std::nullopt;
        }
    }

    void Fallo(TEvaluacion::TFallo f, const TNodo* n)
    {
        // Only the first failure is kept; with the left operand evaluated first, the leftmost
        // missing name is the one reported.
        if (r.fallo != TEvaluacion::TFallo::Ninguno) return;
        r.fallo = f;
        if (f == TEvaluacion::TFallo::FaltaValor) r.faltante = n;
    }
};

}  // namespace

// The message carries the position in front; texto_ keeps the bare text.
EExpresion::EExpresion(int posicion, const std::string& texto)
    : std::runtime_error(ConArgumentos(Traducir(kContexto, QT_TRANSLATE_NOOP("Expresion", "posición %1: %2")),
                                       {std::to_string(posicion), texto})),
      posicion_(posicion),
      texto_(texto)
{
}

std::unique_ptr<TNodoExpresion> AnalizarExpresion(std::string_view texto) { return TAnalizador(texto).Todo(); }

void RecorrerNombres(TNodoExpresion& raiz, const std::function<void(TNodoExpresion&)>& visitar) { Recorrer(raiz, visitar); }

void RecorrerNombres(const TNodoExpresion& raiz, const std::function<void(const TNodoExpresion&)>& visitar)
{
    Recorrer(raiz, visitar);
}

TEvaluacion EvaluarExpresion(const TNodoExpresion& raiz, const std::function<std::optional<double>(int id)>& valorDe)
{
    TEvaluador e{valorDe, {}};
    const auto v = e.Valor(raiz);
    // An infinite or NaN result, for example 1e308*10, becomes NoFinito, and no value is set.
    if (v && !std::isfinite(*v)) {
        e.Fallo(TEvaluacion::TFallo::NoFinito, &raiz);
        return e.r;
    }
    if (v) e.r.valor = v;
    return e.r;
}

}  // namespace ovira
