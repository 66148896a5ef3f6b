#pragma once
// "Cómo hacerla posible": the repairs of a formula that could not be met,
// shown beside the designed warning. Each single repair, and the combined
// one, has its "Aplicar" button; the editor writes the new limits into the
// working copy and solves again (Cancelar before saving undoes it, as any
// edit).

#ifndef Q_MOC_RUN
#include "engine/reparacion.h"
#endif

#include <QDialog>
#include <vector>

class QTableWidget;

namespace ovira {

class TfReparacion : public QDialog {
    Q_OBJECT
public:
    // unidad: the unit of the group's price item, for the costs.
    TfReparacion(const TReparaciones& r, const QString& unidad, QWidget* padre);

signals:
    // The limits to write, in order.
    void Aplicar(const std::vector<TCambioLimite>& cambios);

private:
    void Fila(const QString& texto, std::vector<TCambioLimite> cambios);
    QTableWidget* tabla_ = nullptr;
};

}  // namespace ovira
