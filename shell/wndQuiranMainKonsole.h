#pragma once

// The debug console of the in-house mode: log lines on the left, distinct texts on the right.

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

class TfrmMainKonsole : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMainKonsole(QWidget* parent = nullptr);
    ~TfrmMainKonsole() override;

    void schreibe(const QString& text, bool rechterBereich);
    void platziereForm();
    QString linkerText() const;
    QString rechterText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* memConsole;
    QPlainTextEdit* memTexte;
    QStringList geschriebeneTexte;
    bool firstShow = true;
};
