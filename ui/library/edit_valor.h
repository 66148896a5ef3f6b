#pragma once
// The value editor of the ingredient and nutrient windows: one value, typed
// on dry ("&Seca") or fresh ("&Fresca") basis. Made once and reused.

// moc cannot parse the C++20 headers below the value type.
#ifndef Q_MOC_RUN
#include "core/currency.h"
#endif

#include <QDialog>
#include <optional>

class QLineEdit;
class QRadioButton;

namespace ovira {

class TmsgEditValor : public QDialog {
    Q_OBJECT
public:
    explicit TmsgEditValor(QWidget* parent = nullptr);
    // OK closes the editor only when the value reads as a number.
    void accept() override;

    // Shows C (four decimals, the locale's separator) with the basis of
    // EnBaseSeca preselected. OK answers whether something is to be stored:
    // on dry basis an unchanged number stores nothing; text that is not a
    // number is refused and the editor stays open. C and EnBaseSeca then
    // hold what was typed.
    bool EditValor(Currency& C, bool& EnBaseSeca);

    QLineEdit* edValor;
    QRadioButton* rbFresca;
    QRadioButton* rbSeca;
};

// The one value editor of the program, made on first use.
TmsgEditValor& msgEditValor();

// The value editor's reading of the typed text: a single-precision number
// with the locale's decimal separator or a plain point; nothing when the
// text is not a number.
std::optional<float> LeerValorEditado(const QString& texto, const QLocale& locale);
// Steps 4 and 5 of the editor after OK: whether v (read on the given basis)
// is to be stored over C, and then C's new value.
bool AplicarValorEditado(float v, bool enBaseSeca, Currency& C);

}  // namespace ovira
