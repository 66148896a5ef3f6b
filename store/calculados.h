#pragma once
// Computed nutrients. A nutrient whose row in Rels holds an expression is
// computed: for each ingredient its value is that expression (syntax in
// core/expresion.h) over the ingredient's own values of other nutrients, on
// dry-matter basis like every value. The store keeps the values in Vals,
// written by the same transaction that writes a value they read, so readers
// (the engine, the reports, other programs) see them as plain values.
//
// Names between braces are matched to items as the library import matches
// its columns: the exact name first (the lowest Id when several share it),
// else the one that differs only in case or accents. A price or dry-matter
// item cannot take part, nor can the nutrient itself or a cycle of computed
// nutrients. An ingredient whose value cannot be computed (a missing source
// value, a division by zero, a result beyond ±1e9) gets no value.
//
// A stored text that is not valid (written by another program, or left by
// renaming a source by hand in SQL) is not evaluated: the nutrient keeps
// its values, editable, and the nutrient window shows why.

#include "core/expresion.h"
#include "store/error_bd.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace ovira {

struct TNutrienteCalculado {
    int IdN = 0;
    QString nombre;
    QString expresion;                            // as stored
    std::shared_ptr<const TNodoExpresion> arbol;  // names bound to item ids; empty when not valid
    QString error;                                // why the stored text is not evaluated
    std::vector<int> fuentes;                     // the items it reads, each once
};

// The computed nutrients of the open file.
struct TCalculos {
    // The valid ones, each after every computed nutrient it reads.
    std::vector<TNutrienteCalculado> validos;
    // Expressions that are stored but not evaluated.
    std::vector<TNutrienteCalculado> invalidos;

    // The valid computed nutrient N, or null.
    const TNutrienteCalculado* De(int N) const;
    // The valid computed nutrients that read N, directly or through others.
    std::vector<int> Dependientes(int N) const;
    bool Vacio() const { return validos.empty() && invalidos.empty(); }
};

// An expression refused when saved; the message names the position.
class EExpresionNutriente : public EErrorBD {
public:
    EExpresionNutriente(int posicion, const QString& texto);
    int Posicion() const { return posicion_; }

private:
    int posicion_;
};

// An ingredient without a computed value, and why.
struct TSinValorCalculado {
    int IdI = 0;
    QString insumo;
    QString motivo;
};

// Longest expression Rels.Expresion holds.
inline constexpr int kLargoExpresion = 200;

// A name without case or accents: "Proteina cruda" and "proteína Cruda"
// name the same item.
QString NombrePlegado(const QString& s);

}  // namespace ovira
