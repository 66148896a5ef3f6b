#pragma once
// "Editar restricción": the minimum and maximum of one restriction, in
// percent, as nutrient levels, or as weights of an amount of dry matter.

// moc cannot parse the C++20 headers of the fixed-point type.
#ifndef Q_MOC_RUN
#include "core/currency.h"
#endif

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ovira {

class TfEdtR : public QDialog {
    Q_OBJECT
public:
    explicit TfEdtR(QWidget* parent = nullptr);
    // "&Aceptar" closes the dialog only when both limits read as numbers,
    // neither is negative and the minimum is not above the maximum (an
    // empty nutrient maximum is none); a refusal says which and why.
    void accept() override;

    // The last result of the restriction, offered by the "R" buttons when
    // greater than 0; the caller sets them before and clears them after.
    Currency LimMin, LimMax;
    // The value the maximum button puts in.
    Currency MaxVal = Currency::FromInt(100);
    // Whether the line is firm (never relaxed by a repair): shown and
    // changed by the dialog when the caller sets it, hidden when not.
    std::optional<bool> Firme;

    // An ingredient's restriction in percent.
    bool EditRestriccion(const QString& Nombre, Currency& Min, Currency& Max);
    // A nutrient's restriction in its Unidad; a maximum of 0 (none) shows
    // empty.
    bool EditRestriccionN(const QString& Nombre, Currency& Min, Currency& Max, const QString& Unidad = QString());
    // An ingredient's restriction shown as weights (in Unidad) of Peso; Min
    // and Max stay in percent. Refused (false, with a message) when Peso is
    // not above 0.
    bool EditRestriccionP(const QString& Nombre, Currency Peso, Currency& Min, Currency& Max, const QString& Unidad = QString());

private:
    bool Ejecutar(Currency& Min, Currency& Max, double escala);
    void MostrarR(double escala);
    void MostrarUnidad(const QString& unidad);
    // Refuses the limit in e with the message: focus and text selected.
    void Rechazar(QLineEdit* e, const QString& motivo);

    QLabel* nombre_;
    QLabel *unidadMin_, *unidadMax_;
    bool maximaVaciaEsNinguna_ = false;
    QLineEdit *edMin_, *edMax_;
    QCheckBox* chFirme_;
    QToolButton *sbCero_, *sbIgualMin_, *sbIgualMax_, *sbMax_, *sbRMin_, *sbRMax_;
    double rMin_ = 0, rMax_ = 0;
};

}  // namespace ovira
