#include "app/acerca.h"

#include "app/logo.h"
#include "app/version.h"
#include "store/info_base.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ovira {

TAboutBox::TAboutBox(const TOV4rec& info, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Acerca de %1").arg(QStringLiteral("Ovira DM")));
    setFixedSize(403, 270);
    auto* imagen = new QLabel(this);
    imagen->setGeometry(8, 8, 120, 120);
    imagen->setPixmap(Logo(QSize(120, 120)));
    ProductName = new QLabel(QStringLiteral("Ovira DM"), this);
    QFont f = ProductName->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    ProductName->setFont(f);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(140, 10, 250, 28);
    Version = new QLabel(tr("Versión: ") + VersionPrograma(), this);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(140, 44, 250, 20);
    BaseDatos = new QLabel(tr("Base de datos: %1").arg(info.Version), this);
    BaseDatos->setObjectName(QStringLiteral("BaseDatos"));
    BaseDatos->setGeometry(140, 68, 250, 20);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setPlainText(LineasVersion().join(QLatin1Char('\n')));
    Memo->setGeometry(8, 136, 387, 90);
    auto* ok = new QPushButton(tr("&Aceptar"), this);
    ok->setDefault(true);
    ok->setGeometry(160, 234, 83, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ovira
