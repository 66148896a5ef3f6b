#pragma once
// The editor's "not current" mark: once a limit, a price or a line of the
// formula changes after a solve (or after opening), the results on show are
// not those of the limits. The mark greys the result columns of the grids
// and the cost figures, and shows "Sin formular" until the next solve.
// Whatever changes the working copy (the restriction commands, the animal's
// requirements, paste, repairs) calls Marcar; the solve calls Limpiar.

#include <QObject>
#include <QPointer>
#include <vector>

class QLabel;

namespace ovira {

class TLimitesFormula;

class TMarcaSinFormular : public QObject {
    Q_OBJECT
public:
    // nota: the "Sin formular" label, shown only while marked.
    explicit TMarcaSinFormular(QLabel* nota, QObject* parent = nullptr);

    // The lists whose result columns are greyed, and the labels of figures
    // that come from the last solve.
    void Vigilar(TLimitesFormula* lista);
    void Vigilar(QLabel* cifra);

    void Marcar();
    void Limpiar();
    bool Marcada() const { return marcada_; }

    // The colour of a figure that is not current.
    static QColor Color();

signals:
    void cambiada(bool marcada);

private:
    void Aplicar();

    QPointer<QLabel> nota_;
    std::vector<QPointer<TLimitesFormula>> listas_;
    std::vector<QPointer<QLabel>> cifras_;
    bool marcada_ = false;
};

}  // namespace ovira
