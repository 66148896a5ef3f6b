#include "app/logo.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace ovira {

QFont FuenteQueCabe(QFont f, const QString& texto, int pixeles, int ancho)
{
    f.setPixelSize(pixeles);
    while (pixeles > 4 && QFontMetrics(f).horizontalAdvance(texto) > ancho) f.setPixelSize(--pixeles);
    return f;
}

QPixmap Logo(const QSize& tamano)
{
    QPixmap p(tamano);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, tamano.width(), tamano.height());
    fondo.setColorAt(0, QColor(46, 125, 50));
    fondo.setColorAt(1, QColor(165, 214, 167));
    g.fillRect(p.rect(), fondo);
    // A few hills of pasture.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 40));
    const int w = tamano.width(), h = tamano.height();
    g.drawEllipse(QPointF(w * 0.2, h * 1.1), w * 0.45, h * 0.45);
    g.drawEllipse(QPointF(w * 0.8, h * 1.2), w * 0.5, h * 0.5);
    QFont f = g.font();
    f.setBold(true);
    const int margen = std::max(2, w / 16);
    g.setFont(FuenteQueCabe(f, kNombreLogo, std::max(12, h / 4), w - 2 * margen));
    g.setPen(Qt::white);
    g.drawText(p.rect().adjusted(0, 0, 0, -h / 6), Qt::AlignCenter, kNombreLogo);
    f.setBold(false);
    const QString lema = QCoreApplication::translate("Logo", kLemaLogo);
    g.setFont(FuenteQueCabe(f, lema, std::max(8, h / 14), w - 2 * margen));
    g.drawText(p.rect().adjusted(0, h / 3, 0, 0), Qt::AlignCenter, lema);
    return p;
}

}  // namespace ovira
