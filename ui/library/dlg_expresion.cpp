#include "ui/library/dlg_expresion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ovira {

namespace {
// Rels.Expresion holds up to 200 characters.
constexpr int kLargo = 200;
}  // namespace

TdlgExpresion::TdlgExpresion(const QString& nutriente, const QString& texto, const QStringList& nombres, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgExpresion"));
    setWindowTitle(tr("Expresión de «%1»").arg(nutriente));
    auto* ayuda = new QLabel(
        tr("El valor de cada insumo se calcula con sus valores de otros nutrientes (en base seca).\n"
           "Nombres entre llaves, números con punto o coma decimal, + − * /, paréntesis, min(a; b), max(a; b).\n"
           "Ejemplo: 100 - ({Proteína cruda} + {FDN} + {Extracto etéreo} + {Cenizas})\n"
           "Vacía: el nutriente deja de calcularse y conserva sus valores."),
        this);
    ayuda->setWordWrap(true);
    edExpresion = new QLineEdit(texto, this);
    edExpresion->setObjectName(QStringLiteral("edExpresion"));
    edExpresion->setMaxLength(kLargo);
    edExpresion->setMinimumWidth(460);
    cbNutrientes = new QComboBox(this);
    cbNutrientes->setObjectName(QStringLiteral("cbNutrientes"));
    cbNutrientes->addItems(nombres);
    auto* insertar = new QPushButton(tr("&Insertar"), this);
    insertar->setObjectName(QStringLiteral("btInsertar"));
    insertar->setAutoDefault(false);
    connect(insertar, &QPushButton::clicked, this, &TdlgExpresion::Insertar);
    lbError = new QLabel(this);
    lbError->setObjectName(QStringLiteral("lbError"));
    lbError->setStyleSheet(QStringLiteral("color: #b00000"));
    lbError->setWordWrap(true);
    lbError->hide();

    auto* botones = new QDialogButtonBox(this);
    botones->addButton(tr("&Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(tr("Nutriente:"), this));
    fila->addWidget(cbNutrientes, 1);
    fila->addWidget(insertar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ayuda);
    l->addWidget(edExpresion);
    l->addLayout(fila);
    l->addWidget(lbError);
    l->addWidget(botones);
}

QString TdlgExpresion::Texto() const { return edExpresion->text(); }

void TdlgExpresion::MostrarError(const QString& error, int posicion)
{
    lbError->setText(error);
    lbError->setVisible(!error.isEmpty());
    if (error.isEmpty()) return;
    // Positions count characters; the editor counts UTF-16 units.
    const QString texto = edExpresion->text();
    int unidades = 0;
    for (int c = 1; c < posicion && unidades < texto.size(); ++c) unidades += texto.at(unidades).isHighSurrogate() ? 2 : 1;
    edExpresion->setFocus();
    edExpresion->setCursorPosition(unidades);
    if (unidades < texto.size()) edExpresion->setSelection(unidades, 1);
}

void TdlgExpresion::Insertar()
{
    if (cbNutrientes->currentIndex() < 0) return;
    edExpresion->insert(QLatin1Char('{') + cbNutrientes->currentText() + QLatin1Char('}'));
    edExpresion->setFocus();
}

}  // namespace ovira
