#pragma once
// Driving widgets as a user does: the item picker's answer and a click on
// a grid's column title.

#include "ui/library/add_gins.h"
#include "ui/library/grid.h"

#include <QDialog>
#include <QHeaderView>
#include <QTest>
#include <QStringList>
#include <functional>

namespace ovira::test {

// Answers the item picker: records the offered names and ticks the named
// ones (every one with kTodos).
inline const QStringList kTodos = {QStringLiteral("*")};

inline std::function<bool(QDialog&)> Marcar(const QStringList& nombres, QStringList* ofrecidos = nullptr)
{
    return [=](QDialog& d) {
        auto& p = static_cast<TfrmAddGIns&>(d);
        auto* m = p.Grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString n = m->index(r, 2).data().toString();
            if (ofrecidos) *ofrecidos << n;
            if (nombres == kTodos || nombres.contains(n)) {
                p.Grid()->IrA(r, 2);
                p.CambiarSel();
            }
        }
        return true;
    };
}

// A mouse click on the title of model column c of grid g (shown).
inline void ClicTitulo(TGridOV& g, int c)
{
    QHeaderView* h = g.horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 4, h->height() / 2));
}

}  // namespace ovira::test
