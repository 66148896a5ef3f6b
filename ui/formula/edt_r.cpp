#include "ui/formula/edt_r.h"

#include "ui/comun/preguntas.h"
#include "ui/formula/numeros.h"
#include "ui/library/pedir_numero.h"
#include "ui/library/portapapeles.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ovira {

namespace {
QToolButton* Boton(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setText(texto);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

TfEdtR::TfEdtR(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fEdtR"));
    setWindowTitle(tr("Editar restricción"));
    auto* v = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(tr("Restricción: "), this));
    nombre_ = new QLabel(this);
    nombre_->setObjectName(QStringLiteral("lbNombre"));
    QFont f = nombre_->font();
    f.setBold(true);
    nombre_->setFont(f);
    fila->addWidget(nombre_, 1);
    v->addLayout(fila);

    auto* g = new QGridLayout;
    edMin_ = new QLineEdit(this);
    edMin_->setObjectName(QStringLiteral("edMin"));
    edMax_ = new QLineEdit(this);
    edMax_->setObjectName(QStringLiteral("edMax"));
    for (QLineEdit* e : {edMin_, edMax_}) e->setAlignment(Qt::AlignRight);
    auto* lMin = new QLabel(tr("&Mínima:"), this);
    lMin->setBuddy(edMin_);
    auto* lMax = new QLabel(tr("&Máxima:"), this);
    lMax->setBuddy(edMax_);
    sbCero_ = Boton(this, "sbCero", QStringLiteral("0"));
    sbIgualMin_ = Boton(this, "sbIgualMin", QStringLiteral("="));
    sbRMin_ = Boton(this, "sbRMin", QStringLiteral("R"));
    sbMax_ = Boton(this, "sbMax", QStringLiteral("100"));
    sbIgualMax_ = Boton(this, "sbIgualMax", QStringLiteral("="));
    sbRMax_ = Boton(this, "sbRMax", QStringLiteral("R"));
    // The line's unit beside each limit.
    unidadMin_ = new QLabel(this);
    unidadMin_->setObjectName(QStringLiteral("lbUnidadMin"));
    unidadMax_ = new QLabel(this);
    unidadMax_->setObjectName(QStringLiteral("lbUnidadMax"));
    g->addWidget(lMin, 0, 0);
    g->addWidget(edMin_, 0, 1);
    g->addWidget(unidadMin_, 0, 2);
    g->addWidget(sbCero_, 0, 3);
    g->addWidget(sbIgualMin_, 0, 4);
    g->addWidget(sbRMin_, 0, 5);
    g->addWidget(lMax, 1, 0);
    g->addWidget(edMax_, 1, 1);
    g->addWidget(unidadMax_, 1, 2);
    g->addWidget(sbMax_, 1, 3);
    g->addWidget(sbIgualMax_, 1, 4);
    g->addWidget(sbRMax_, 1, 5);
    v->addLayout(g);
    chFirme_ = new QCheckBox(tr("Lí&nea firme: nunca se relaja al reparar una fórmula imposible"), this);
    chFirme_->setObjectName(QStringLiteral("chFirme"));
    v->addWidget(chFirme_);

    auto* botones = new QDialogButtonBox(this);
    botones->addButton(tr("&Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btAceptar"));
    botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btCancelar"));
    v->addWidget(botones);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(sbCero_, &QToolButton::clicked, this, [this] { edMin_->setText(Fijo4(0)); });
    connect(sbIgualMin_, &QToolButton::clicked, this, [this] { edMin_->setText(edMax_->text()); });
    connect(sbIgualMax_, &QToolButton::clicked, this, [this] { edMax_->setText(edMin_->text()); });
    connect(sbMax_, &QToolButton::clicked, this, [this] {
        if (sbMax_->text() == QLatin1String("L"))
            edMax_->clear();
        else
            edMax_->setText(Fijo4(MaxVal.ToDouble()));
    });
    connect(sbRMin_, &QToolButton::clicked, this, [this] { edMin_->setText(Fijo4(rMin_)); });
    connect(sbRMax_, &QToolButton::clicked, this, [this] { edMax_->setText(Fijo4(rMax_)); });
}

void TfEdtR::MostrarR(double escala)
{
    rMin_ = LimMin.ToDouble() * escala;
    rMax_ = LimMax.ToDouble() * escala;
    sbRMin_->setVisible(LimMin > Currency());
    sbRMax_->setVisible(LimMax > Currency());
    // What each button puts in its edit.
    sbCero_->setToolTip(tr("Mínima en 0"));
    sbIgualMin_->setToolTip(tr("Mínima igual a la máxima"));
    sbIgualMax_->setToolTip(tr("Máxima igual a la mínima"));
    sbRMin_->setToolTip(tr("Mínima igual al último resultado: %1").arg(Fijo4(rMin_)));
    sbRMax_->setToolTip(tr("Máxima igual al último resultado: %1").arg(Fijo4(rMax_)));
    if (sbMax_->text() == QLatin1String("L"))
        sbMax_->setToolTip(tr("Sin máxima (la deja vacía)"));
    else if (sbMax_->text() == QLatin1String("Max"))
        sbMax_->setToolTip(tr("Máxima igual a la cantidad: %1").arg(Fijo4(MaxVal.ToDouble())));
    else
        sbMax_->setToolTip(tr("Máxima en %1").arg(Fijo4(MaxVal.ToDouble())));
}

void TfEdtR::MostrarUnidad(const QString& unidad)
{
    for (QLabel* l : {unidadMin_, unidadMax_}) {
        l->setText(unidad);
        l->setVisible(!unidad.isEmpty());
    }
}

void TfEdtR::Rechazar(QLineEdit* e, const QString& motivo)
{
    Preguntas().Avisar(this, motivo, TIcono::Error);
    e->setFocus();
    e->selectAll();
}

void TfEdtR::accept()
{
    // An empty limit is no limit; anything else must read as a number.
    if (!NumerosLegibles(this, {edMin_, edMax_}, true)) return;
    // The stored limits cannot be negative, and a minimum above the maximum
    // cannot be met: said here, in the words of the dialog.
    const Currency mn = LeerMonedaUsuario(edMin_->text());
    const Currency mx = LeerMonedaUsuario(edMax_->text());
    if (mn < Currency()) return Rechazar(edMin_, tr("La mínima no puede ser negativa."));
    if (mx < Currency()) return Rechazar(edMax_, tr("La máxima no puede ser negativa."));
    const bool sinMaxima = maximaVaciaEsNinguna_ && mx == Currency();
    if (!sinMaxima && mn > mx)
        return Rechazar(edMin_, tr("La mínima (%1) es mayor que la máxima (%2).")
                                    .arg(TextoNumero(mn.ToDouble(), QLocale()), TextoNumero(mx.ToDouble(), QLocale())));
    QDialog::accept();
}

bool TfEdtR::Ejecutar(Currency& Min, Currency& Max, double escala)
{
    MostrarR(escala);
    chFirme_->setVisible(Firme.has_value());
    chFirme_->setChecked(Firme.value_or(false));
    edMin_->setFocus();
    if (Preguntas().Ejecutar(*this) != QDialog::Accepted) return false;
    if (Firme) Firme = chFirme_->isChecked();
    for (const QLineEdit* e : {edMin_, edMax_})
        if (!e->text().trimmed().isEmpty() && !LeerNumeroUsuario(e->text())) return false;
    Currency mn = LeerMonedaUsuario(edMin_->text());
    Currency mx = LeerMonedaUsuario(edMax_->text());
    if (escala != 1.0) {
        // Weights back to percent of the amount.
        mn = Currency::FromDoubleOr(mn.ToDouble() / escala, Currency());
        mx = Currency::FromDoubleOr(mx.ToDouble() / escala, Currency());
    }
    Min = mn;
    Max = mx;
    return true;
}

bool TfEdtR::EditRestriccion(const QString& Nombre, Currency& Min, Currency& Max)
{
    nombre_->setText(Nombre);
    MostrarUnidad(QStringLiteral("%"));
    maximaVaciaEsNinguna_ = false;
    sbMax_->setText(QStringLiteral("100"));
    MaxVal = Currency::FromInt(100);
    edMin_->setText(Fijo4(Min.ToDouble()));
    edMax_->setText(Fijo4(Max.ToDouble()));
    return Ejecutar(Min, Max, 1.0);
}

bool TfEdtR::EditRestriccionN(const QString& Nombre, Currency& Min, Currency& Max, const QString& Unidad)
{
    nombre_->setText(Nombre);
    MostrarUnidad(Unidad);
    maximaVaciaEsNinguna_ = true;
    sbMax_->setText(QStringLiteral("L"));
    edMin_->setText(Fijo4(Min.ToDouble()));
    if (Max == Currency())
        edMax_->clear();
    else
        edMax_->setText(Fijo4(Max.ToDouble()));
    return Ejecutar(Min, Max, 1.0);
}

bool TfEdtR::EditRestriccionP(const QString& Nombre, Currency Peso, Currency& Min, Currency& Max, const QString& Unidad)
{
    if (Peso <= Currency()) {
        // Weights of nothing cannot be turned back into percentages.
        Preguntas().Avisar(parentWidget(),
                           tr("La cantidad de materia seca debe ser mayor que cero para editar las restricciones en peso."),
                           TIcono::Advertencia);
        return false;
    }
    const double escala = Peso.ToDouble() / 100.0;
    nombre_->setText(Nombre);
    MostrarUnidad(Unidad);
    maximaVaciaEsNinguna_ = false;
    sbMax_->setText(QStringLiteral("Max"));
    MaxVal = Peso;
    edMin_->setText(Fijo4(Min.ToDouble() * escala));
    edMax_->setText(Fijo4(Max.ToDouble() * escala));
    return Ejecutar(Min, Max, escala);
}

}  // namespace ovira
