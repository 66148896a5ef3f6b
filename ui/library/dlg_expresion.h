#pragma once
// The expression editor of the nutrient window: the text of a computed
// nutrient's expression, a pick of the nutrients it may read, and the error
// of the last attempt to save it (its position selected in the text).

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ovira {

class TdlgExpresion : public QDialog {
    Q_OBJECT
public:
    // nutriente: the computed nutrient's name; nombres: those it may read.
    TdlgExpresion(const QString& nutriente, const QString& texto, const QStringList& nombres, QWidget* parent = nullptr);

    QString Texto() const;
    // The refusal of the last save; posicion (from 1, in characters) gets
    // the cursor.
    void MostrarError(const QString& error, int posicion);

    QLineEdit* edExpresion;
    QComboBox* cbNutrientes;
    QLabel* lbError;

private:
    // "{name}" of the picked nutrient at the cursor.
    void Insertar();
};

}  // namespace ovira
