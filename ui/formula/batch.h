#pragma once
// "Preparar lote...": the size of a batch, the part of the ration to report
// and the weight basis.

#include <QDialog>

class QButtonGroup;
class QLineEdit;

namespace ovira {

class TfBatch : public QDialog {
    Q_OBJECT
public:
    explicit TfBatch(QWidget* parent = nullptr);
    // "&Aceptar" closes the dialog only when the size reads as a number.
    void accept() override;
    QLineEdit* ed;
    QButtonGroup* rg;      // 0 forage and concentrate, 1 forage only, 2 concentrate only
    QButtonGroup* rgBase;  // 0 as fed ("Fresca"), 1 dry matter ("Seca")
};

// Accepted with a valid amount: the amount, the report kind and the basis.
bool PedirLote(float& Monto, int& Tipo, int& Base, QWidget* padre = nullptr);

}  // namespace ovira
