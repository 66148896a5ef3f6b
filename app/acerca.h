#pragma once
// The about box (window code 1).

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace ovira {

struct TOV4rec;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // info: the data module's record of the open (or last opened) file.
    explicit TAboutBox(const TOV4rec& info, QWidget* parent = nullptr);
    QLabel* ProductName;
    QLabel* Version;
    QLabel* BaseDatos;
    QPlainTextEdit* Memo;
};

}  // namespace ovira
