/*
 * Puts translated texts into the widgets of a form and into Qt's own standard buttons. Translate
 * walks the table, picks the rows that belong to the form and have a text in the wanted language,
 * finds each target by its object name and lets wende write the text where the row's kind says.
 * TranslateResources covers buttons that Qt labels itself: a translator installed once in the
 * application answers Qt's lookups from CResourceStrings.
 */
#include "foundation/gui/SprachenStringsForms.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Turns "description|patterns" pairs into Qt name filters: "Text (*.txt)|*.txt;*.log" becomes
// "Text (*.txt *.log)". A last part without a partner is dropped, and an empty filter gives an
// empty list.
QStringList nameFilters(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList result;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString name = teile[i].trimmed();
        // A description that already shows its patterns keeps only its words.
        const qsizetype klammer = name.lastIndexOf(u'(');
        // A bracket at position 0 stays, since cutting there would leave no description at all.
        if (klammer > 0 && name.endsWith(u')'))
            name = name.left(klammer).trimmed();
        result.append(QStringLiteral("%1 (%2)").arg(name, QString(teile[i + 1]).replace(u';', u' ')));
    }
    return result;
}

// Replaces one line of a multi-line editor by splitting and rejoining its whole text. Returns
// false, with nothing changed, for other widgets and when the editor has no line of that index;
// lines are not added.
bool setzeZeile(QWidget* w, int index, const QString& text) {
    QString inhalt;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        inhalt = p->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        inhalt = t->toPlainText();
    else
        return false;
    QStringList zeilen = inhalt.split(u'\n');
    if (inhalt.isEmpty())
        zeilen.clear();
    if (zeilen.size() <= index)
        return false;
    zeilen[index] = text;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(zeilen.join(u'\n'));
    else
        qobject_cast<QTextEdit*>(w)->setPlainText(zeilen.join(u'\n'));
    return true;
}

// Writes text to the part of ziel that art names. A target whose class does not fit the kind is
// left as it is, so a wrong row in the table does no more than go unseen. index matters only for
// the kinds that address a line, an entry, a tab or a column.
void wende(QObject* ziel, bool istFormular, TControlKomponentenArt art, int index, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(ziel);
    switch (art) {
    case ckaCaption:
        // Special classes come first because their caption is not a "text" property. Labels and
        // buttons reach the last branch, where the property is looked up beforehand: setProperty
        // on an unknown name would silently create a dynamic property.
        if (auto* a = qobject_cast<QAction*>(ziel))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(ziel))
            m->setTitle(text);
        else if (auto* g = qobject_cast<QGroupBox*>(ziel))
            g->setTitle(text);
        else if (istFormular && widget)
            widget->setWindowTitle(text);
        else if (ziel->metaObject()->indexOfProperty("text") >= 0)
            ziel->setProperty("text", text);
        break;
    case ckaText:
        if (auto* p = qobject_cast<QPlainTextEdit*>(ziel))
            p->setPlainText(text);
        else if (auto* t = qobject_cast<QTextEdit*>(ziel))
            t->setPlainText(text);
        else if (auto* c = qobject_cast<QComboBox*>(ziel)) {
            // The edit text exists only in an editable box; in a fixed list the selection stays
            // untouched.
            if (c->isEditable())
                c->setEditText(text);
        } else if (ziel->metaObject()->indexOfProperty("text") >= 0)
            ziel->setProperty("text", text);
        break;
    case ckaHint:
        if (auto* a = qobject_cast<QAction*>(ziel))
            a->setToolTip(text);
        else if (widget)
            widget->setToolTip(text);
        break;
    case ckaFontName:
        if (widget) {
            // Changing a copy of the current font keeps its size and weight; only the family is
            // replaced.
            QFont f = widget->font();
            f.setFamily(text);
            widget->setFont(f);
        }
        break;
    case ckaLinesStrings:
        if (widget)
            setzeZeile(widget, index, text);
        break;
    case ckaItemsStrings:
        if (auto* c = qobject_cast<QComboBox*>(ziel); c && index >= 0 && c->count() > index)
            c->setItemText(index, text);
        break;
    case ckaEditMask:
        if (auto* e = qobject_cast<QLineEdit*>(ziel))
            e->setInputMask(text);
        break;
    case ckaTitle:
        if (auto* d = qobject_cast<QFileDialog*>(ziel))
            d->setWindowTitle(text);
        break;
    case ckaFilter:
        if (auto* d = qobject_cast<QFileDialog*>(ziel))
            d->setNameFilters(nameFilters(text));
        break;
    case ckaDefaultExt:
        if (auto* d = qobject_cast<QFileDialog*>(ziel))
            d->setDefaultSuffix(text);
        break;
    case ckaFileName:
        if (auto* d = qobject_cast<QFileDialog*>(ziel))
            d->selectFile(text);
        break;
    case ckaPasswordChar:
        // The text serves only as a switch: if it is not empty the input is hidden, and the
        // character shown is left to Qt.
        if (auto* e = qobject_cast<QLineEdit*>(ziel); e && !text.isEmpty())
            e->setEchoMode(QLineEdit::Password);
        break;
    case ckaTabHintsStrings:
        if (auto* t = qobject_cast<QTabWidget*>(ziel); t && index >= 0 && t->count() > index)
            t->setTabToolTip(index, text);
        break;
    case ckaColumnCaption:
        if (auto* tree = qobject_cast<QTreeWidget*>(ziel); tree && index >= 0 && tree->columnCount() > index)
            tree->headerItem()->setText(index, text);
        else if (auto* tab = qobject_cast<QTableWidget*>(ziel);
                 tab && index >= 0 && tab->columnCount() > index) {
            // A table has no header item for a column until one is set, whereas a tree always has
            // its header item. The table takes ownership of the new item.
            if (QTableWidgetItem* kopf = tab->horizontalHeaderItem(index))
                kopf->setText(text);
            else
                tab->setHorizontalHeaderItem(index, new QTableWidgetItem(text));
        }
        break;
    default:
        break;
    }
}

