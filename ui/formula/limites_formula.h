#pragma once
// The editor's two limit lists over the engine's statements: the row key
// first (hidden), then the grid columns; each cell drawn by the state of its
// last solve and, for ingredients in weight mode, as weights of Consumo.

#include "ui/library/consulta.h"

#include <QSet>
#include <functional>
#include <vector>

namespace ovira {

class TConsultasFormula;

class TLimitesFormula : public TConsulta {
    Q_OBJECT
public:
    // Model columns (grid column + 1).
    enum { cClave = 0, cUsar = 1, cNombre = 2, cValor = 3 /* price or unit */, cMin = 4, cResul = 5, cMax = 6, cAF = 7 };

    TLimitesFormula(TdmOV4& dm, bool insumos, QObject* parent = nullptr);
    const bool Insumos;

    // Rebuilds the statement from the engine's current statement and sort line.
    void Construir(const TConsultasFormula& q);

    // Weight mode and amount, and the ids outside the group (struck out).
    std::function<bool()> ModoPeso;
    std::function<double()> Cantidad;
    const std::vector<int>* FueraDeGrupo = nullptr;
    // The ids of the firm lines (never relaxed by a repair): a lock before the name.
    QSet<int> Firmes;

    // Whether the result columns hold the result of the limits shown; when
    // not, they are drawn grey (TMarcaSinFormular).
    void SetResultadoVigente(bool vigente);
    bool ResultadoVigente() const { return vigente_; }

    QVariant Crudo(int fila, int columna) const;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    bool vigente_ = true;
};

// The colours of the grid.
QColor ColorNoUsado();
// The background of a limit cell by the line's state: red where the ration
// breaks the limit, yellow where it sits on it; nothing elsewhere.
QVariant FondoLimite(bool esMinima, bool esMaxima, int estado);

}  // namespace ovira
