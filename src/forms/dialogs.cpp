#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

QString shown(const std::string& text) {
    // Qt lays lines out by LF; CR LF is the message's own line break.
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QWidget* owner() {
    QWidget* w = QApplication::activeWindow();
    return w;
}

class QtDialogs final : public Dialogs {
  public:
    void messageBox(const std::string& text, const std::string& title, Icon icon) override {
        QMessageBox box(owner());
        box.setWindowTitle(shown(title));
        box.setText(shown(text));
        box.setIcon(icon == Icon::Information   ? QMessageBox::Information
                    : icon == Icon::Exclamation ? QMessageBox::Warning
                                                : QMessageBox::Critical);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }

    std::string inputBox(const std::string& prompt, const std::string& title) override {
        QInputDialog box(owner());
        box.setWindowTitle(shown(title));
        box.setLabelText(shown(prompt));
        box.setTextValue(QString());
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Annuleren"));
        box.setWindowModality(Qt::ApplicationModal);
        if (box.exec() != QDialog::Accepted) return {};
        return box.textValue().toStdString();
    }
};

QtDialogs& real() {
    static QtDialogs d;
    return d;
}
Dialogs* current = nullptr;

} // namespace

Dialogs& dialogs() {
    return current ? *current : real();
}
void setDialogs(Dialogs* replacement) {
    current = replacement;
}

std::string crlfLines(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const auto& l : lines) {
        if (!first) out += "\r\n";
        out += l;
        first = false;
    }
    return out;
}

} // namespace forms