// Answers Qt's standard button texts with the translated dialog texts.
class TResourceTranslator : public QTranslator {
public:
    // No translation file is loaded into this translator, so the base class would report it as
    // empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Other contexts get a null string, which tells Qt that there is no translation here and
        // lets it go on to other translators or the source text.
        if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QDialogButtonBox") != 0 &&
            qstrcmp(context, "QMessageBox") != 0)
            return QString();
        // Texts are compared exactly, so spellings with and without the mnemonic "&" need entries
        // of their own: "OK" and "&OK" both lead to index 6.
        static const struct {
            const char* quelle;
            int index;
        } zuordnung[] = {{"&Yes", 4},         {"&No", 5},         {"OK", 6},      {"Cancel", 7},
                         {"Help", 8},         {"&Help", 8},       {"Abort", 11},  {"&Abort", 11},
                         {"Retry", 12},       {"&Retry", 12},     {"Ignore", 13}, {"&Ignore", 13},
                         {"Yes to &All", 16}, {"N&o to All", 15}, {"&OK", 6}};
        for (const auto& z : zuordnung)
            if (qstrcmp(sourceText, z.quelle) == 0)
                return CResourceStrings().value(z.index);
        return QString();
    }
};

} // namespace

void Translate(TSprachenStrings& Tabelle, QWidget* Form, TSprachen Sprache) {
    if (!Form)
        return;
    const QString formName = Form->objectName();
    for (int i = 0; i < Tabelle.Count(); ++i) {
        TSprachenString* zeile = Tabelle.Items(i);
        // Rows without a text in this language are passed over, so the control keeps what it shows
        // now instead of going blank.
        if (zeile->Uebersetzungen[Sprache].isEmpty() || zeile->Formular != formName)
            continue;
        // An empty control name means the form itself. Otherwise the search covers children at
        // every depth, and actions too, since it asks for QObject and not QWidget.
        QObject* ziel = zeile->ControlName.isEmpty() ? Form : Form->findChild<QObject*>(zeile->ControlName);
        if (!ziel)
            continue;
        // The second argument lets a caption row for the form set its window title.
        wende(ziel, ziel == Form, zeile->KomponentenArt, zeile->Index, Tabelle.AppliedText(*zeile, Sprache));
        // Records the language in the table's own row; rows skipped above keep their previous
        // value.
        zeile->Sprache = Sprache;
    }
}

void TranslateResources(TSprachenStrings& Tabelle, TSprachen Sprache) {
    Tabelle.TranslateResources(Sprache);
    // The application owns the translator and deletes it at its end; QPointer then turns null, so
    // no dangling pointer remains. Repeated calls find it still set and do not install a second
    // one.
    static QPointer<TResourceTranslator> uebersetzer;
    // Before the application object exists nothing is installed; a later call makes up for it.
    if (!uebersetzer && QCoreApplication::instance()) {
        uebersetzer = new TResourceTranslator;
        uebersetzer->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(uebersetzer);
    }
}
