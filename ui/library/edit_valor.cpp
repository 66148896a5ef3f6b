#include "ui/library/edit_valor.h"

#include "ui/comun/preguntas.h"
#include "ui/library/pedir_numero.h"
#include "ui/library/portapapeles.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace ovira {

TmsgEditValor::TmsgEditValor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("msgEditValor"));
    setWindowTitle(tr("Editar valor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    edValor = new QLineEdit(this);
    edValor->setObjectName(QStringLiteral("edValor"));
    auto* rg = new QGroupBox(tr("En base"), this);
    rg->setObjectName(QStringLiteral("rg"));
    rbFresca = new QRadioButton(tr("&Fresca"), rg);
    rbSeca = new QRadioButton(tr("&Seca"), rg);
    auto* lrg = new QHBoxLayout(rg);
    lrg->addWidget(rbFresca);
    lrg->addWidget(rbSeca);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(tr("&Aceptar"), QDialogButtonBox::AcceptRole);
    botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(edValor);
    l->addWidget(rg);
    l->addWidget(botones);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<float> LeerValorEditado(const QString& texto, const QLocale& locale)
{
    const std::optional<Currency> v = LeerNumero(texto, locale).valor;
    if (!v) return std::nullopt;
    return static_cast<float>(v->ToDouble());
}

void TmsgEditValor::accept()
{
    if (NumerosLegibles(this, {edValor}, false)) QDialog::accept();
}

bool AplicarValorEditado(float v, bool enBaseSeca, Currency& C)
{
    // The single-precision number, widened, against the stored count: a
    // number exact in single precision and unchanged stores nothing.
    const double diezmilesimos = static_cast<double>(v) * 10000.0;
    if (enBaseSeca && diezmilesimos == static_cast<double>(C.Raw())) return false;
    // A number beyond the currency's range stores 0, as unreadable text does.
    C = Currency::FromDoubleOr(static_cast<double>(v), Currency());
    return true;
}

bool TmsgEditValor::EditValor(Currency& C, bool& EnBaseSeca)
{
    const QLocale locale;
    (EnBaseSeca ? rbSeca : rbFresca)->setChecked(true);
    edValor->setText(locale.toString(C.ToDouble(), 'f', 4).remove(locale.groupSeparator()));
    edValor->selectAll();
    edValor->setFocus();
    if (Preguntas().Ejecutar(*this) != QDialog::Accepted) return false;
    const std::optional<float> v = LeerValorEditado(edValor->text(), locale);
    if (!v) return false;
    EnBaseSeca = rbSeca->isChecked();
    return AplicarValorEditado(*v, EnBaseSeca, C);
}

TmsgEditValor& msgEditValor()
{
    static QPointer<TmsgEditValor> d;
    if (!d) d = new TmsgEditValor;
    return *d;
}

}  // namespace ovira
