// The value editor: what it shows, what it reads and when it stores.
#include "ui/library/edit_valor.h"

#include "tests/ui/library/prueba_biblio.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace ovira::test {
namespace {

// Types texto on the given basis and presses the given button.
std::function<bool(QDialog&)> Teclear(QString texto, bool seca, QString* mostrado = nullptr, bool* secaMostrada = nullptr)
{
    return [=](QDialog& d) {
        auto& e = static_cast<TmsgEditValor&>(d);
        if (mostrado) *mostrado = e.edValor->text();
        if (secaMostrada) *secaMostrada = e.rbSeca->isChecked();
        e.edValor->setText(texto);
        (seca ? e.rbSeca : e.rbFresca)->setChecked(true);
        return true;
    };
}

TEST(EditValor, MuestraCuatroDecimalesConElSeparadorDelLocale)
{
    TPreguntasPrueba r;
    for (auto [locale, esperado] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "1234.5000"},
                                    std::pair{QLocale(QLocale::Spanish, QLocale::Spain), "1234,5000"}}) {
        LocaleDe l(locale);
        QString mostrado;
        bool seca = false;
        r.manejadores = {Teclear("7", true, &mostrado, &seca)};
        Currency C = Currency::FromRaw(12345000);
        bool enSeca = true;
        EXPECT_TRUE(msgEditValor().EditValor(C, enSeca));
        EXPECT_EQ(mostrado, esperado);
        EXPECT_TRUE(seca);
        EXPECT_EQ(C.Raw(), 70000);
    }
    EXPECT_EQ(r.dialogos.front(), "Editar valor");
}

TEST(EditValor, CasosDeLectura)
{
    struct Caso {
        qint64 antes;
        QString texto;
        bool seca;
        bool guarda;
        qint64 despues;
    };
    const Caso casos[] = {
        {125000, "12,5000", true, false, 125000},   // exact in single precision: nothing to store
        {123456, "12,3456", true, true, 123456},    // not exact: stored again, rounded
        {125000, "12,5000", false, true, 125000},   // fresh basis always stores
        {125000, "abc", true, false, 125000},       // letters: refused, nothing stored
        {0, "", true, false, 0},                    // empty: refused
        {125000, "1.234,5", true, true, 12345000},  // the locale's thousands separator
        {125000, "1.234", true, false, 125000},     // thousand or one point two: refused
        {0, "12.5", true, true, 125000},            // a plain point reads too
        {0, "1234567,891", true, true, 12345678750},  // single precision keeps about seven digits
        {0, "-2,5", true, true, -25000},
    };
    TPreguntasPrueba r;
    LocaleDe l(QLocale(QLocale::Spanish, QLocale::Spain));
    for (const Caso& c : casos) {
        r.manejadores = {Teclear(c.texto, c.seca)};
        Currency C = Currency::FromRaw(c.antes);
        bool seca = true;
        EXPECT_EQ(msgEditValor().EditValor(C, seca), c.guarda) << c.texto.toStdString();
        EXPECT_EQ(C.Raw(), c.despues) << c.texto.toStdString();
        EXPECT_EQ(seca, c.seca);
    }
}

TEST(EditValor, AceptarConTextoQueNoEsNumeroDejaElEditorAbierto)
{
    TPreguntasPrueba r;
    LocaleDe l(QLocale(QLocale::English, QLocale::UnitedStates));
    r.manejadores = {[&r](QDialog& d) {
        auto& e = static_cast<TmsgEditValor&>(d);
        d.show();
        e.edValor->setText("2,400");   // the English thousands separator, or a decimal comma
        QTest::keyClick(e.edValor, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(r.avisos, QStringList{"«2,400» es ambiguo: puede ser 2400 (si «,» separa los miles) o 2.4 (si «,» separa los "
                                        "decimales). Escriba 2400 o 2.4."});
        EXPECT_EQ(e.edValor->selectedText(), "2,400");
        e.edValor->setText("0.24");
        QTest::keyClick(e.edValor, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        return d.result() == QDialog::Accepted;
    }};
    Currency C;
    bool seca = true;
    EXPECT_TRUE(msgEditValor().EditValor(C, seca));
    EXPECT_EQ(C.Raw(), 2400);
}

TEST(EditValor, CancelarNoCambiaNada)
{
    TPreguntasPrueba r;
    r.manejadores = {[](QDialog& d) {
        static_cast<TmsgEditValor&>(d).edValor->setText("99");
        return false;
    }};
    Currency C = Currency::FromRaw(5);
    bool seca = true;
    EXPECT_FALSE(msgEditValor().EditValor(C, seca));
    EXPECT_EQ(C.Raw(), 5);
    EXPECT_TRUE(seca);
}

}  // namespace
}  // namespace ovira::test
