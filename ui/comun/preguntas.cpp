#include "ui/comun/preguntas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ovira {

namespace {
TPreguntasCuadros g_cuadros;
TPreguntas* g_actual = &g_cuadros;

QMessageBox::Icon Icono(TIcono i)
{
    switch (i) {
    case TIcono::Informacion: return QMessageBox::Information;
    case TIcono::Advertencia: return QMessageBox::Warning;
    case TIcono::Error: return QMessageBox::Critical;
    case TIcono::Pregunta: return QMessageBox::Question;
    case TIcono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

QString Titulo() { return QApplication::applicationDisplayName(); }
}  // namespace

bool TPreguntasCuadros::Confirmar(QWidget* padre, const QString& texto, TIcono icono)
{
    QMessageBox m(Icono(icono), Titulo(), texto, QMessageBox::NoButton, padre);
    QPushButton* si = m.addButton(tr("&Sí"), QMessageBox::YesRole);
    QPushButton* no = m.addButton(tr("&No"), QMessageBox::NoRole);
    m.setDefaultButton(si);
    m.setEscapeButton(no);
    m.exec();
    return m.clickedButton() == si;
}

TDecision TPreguntasCuadros::Decidir(QWidget* padre, const QString& texto)
{
    QMessageBox m(QMessageBox::Question, Titulo(), texto, QMessageBox::NoButton, padre);
    QPushButton* si = m.addButton(tr("&Sí"), QMessageBox::YesRole);
    QPushButton* no = m.addButton(tr("&No"), QMessageBox::NoRole);
    QPushButton* cancelar = m.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    m.setDefaultButton(si);
    m.setEscapeButton(cancelar);
    m.exec();
    return m.clickedButton() == si ? TDecision::Si : m.clickedButton() == no ? TDecision::No : TDecision::Cancelar;
}

void TPreguntasCuadros::Avisar(QWidget* padre, const QString& texto, TIcono icono)
{
    QMessageBox m(Icono(icono), Titulo(), texto, QMessageBox::NoButton, padre);
    m.addButton(tr("&Aceptar"), QMessageBox::AcceptRole);
    m.exec();
}

void TPreguntasCuadros::Mensaje(QWidget* padre, const QString& titulo, const QString& texto)
{
    QMessageBox m(QMessageBox::NoIcon, titulo, texto, QMessageBox::NoButton, padre);
    m.addButton(tr("&Aceptar"), QMessageBox::AcceptRole);
    m.exec();
}

std::optional<QString> TPreguntasCuadros::Entrada(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                                 const QString& inicial)
{
    QInputDialog d(padre);
    d.setWindowTitle(titulo);
    d.setLabelText(etiqueta);
    d.setTextValue(inicial);
    d.setOkButtonText(tr("&Aceptar"));
    d.setCancelButtonText(tr("Cancelar"));
    AjustarAnchoAlTitulo(d);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

void AjustarAnchoAlTitulo(QDialog& d)
{
    // The title bar also holds the window's icon and buttons.
    constexpr int kMarcoTitulo = 160;
    const int ancho = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(d.windowTitle()) + kMarcoTitulo;
    if (d.minimumWidth() < ancho) d.setMinimumWidth(ancho);
}

int TPreguntas::Ejecutar(QDialog& d)
{
    AjustarAnchoAlTitulo(d);
    return d.exec();
}

TPreguntas& Preguntas() { return *g_actual; }

TPreguntas* SetPreguntas(TPreguntas* p)
{
    TPreguntas* antes = g_actual;
    g_actual = p ? p : &g_cuadros;
    return antes;
}

}  // namespace ovira
