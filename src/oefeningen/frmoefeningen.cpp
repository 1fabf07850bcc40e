/*
 * Builds the window in which a teacher edits a set of exercises, and ties its parts together: a
 * table on top, and below it a preview and the findings of the chosen line. The document holds the
 * set, the table model shows and edits it, and ToonRegel passes the current line on to the
 * preview, the answers and the list of findings. A set enters through Laad, which asks nothing, so
 * whatever would replace the open set calls MagWeg first. Saving runs from Opslaan to BewaarNu,
 * and gezien_ keeps the last seen state of the table on disk, to notice changes made elsewhere.
 * Questions and messages go through dialogen_, so the flows can run without a real dialog.
 */
#include "frmoefeningen.h"
#include "qtekst.h"

#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "bestand/sets.h"
#include "delen/setbestand.h"
#include "drill/getallen.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "hulptekst.h"
#include "passendbeeld.h"
#include "setbeheer.h"
#include "tabelweergave.h"
#include "voorbeeld.h"
#include "werkblad/werkblad.h"

#include <cerrno>
#include <filesystem>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <unistd.h>

namespace prijslab {

namespace {

// A thick line under line 40: the series uses lines 1 to 40 only.
class Grensteken : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Does the work of the base class's paint by hand, because the text has to be cleared between
    // filling the option and drawing it. The line under the series comes last, on top of the cell,
    // or the cell's background would cover it.
    void paint(QPainter* p, const QStyleOptionViewItem& optie,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(optie);
        initStyleOption(&o, index);
        // A picture shows as its thumbnail alone (its name is in the tooltip and the editor), so
        // its column can be narrow.
        if (index.column() == KolomAfbeelding && !o.icon.isNull()) o.text.clear();
        // The option's widget may be null; the application's own style then does the drawing.
        const QWidget* w = o.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        if (index.row() != kAantalRegels - 1) return;
        // The painter is shared with the cells drawn after this one: without save and restore they
        // would inherit the thick blue pen.
        p->save();
        p->setPen(QPen(QColor(0, 0, 160), 3));
        p->drawLine(optie.rect.bottomLeft(), optie.rect.bottomRight());
        p->restore();
    }
};

// The findings' column at its narrowest, in pixels: the whole text is beside the preview.
constexpr int kRuimteVoorMeldingen = 160;

// A part of the window that takes the keyboard: the widget itself, else its first child that does.
QWidget* Toetsbaar(QWidget* deel) {
    // Qt::TabFocus is one bit of the policy, so a strong focus policy passes this test too, while
    // a widget that takes focus by click alone does not.
    if (deel->focusPolicy() & Qt::TabFocus) return deel;
    for (QWidget* w : deel->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(deel) && w->isEnabled()) return w;
    // Nothing suitable found: the part itself is returned, so the caller can use the result
    // without a null check.
    return deel;
}

} // namespace

// The order in the body matters: MaakMenus puts actions on tabel_, so the table must exist by
// then, and WerkTitelBij writes to the status label and the read-only bar, so it comes after both.
// No set is open yet when the constructor ends.
FrmOefeningen::FrmOefeningen(std::string geleverd, QString programma,
                             std::unique_ptr<Dialogen> dialogen)
    : geleverd_(std::move(geleverd)), programma_(std::move(programma)),
      dialogen_(std::move(dialogen)), model_(document_, geleverd_) {
    setObjectName(QStringLiteral("frmOefeningen"));
    setAccessibleName(QStringLiteral("Prijslab - oefeningen maken"));
    // Both functions can be replaced from outside, so that Proberen and MaakWerkblad can run
    // without starting a real program. They return whether the start worked. startDetached lets
    // Prijslab run on when this window closes.
    start = [](const QString& p, const QStringList& a) { return QProcess::startDetached(p, a); };
    openBestand = [](const QString& pad) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
    };

    tabel_ = new Tabelweergave(model_);
    tabel_->setObjectName(QStringLiteral("tabel"));
    tabel_->setAccessibleName(QStringLiteral("Oefeningen van de set"));
    tabel_->setAccessibleDescription(
        QStringLiteral("Een rij per regel van de tabel; de reeks gebruikt de regels 1 tot 40"));
    // The view does not take ownership of a delegate; the table as its parent deletes it.
    tabel_->setItemDelegate(new Grensteken(tabel_));
    tabel_->setTabKeyNavigation(true);
    tabel_->setWordWrap(false);
    // Rows of 52 pixels hold a thumbnail of 48 with 4 to spare. The height is fixed, so the table
    // need not measure any contents to lay out its rows.
    tabel_->setIconSize(QSize(48, 48));
    tabel_->verticalHeader()->setDefaultSectionSize(52);
    tabel_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabel_->horizontalHeader()->setStretchLastSection(true);

    voorbeeld_ = new Voorbeeld;
    // A level chosen in the preview takes the route of the combo box, whose handler updates the
    // model, the preview and the answers. Levels count from 1 and entries from 0: level 2 is index
    // 1. Setting the index that is already current gives no signal, so the two cannot keep calling
    // each other.
    voorbeeld_->niveauGekozen = [this](int niveau) { niveau_->setCurrentIndex(niveau - 1); };
    if (!geleverd_.empty()) voorbeeld_->ZetAchtergrond(geleverd_ + "/Beeld/achtergrond.gif");
    voorbeeld_->setObjectName(QStringLiteral("voorbeeld"));
    meldingen_ = new QListWidget;
    meldingen_->setObjectName(QStringLiteral("meldingen"));
    meldingen_->setAccessibleName(
        QStringLiteral("Problemen en waarschuwingen van de gekozen regel"));
    meldingen_->setWordWrap(true);

    // Below the table: the preview, and beside it the findings of the chosen line (and its
    // answers, when the table is too narrow to show them).
    auto* rechts = new QWidget;
    auto* rechtsIndeling = new QVBoxLayout(rechts);
    rechtsIndeling->setContentsMargins(0, 0, 0, 0);
    antwoorden_ = new QGroupBox(QStringLiteral("Antwoorden van de gekozen regel"));
    antwoorden_->setObjectName(QStringLiteral("antwoorden"));
    antwoordIndeling_ = new QFormLayout(antwoorden_);
    // One row for each computed column, in column order. WerkAntwoordenBij finds a label again by
    // its position, k - KolomGetoondePrijs, so no other row may be put before or between these.
    for (int k = KolomGetoondePrijs; k <= KolomEindprijs; ++k) {
        auto* waarde = new QLabel;
        waarde->setTextFormat(Qt::PlainText);
        waarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
        antwoordIndeling_->addRow(model_.headerData(k, Qt::Horizontal).toString() + ':', waarde);
    }
    // Hidden until PasKolommenAan finds the table too narrow for the computed columns.
    antwoorden_->hide();
    rechtsIndeling->addWidget(antwoorden_);
    auto* meldingKop = new QLabel(QStringLiteral("&Meldingen bij de gekozen regel:"));
    meldingKop->setBuddy(meldingen_);
    rechtsIndeling->addWidget(meldingKop);
    rechtsIndeling->addWidget(meldingen_, 1);
    auto* onder = new QSplitter(Qt::Horizontal);
    onder->addWidget(voorbeeld_);
    onder->addWidget(rechts);
    onder->setStretchFactor(0, 3);
    onder->setStretchFactor(1, 1);
    // Without this a part could be dragged down to nothing, and the teacher would have to discover
    // how to get it back.
    onder->setChildrenCollapsible(false);

    auto* splitser = new QSplitter(Qt::Vertical);
    splitser->addWidget(tabel_);
    splitser->addWidget(onder);
    splitser->setStretchFactor(0, 3);
    splitser->setStretchFactor(1, 2);
    splitser->setChildrenCollapsible(false);
    splitser_ = splitser;

    // Above the table of a set that is not the teacher's: a bar that says so, with the way out.
    alleenLezen_ = new QWidget;
    alleenLezen_->setObjectName(QStringLiteral("alleenLezen"));
    // A plain child widget does not paint the background of its palette by itself; without this
    // the yellow would not show. The text colour is set along with it, since a dark theme's light
    // text would be hard to read on yellow.
    alleenLezen_->setAutoFillBackground(true);
    QPalette geel = alleenLezen_->palette();
    geel.setColor(QPalette::Window, QColor(255, 244, 196));
    geel.setColor(QPalette::WindowText, Qt::black);
    alleenLezen_->setPalette(geel);
    auto* balkIndeling = new QHBoxLayout(alleenLezen_);
    alleenLezenTekst_ = new QLabel;
    // The text quotes the name of a file: as plain text, a name with markup in it is shown
    // literally.
    alleenLezenTekst_->setTextFormat(Qt::PlainText);
    alleenLezenTekst_->setWordWrap(true);
    eigenKopie_ = new QPushButton;
    eigenKopie_->setObjectName(QStringLiteral("eigenKopie"));
    // For a set opened from a file EigenKopie goes on to VoegSetbestandToe(true), so this button
    // serves both kinds of read-only set. The button beside it asks for a folder instead.
    connect(eigenKopie_, &QPushButton::clicked, this, [this] { EigenKopie(); });
    inMap_ = new QPushButton(QStringLiteral("In een &map zetten…"));
    inMap_->setObjectName(QStringLiteral("inMap"));
    connect(inMap_, &QPushButton::clicked, this, [this] { VoegSetbestandToe(false); });
    balkIndeling->addWidget(alleenLezenTekst_, 1);
    balkIndeling->addWidget(eigenKopie_);
    balkIndeling->addWidget(inMap_);
    alleenLezen_->hide();
    auto* midden = new QWidget;
    auto* middenIndeling = new QVBoxLayout(midden);
    middenIndeling->setContentsMargins(0, 0, 0, 0);
    middenIndeling->setSpacing(0);
    middenIndeling->addWidget(alleenLezen_);
    middenIndeling->addWidget(splitser, 1);
    setCentralWidget(midden);

    status_ = new QLabel;
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleName(QStringLiteral("Set en tabel"));
    statusBar()->addWidget(status_, 1);

    // Also creates niveau_, which WerkAntwoordenBij reads; so it comes before the connections
    // below, which can lead there.
    MaakMenus();
    connect(tabel_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& nu) { ToonRegel(nu.row()); });
    // A change can cover a range of rows, as when pasting. The parts below the table are refreshed
    // only when the current row lies in it; with no current cell the row is -1 and the test fails.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& van, const QModelIndex& tot) {
                const int rij = tabel_->currentIndex().row();
                if (rij >= van.row() && rij <= tot.row()) ToonRegel(rij);
            });
    connect(&model_, &Tabelmodel::Melding, this, [this](const QString& tekst) {
        dialogen_->Meld(this, QStringLiteral("In de tabel"), tekst, true);
    });
    // The model calls this when typed text can be read as two numbers. The button texts are the
    // two readings themselves: Ja gives the one with thousands, Nee the one with decimals, and
    // cancelling gives nothing, so no reading is chosen for the teacher.
    model_.kiesGetal = [this](const QString& vraag, const std::string& duizendtallen,
                              const std::string& decimalen) -> std::optional<std::string> {
        const auto a = dialogen_->Vraag(this, QStringLiteral("Welk getal bedoel je?"), vraag,
                                        Q(MetKomma(duizendtallen)), Q(MetKomma(decimalen)), true);
        if (a == Dialogen::Annuleren) return std::nullopt;
        return a == Dialogen::Ja ? duizendtallen : decimalen;
    };
    connect(tabel_, &Tabelweergave::AfbeeldingGevraagd, this, [this] { KiesAfbeelding(); });
    connect(tabel_, &Tabelweergave::Melding, this, [this](const QString& tekst) {
        dialogen_->Meld(this, QStringLiteral("In de tabel"), tekst, true);
    });
    // Undoing back to the saved state changes the title as much as a first edit does, so the title
    // follows the stack and not the separate edits.
    connect(&document_.Stapel(), &QUndoStack::cleanChanged, this, [this] { WerkTitelBij(); });
    WerkTitelBij();
    // Most of the screen, never more; all of a small one (1024 x 768), where every pixel counts.
    const QRect scherm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 900);
    // A screen of 1920 x 1040 available pixels gives a window of 1728 x 936; one of 1280 wide or
    // less is filled whole. The fallback size above serves when there is no screen to ask.
    const bool klein = scherm.width() <= 1280;
    resize(klein ? scherm.size() : scherm.size() * 9 / 10);
    // The table starts with 55% of the height and the part below with 45%; the stretch factors set
    // earlier only divide what is gained or lost after that.
    splitser_->setSizes({height() * 11 / 20, height() * 9 / 20});
}

// Destroying uitgepakt_ also removes its temporary folder with the unpacked set, since a
// QTemporaryDir deletes its folder by default. The type must be complete here, which the include
// above sees to.
FrmOefeningen::~FrmOefeningen() = default;

void FrmOefeningen::MaakMenus() {
    // Makes one menu entry with its keys and its handler, and returns it so that tabelactie can
    // use the same one. With this window as the context, the connection ends when the window goes.
    auto actie = [this](QMenu* menu, const QString& tekst, const QList<QKeySequence>& toetsen,
                        auto wat) {
        QAction* a = menu->addAction(tekst);
        a->setShortcuts(toetsen);
        connect(a, &QAction::triggered, this, wat);
        return a;
    };
    QMenu* bestand = menuBar()->addMenu(QStringLiteral("&Bestand"));
    actie(bestand, QStringLiteral("&Openen…"), {QKeySequence::Open}, [this] { KiesEnOpen(); });
    actie(bestand, QStringLiteral("Set &in gebruik openen"), {}, [this] { OpenSetInGebruik(); });
    actie(bestand, QStringLiteral("&Nieuwe set…"), {QKeySequence::New}, [this] { NieuweSet(); });
    actie(bestand, QStringLiteral("&Eigen kopie maken…"), {}, [this] { EigenKopie(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("Set &delen…"), {}, [this] { DeelSet(); });
    actie(bestand, QStringLiteral("Set uit bestand &openen…"), {},
          [this] { KiesSetbestandEnOpen(); });
    actie(bestand, QStringLiteral("&Bewaren"), {QKeySequence::Save}, [this] { Opslaan(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("&Werkblad maken…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
          [this] { MaakWerkblad(); });
    bestand->addSeparator();
    actie(bestand, QStringLiteral("&Afsluiten"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
          [this] { close(); });

    QMenu* bewerken = menuBar()->addMenu(QStringLiteral("Be&werken"));
    // The stack itself switches these two actions on and off, and puts the text of the command to
    // undo or redo after the given prefix.
    QAction* terug = document_.Stapel().createUndoAction(this, QStringLiteral("&Ongedaan maken:"));
    terug->setShortcuts(QKeySequence::Undo);
    QAction* opnieuw = document_.Stapel().createRedoAction(this, QStringLiteral("O&pnieuw:"));
    // Both usual keys for redo are given by hand, because the standard key differs from one
    // platform to the next.
    opnieuw->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    bewerken->addAction(terug);
    bewerken->addAction(opnieuw);
    bewerken->addSeparator();
    // Also the table's context menu (right-click and the menu key).
    auto tabelactie = [&](const QString& tekst, const QList<QKeySequence>& toetsen, auto wat) {
        // The menu and the table share one QAction. Two separate actions with the same keys would
        // make the shortcut ambiguous, and Qt would then run neither.
        QAction* x = actie(bewerken, tekst, toetsen, wat);
        tabel_->addAction(x);
        return x;
    };
    tabelactie(QStringLiteral("K&nippen"), {QKeySequence::Cut}, [this] { tabel_->Knip(); });
    tabelactie(QStringLiteral("&Kopiëren"), {QKeySequence::Copy}, [this] { tabel_->Kopieer(); });
    tabelactie(QStringLiteral("&Plakken"), {QKeySequence::Paste}, [this] { tabel_->Plak(); });
    tabelactie(QStringLiteral("&Wissen"), {}, [this] { tabel_->Wis(); });
    tabel_->addAction(bewerken->addSeparator());
    // On many keyboards the plus is Shift with the equals key; the second shortcut makes Ctrl with
    // that key work without Shift.
    tabelactie(QStringLiteral("Regel &invoegen"),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [this] { tabel_->VoegRegelIn(); });
    tabelactie(QStringLiteral("Regels &weghalen"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
               [this] { tabel_->HaalRegelsWeg(); });
    tabelactie(QStringLiteral("Regel om&hoog"), {QKeySequence(Qt::ALT | Qt::Key_Up)},
               [this] { tabel_->Verplaats(-1); });
    tabelactie(QStringLiteral("Regel om&laag"), {QKeySequence(Qt::ALT | Qt::Key_Down)},
               [this] { tabel_->Verplaats(1); });
    tabelactie(QStringLiteral("Regels &dupliceren"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
               [this] { tabel_->DupliceerRegels(); });
    tabelactie(QStringLiteral("Regel naar de &reeks (regel 40)"), {},
               [this] { tabel_->NaarDeReeks(); });
    tabel_->addAction(bewerken->addSeparator());
    bewerken->addSeparator();
    tabelactie(QStringLiteral("&Afbeelding kiezen…"), {QKeySequence(Qt::CTRL | Qt::Key_I)},
               [this] { KiesAfbeelding(); });

    QMenu* proberen = menuBar()->addMenu(QStringLiteral("&Proberen"));
    actie(proberen, QStringLiteral("Prijslab &starten met deze set"), {QKeySequence(Qt::Key_F5)},
          [this] { Proberen(); });

    QMenu* hulp = menuBar()->addMenu(QStringLiteral("&Help"));
    actie(hulp, QStringLiteral("&Uitleg naast de tabel"), {QKeySequence::HelpContents},
          [this] { ToonUitleg(); });
    // Ctrl+Tab is the table's own key no more than it is a text box's.
    for (const bool achteruit : {false, true}) {
        // Qt reports Shift+Tab as Key_Backtab, so the way back needs that key in its shortcut. The
        // actions are in no menu: adding them to the window is what makes their keys work.
        auto* a = new QAction(this);
        a->setShortcut(achteruit ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
                                 : QKeySequence(Qt::CTRL | Qt::Key_Tab));
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, achteruit] { VolgendDeel(achteruit); });
        addAction(a);
    }

    QToolBar* balk = addToolBar(QStringLiteral("Werkbalk"));
    balk->setObjectName(QStringLiteral("werkbalk"));
    balk->setAccessibleName(QStringLiteral("Werkbalk"));
    auto* niveauKop = new QLabel(QStringLiteral(" Antwoorden op niveau: "));
    niveau_ = new QComboBox;
    niveau_->addItems(Niveaus());
    niveau_->setAccessibleName(QStringLiteral("Niveau van de getoonde prijs en de antwoorden"));
    niveauKop->setBuddy(niveau_);
    balk->addWidget(niveauKop);
    balk->addWidget(niveau_);
    // Connected after the entries were added: filling an empty combo box already selects the first
    // and gives this signal. The model gets the new level before the answers are refreshed, since
    // those are read back from the model.
    connect(niveau_, &QComboBox::currentIndexChanged, this, [this](int i) {
        model_.ZetNiveau(std::int16_t(i + 1));
        voorbeeld_->ZetNiveau(i + 1);
        WerkAntwoordenBij(tabel_->currentIndex().row());
    });
    balk->addSeparator();
    // These buttons have actions of their own, without keys, and call the same methods as the
    // menus. A rule added to such a method therefore holds for both.
    for (const auto& [tekst, wat] :
         std::initializer_list<std::pair<QString, std::function<void()>>>{
             {QStringLiteral("Bewaren"), [this] { Opslaan(); }},
             {QStringLiteral("Afbeelding kiezen"), [this] { KiesAfbeelding(); }},
             {QStringLiteral("Proberen"), [this] { Proberen(); }}}) {
        QAction* a = balk->addAction(tekst);
        connect(a, &QAction::triggered, this, wat);
    }
}

std::string FrmOefeningen::Datapad() const {
    return document_.Pad();
}

// Brings the title, the accessible name, the status line and the read-only bar in line with the
// document. It must be called after whatever changes the set's folder, its origin or its saved
// state; it only reads, so an extra call does no harm.
void FrmOefeningen::WerkTitelBij() {
    const QString naam = document_.Open() ? Q(document_.Set()) : QStringLiteral("geen set");
    // Qt shows the [*] as a star while the window is marked as modified. The title is set first,
    // because Qt warns when a window is marked whose title lacks that mark.
    setWindowTitle(QStringLiteral("%1[*] - Prijslab - oefeningen maken").arg(naam));
    setWindowModified(document_.Gewijzigd());
    // A screen reader says the name, not the title's "*".
    setAccessibleName(
        QStringLiteral("Prijslab - oefeningen maken: %1%2")
            .arg(document_.Open() ? Q(SetNaam(document_.Set())) : naam,
                 document_.Gewijzigd() ? QStringLiteral(", niet bewaard") : QString()));
    if (document_.Open())
        status_->setText(
            QStringLiteral("Set: %1    Tabel: %2 (%3), %4 regels")
                .arg(Q(document_.Set()), Q(Datapad()), Q(document_.Tabel().Beschrijving()))
                .arg(document_.Tabel().AantalRegels()));
    const bool alleenLezen = document_.Open() && !Beschrijfbaar();
    // A set from a file also fails Beschrijfbaar, so it is tested first; otherwise it would get
    // the text and button for a set that is merely read-only.
    if (UitBestand()) {
        alleenLezenTekst_->setText(
            QStringLiteral("Deze set komt uit het bestand %1 en is nog niet toegevoegd. Bekijk en "
                           "probeer hem; om hem te gebruiken of te wijzigen voeg je hem toe.")
                .arg(Q(setbestand_)));
        eigenKopie_->setText(QStringLiteral("Als &eigen set toevoegen"));
    } else if (alleenLezen) {
        alleenLezenTekst_->setText(
            (Meegeleverd() ? QStringLiteral("Deze set komt met Prijslab mee en is alleen te lezen.")
                           : QStringLiteral("Deze set is alleen te lezen.")) +
            QStringLiteral(" Wat je wijzigt, bewaar je in een eigen kopie; je wijzigingen gaan "
                           "mee."));
        eigenKopie_->setText(QStringLiteral("&Eigen kopie maken"));
    }
    inMap_->setVisible(UitBestand());
    alleenLezen_->setVisible(alleenLezen);
}

// MagWeg comes first: when the teacher cancels, or saving fails, Laad is not reached and the open
// set stays with its changes.
bool FrmOefeningen::OpenSet(const std::string& map) {
    return MagWeg() && Laad(map);
}

bool FrmOefeningen::Laad(const std::string& map) {
    try {
        document_.Lees(map);
        std::error_code fout;
        // Another set replaces the one unpacked from a file, so its temporary folder can go.
        // Loading that same set again must keep the folder, hence the comparison; equivalent looks
        // at the folder itself and not at the spelling of its path. A failed read has jumped past
        // this.
        if (UitBestand() && !std::filesystem::equivalent(map, uitgepaktSet_, fout)) {
            uitgepakt_.reset();
            setbestand_.clear();
        }
    } catch (const std::exception& e) {
        dialogen_->Meld(this, QStringLiteral("Set openen"),
                        QStringLiteral("In deze map staat geen tabel die gelezen kan worden.\n\n%1"
                                       "\n\nKies met Bestand, Openen een andere map, of maak met "
                                       "Bestand, Nieuwe set een eigen set.")
                            .arg(Q(e.what())),
                        true);
        return false;
    }
    // From here on the table on disk counts as seen; KijkOfVeranderd compares with this before it
    // asks anything.
    gezien_ = LeesBestandsstand(Datapad());
    // Widths from the headings, not from the contents: measuring the contents would decode
    // every picture of the table, also those out of sight.
    const QFontMetrics maat(tabel_->horizontalHeader()->font());
    // The width of the computed columns is kept apart because a hidden column reports width 0, and
    // PasKolommenAan needs to know what they would take when shown again. Two headings of 60 and
    // 80 pixels, for instance, add 84 + 104 = 188.
    berekendeBreedte_ = 0;
    for (int k = 0; k < AantalKolommen; ++k) {
        const int breedte =
            maat.horizontalAdvance(model_.headerData(k, Qt::Horizontal).toString()) + 24;
        tabel_->setColumnWidth(k, breedte);
        if (k >= KolomGetoondePrijs && k <= KolomEindprijs) berekendeBreedte_ += breedte;
    }
    // At least sixteen times the width of an M, since the name of an article is usually much
    // longer than the heading above it.
    tabel_->setColumnWidth(KolomArtikel,
                           std::max(tabel_->columnWidth(KolomArtikel),
                                    maat.horizontalAdvance(QStringLiteral("M")) * 16));
    tabel_->setColumnWidth(KolomAfbeelding, 64);
    // The last column stretches to the edge; its heading may be cut off sooner than a column.
    tabel_->setColumnWidth(KolomMeldingen, kRuimteVoorMeldingen);
    tabel_->setCurrentIndex(model_.index(0, KolomArtikel));
    tabel_->setFocus();
    PasKolommenAan();
    // Called outright, because setting the current cell gives no signal when that cell was current
    // already, while its contents may be new.
    ToonRegel(0);
    WerkTitelBij();
    return true;
}

// Chooses where the computed answers appear: as columns of the table or as labels beside the
// preview, but not in both. It relies on the widths set by Laad and runs again whenever the table
// may have become wider or narrower.
void FrmOefeningen::PasKolommenAan() {
    // The computed answers go beside the preview when the table cannot show the teacher's own
    // columns and the findings without scrolling sideways.
    int eigen = kRuimteVoorMeldingen;
    for (int k = KolomAfbeelding; k <= KolomExtraKorting; ++k)
        eigen += tabel_->columnWidth(k);
    // Say the teacher's own columns with the findings take 860 pixels and the computed ones 400,
    // together 1260. A viewport of 1200 hides the computed columns and shows the labels; one of
    // 1300 does the reverse. Counting the stored width, not the current one, keeps the answer the
    // same whether the columns are hidden now or not.
    const bool smal = eigen + berekendeBreedte_ > tabel_->viewport()->width();
    for (int k = KolomGetoondePrijs; k <= KolomEindprijs; ++k)
        tabel_->setColumnHidden(k, smal);
    antwoorden_->setVisible(smal);
}

void FrmOefeningen::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Once the layout has given the table its new width.
    QTimer::singleShot(0, this, [this] { PasKolommenAan(); });
}

// Copies the answers of this row from the model to the labels. They are filled even while hidden,
// so they are right as soon as PasKolommenAan shows them. A row of -1, when there is no current
// cell, leaves them as they are.
void FrmOefeningen::WerkAntwoordenBij(int rij) {
    if (rij < 0) return;
    antwoorden_->setTitle(QStringLiteral("Antwoorden van regel %1 op niveau %2")
                              .arg(rij + 1)
                              .arg(niveau_->currentIndex() + 1));
    for (int k = KolomGetoondePrijs; k <= KolomEindprijs; ++k) {
        // The cast relies on the constructor, which put a QLabel in the field of each of these
        // rows.
        auto* waarde = static_cast<QLabel*>(
            antwoordIndeling_->itemAt(k - KolomGetoondePrijs, QFormLayout::FieldRole)->widget());
        waarde->setText(model_.data(model_.index(rij, k)).toString());
    }
}

// Opens the set that Prijslab itself would choose for this account, by the same search that
// NieuweSet uses for its source.
void FrmOefeningen::OpenSetInGebruik() {
    const std::string set = SetVoorProgramma(EchteOmgeving(), geleverd_);
    if (set.empty()) {
        dialogen_->Meld(this, QStringLiteral("Set openen"),
                        QStringLiteral("Er is geen oefenset gevonden."), true);
        return;
    }
    OpenSet(set);
}

void FrmOefeningen::KiesEnOpen() {
    const QString map =
        dialogen_->KiesMap(this, QStringLiteral("Map van een oefenset openen"), Q(document_.Set()));
    if (!map.isEmpty()) OpenSet(map.toStdString());
}

void FrmOefeningen::KiesSetbestandEnOpen() {
    const QString bestand = dialogen_->KiesSetbestand(this, false, QDir::homePath());
    if (!bestand.isEmpty()) OpenSetbestand(bestand.toStdString());
}

// Unpacks a set file into a temporary folder and opens it from there, to look at and try out.
// Nothing is added to the teacher's own folders until VoegSetbestandToe. Returns false when the
// teacher stays with the open set, or when unpacking or reading fails.
bool FrmOefeningen::OpenSetbestand(const std::string& bestand) {
    if (!MagWeg()) return false;
    auto map = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/prijslab-set-XXXXXX");
    const std::string set = map->path().toStdString() + "/set";
    try {
        // Tested inside the try, so that a missing temporary folder is reported in the same way as
        // a file that cannot be unpacked.
        if (!map->isValid())
            throw Fout("Er is geen tijdelijke map te maken. " + map->errorString().toStdString());
        PakUit(bestand, set);
    } catch (const std::exception& e) {
        dialogen_->Meld(this, QStringLiteral("Set uit bestand openen"),
                        QStringLiteral("Prijslab kan de set in %1 niet openen.\n\n%2")
                            .arg(Q(bestand), Q(e.what())),
                        true);
        return false;
    }
    // After the swap map holds the folder of a set opened from a file before, if there was one. It
    // is removed only when this function returns, so it still exists while Laad replaces that set.
    std::swap(uitgepakt_, map);
    // Must be set before Laad, which compares its folder with this one; with an old value it would
    // throw away the folder that was just unpacked.
    uitgepaktSet_ = set;
    setbestand_ = bestand;
    if (Laad(set)) return true;
    uitgepakt_.reset();
    setbestand_.clear();
    WerkTitelBij();
    return false;
}

// Gives the set opened from a file a lasting place: the account's own set (alsEigen) or a folder
// the teacher picks. The set file is unpacked again at the new place, so it must still be
// readable, and the document then moves there instead of being loaded anew. Returns false, still
// on the temporary copy, when the teacher declines or a step fails.
bool FrmOefeningen::VoegSetbestandToe(bool alsEigen) {
    if (!UitBestand()) return false;
    const QString titel = QStringLiteral("Set toevoegen");
    namespace fs = std::filesystem;
    std::error_code fout;
    std::string doel, opzij; // opzij: the own set that made room, kept beside it
    if (alsEigen) {
        doel = EigenSetMap(EchteOmgeving());
        if (doel.empty()) {
            dialogen_->Meld(this, titel,
                            QStringLiteral("Er is geen eigen map voor Prijslab (HOME is niet "
                                           "gezet). Kies In een map zetten."),
                            true);
            return false;
        }
        // symlink_status looks at the link itself, so a link that points nowhere also counts as
        // something in the way. An existing but empty folder needs no question and is simply
        // filled.
        if (fs::exists(fs::symlink_status(doel, fout)) && !fs::is_empty(doel, fout)) {
            // The old set stays in the same parent folder under a name with the time to the
            // second. Renaming therefore stays within one file system, and an earlier set put
            // aside keeps its own name.
            opzij = doel + "-" +
                    QDateTime::currentDateTime()
                        .toString(QStringLiteral("yyyy-MM-dd-HHmmss"))
                        .toStdString();
            const auto a = dialogen_->Vraag(
                this, titel,
                QStringLiteral("Je hebt al een eigen set in %1. Vervang je die door deze set?\n\n"
                               "Je oude set gaat niet verloren: hij blijft bewaard in %2.")
                    .arg(Q(doel), Q(opzij)),
                QStringLiteral("Vervangen"), QStringLiteral("Niet vervangen"), false, true);
            if (a != Dialogen::Ja) return false;
            // Done before unpacking, because the target must be free. When this fails nothing has
            // been touched yet, so stopping here is enough.
            fs::rename(doel, opzij, fout);
            if (fout) {
                dialogen_->Meld(this, titel,
                                QStringLiteral("Je eigen set kan niet opzij gezet worden: %1. Er "
                                               "is niets veranderd.")
                                    .arg(Q(fout.message())),
                                true);
                return false;
            }
        }
    } else {
        const QString map =
            dialogen_->KiesMap(this, QStringLiteral("Map voor de set kiezen"), QDir::homePath());
        if (map.isEmpty()) return false;
        doel = map.toStdString();
        // An empty folder becomes the set itself. In a folder with other things, the file
        // breuken.prijslab goes into a new subfolder breuken, and if that name is taken as well
        // the teacher has to pick again; nothing is merged or overwritten.
        if (fs::exists(doel, fout) && !fs::is_empty(doel, fout)) {
            // Beside the teacher's own files, in a folder named after the file.
            doel = (fs::path(doel) / fs::path(setbestand_).stem()).string();
            if (fs::exists(fs::symlink_status(doel, fout))) {
                dialogen_->Meld(
                    this, titel,
                    QStringLiteral("In %1 staat al iets. Kies een andere map.").arg(Q(doel)), true);
                return false;
            }
        }
    }
    try {
        // A fresh account has no ~/.local/share yet.
        fs::create_directories(fs::path(doel).parent_path(), fout);
        PakUit(setbestand_, doel);
        document_.Verhuis(doel);
    } catch (const std::exception& e) {
        if (!opzij.empty()) fs::rename(opzij, doel, fout); // the own set back in its place
        dialogen_->Meld(this, titel, Q(e.what()), true);
        return false;
    }
    // Only after Verhuis may the temporary folder go, for until then the document still works in
    // it. Clearing both comes before WerkTitelBij, which would otherwise still show the bar for a
    // set from a file.
    uitgepakt_.reset();
    setbestand_.clear();
    gezien_ = LeesBestandsstand(Datapad());
    WerkTitelBij();
    // The set's folder has changed and with it the paths of its pictures, so the preview looks the
    // current line up again.
    ToonRegel(tabel_->currentIndex().row());
    dialogen_->Meld(
        this, titel,
        alsEigen ? QStringLiteral("Dit is nu je eigen set, in %1. Prijslab gebruikt hem voortaan.")
                       .arg(Q(doel))
                 : QStringLiteral("De set staat nu in %1.\n\nStart Prijslab met deze set met "
                                  "Proberen (F5) in dit venster, of met de opdracht:\n"
                                  "prijslab --map \"%1\"")
                       .arg(Q(doel)),
        false);
    return true;
}

void FrmOefeningen::DeelSet() {
    if (!document_.Open()) return;
    const QString titel = QStringLiteral("Set delen");
    // The order is deliberate: a set with problems is refused before the teacher is asked to save
    // it. The file is made from the set on disk, so unsaved changes would be missing from it
    // without anyone noticing.
    if (!ZonderProblemen(titel, QStringLiteral("Prijslab weigert deze set zolang deze problemen "
                                               "er zijn. Los ze eerst op:")) ||
        !EerstBewaard(titel, QStringLiteral("Het bestand komt uit de bewaarde set. Eerst bewaren?"),
                      QStringLiteral("Bewaren en delen"), QStringLiteral("Niet delen")))
        return;
    QString pad = dialogen_->KiesSetbestand(
        this, true, QDir::homePath() + '/' + Q(SetNaam(document_.Set())) + ".prijslab");
    if (pad.isEmpty()) return;
    // A name typed without the extension gets it: breuken becomes breuken.prijslab, so that the
    // chooser for set files finds it again.
    if (!pad.endsWith(QStringLiteral(".prijslab"))) pad += QStringLiteral(".prijslab");
    try {
        // The prefix is needed: inside this class the plain name finds the member function, which
        // hides the free one.
        prijslab::DeelSet(document_.Set(), pad.toStdString(), model_.AfbeeldingMappen());
    } catch (const std::exception& e) {
        dialogen_->Meld(this, titel, Q(e.what()), true);
        return;
    }
    dialogen_->Meld(this, titel,
                    QStringLiteral("De set staat in het bestand %1, met zijn afbeeldingen en "
                                   "deuntjes.\n\nStuur dit ene bestand naar een collega of zet "
                                   "het op de schoolschijf: een dubbelklik opent het in dit "
                                   "venster.")
                        .arg(pad),
                    false);
}

// Settles where a copy of bron will go, without writing anything. Returns nothing when the teacher
// cancels or the choice is refused; in the latter case the reason has been shown already, so
// callers just stop.
std::optional<std::string> FrmOefeningen::KiesDoel(const QString& titel, const std::string& bron) {
    const QString eigen = Q(EigenSetMap(EchteOmgeving()));
    // The own folder is offered only while it holds no set, so an existing own set is not
    // overwritten along this way. Without a home folder the path is empty and only the free choice
    // remains.
    if (!eigen.isEmpty() && !IsSet(eigen.toStdString())) {
        const auto a = dialogen_->Vraag(
            this, titel,
            QStringLiteral("De nieuwe set wordt een kopie van %1.\n\nMaak je hem in je eigen "
                           "map voor Prijslab (%2)? Prijslab gebruikt hem dan voortaan voor dit "
                           "account.")
                .arg(Q(bron), eigen),
            QStringLiteral("Ja, daar"), QStringLiteral("Andere map kiezen…"), true);
        if (a == Dialogen::Annuleren) return std::nullopt;
        if (a == Dialogen::Ja) return eigen.toStdString();
    }
    const QString map =
        dialogen_->KiesMap(this, QStringLiteral("Map voor de nieuwe set kiezen"), QDir::homePath());
    if (map.isEmpty()) return std::nullopt;
    std::error_code fout;
    // is_empty runs first and fills fout. When the folder cannot be examined the path is passed on
    // as chosen, and copying will show whether it can be used.
    if (std::filesystem::is_empty(map.toStdString(), fout) || fout) return map.toStdString();
    // A folder with other things in it (the home folder, say) gets the set in a folder of its
    // own, never Data/ and Beeld/ among the teacher's files.
    const std::optional<QString> naam = dialogen_->VraagTekst(
        this, titel,
        QStringLiteral("De map %1 is niet leeg. Prijslab maakt daarin een nieuwe map voor de "
                       "set. Hoe heet de set?")
            .arg(map),
        QStringLiteral("Mijn oefenset"));
    if (!naam) return std::nullopt;
    const QString schoon = naam->trimmed();
    // The name becomes one folder inside the chosen one. With a slash it could lead elsewhere, and
    // '..' would mean the folder above; spaces around the name are already gone, so a name of
    // spaces alone counts as empty.
    if (schoon.isEmpty() || schoon == "." || schoon == ".." || schoon.contains('/')) {
        dialogen_->Meld(this, titel,
                        QStringLiteral("Een naam voor de set mag niet leeg zijn en geen / "
                                       "bevatten."),
                        true);
        return std::nullopt;
    }
    const std::string doel =
        (std::filesystem::path(map.toStdString()) / schoon.toStdString()).string();
    if (std::filesystem::exists(std::filesystem::symlink_status(doel, fout)) &&
        !std::filesystem::is_empty(doel, fout)) {
        dialogen_->Meld(this, titel,
                        QStringLiteral("In %1 staat al iets. Kies een andere naam.").arg(Q(doel)),
                        true);
        return std::nullopt;
    }
    return doel;
}

// Makes a new set as a copy of the one Prijslab uses now, not of the one open in this window, and
// opens it. MagWeg comes first because the open set is replaced at the end.
void FrmOefeningen::NieuweSet() {
    if (!MagWeg()) return;
    const std::string bron = SetVoorProgramma(EchteOmgeving(), geleverd_);
    const std::optional<std::string> doel = KiesDoel(QStringLiteral("Nieuwe set"), bron);
    if (!doel) return;
    try {
        // The picture folders are worked out for bron, since those of the model belong to the open
        // set, which may be a different one.
        KopieerSet(bron, *doel, prijslab::AfbeeldingMappen(bron, geleverd_));
    } catch (const std::exception& e) {
        dialogen_->Meld(this, QStringLiteral("Nieuwe set"), Q(e.what()), true);
        return;
    }
    // The changes were saved or given up above: asked once.
    Laad(*doel);
}

// Copies the set as it is on disk and then moves the document to the copy. Unsaved changes stay in
// the window and are not in the copy yet, which is why there is no MagWeg here and why the message
// tells them apart. Opslaan relies on the result: true means it can go on and save there.
bool FrmOefeningen::EigenKopie() {
    if (!document_.Open()) return false;
    if (UitBestand()) return VoegSetbestandToe(true);
    const std::string bron = document_.Set();
    const std::optional<std::string> doel = KiesDoel(QStringLiteral("Eigen kopie maken"), bron);
    if (!doel) return false;
    try {
        // Copy first, move after: when copying throws, the document still belongs to the old
        // folder and nothing in the window has changed.
        KopieerSet(bron, *doel, model_.AfbeeldingMappen());
        document_.Verhuis(*doel);
    } catch (const std::exception& e) {
        dialogen_->Meld(this, QStringLiteral("Eigen kopie maken"), Q(e.what()), true);
        return false;
    }
    // The state seen so far was that of the old table. It is read again for the new path, so that
    // the copy is not mistaken for a table changed by another program.
    gezien_ = LeesBestandsstand(Datapad());
    WerkTitelBij();
    ToonRegel(tabel_->currentIndex().row());
    statusBar()->showMessage(
        document_.Gewijzigd()
            ? QStringLiteral("Eigen kopie gemaakt in %1. Je wijzigingen zijn nog niet bewaard.")
                  .arg(Q(*doel))
            : QStringLiteral("Eigen kopie gemaakt in %1.").arg(Q(*doel)),
        8000);
    return true;
}

// Saves after two checks: can this set be written, and is the table on disk still the one this
// window knows? Returns true only when the table was written, and MagWeg and EerstBewaard depend
// on that to decide whether to go on.
bool FrmOefeningen::Opslaan() {
    if (!document_.Open()) return false;
    if (!Beschrijfbaar()) {
        const auto a = dialogen_->Vraag(
            this, QStringLiteral("Bewaren"),
            QStringLiteral("Deze set is alleen te lezen. Maak je een eigen kopie en bewaar je "
                           "je wijzigingen daarin?"),
            QStringLiteral("Eigen kopie maken"), QStringLiteral("Niet bewaren"), false);
        // With a copy made, the method goes on and saves into it, so the teacher need not choose
        // Bewaren again.
        if (a != Dialogen::Ja || !EigenKopie()) return false;
    }
    // A table gone from disk is simply written again: that is what saving asks.
    if (document_.AndersOpSchijf() && LeesBestandsstand(Datapad()).bestaat) {
        const Keuze k = VraagBijVeranderd(true);
        // After reloading there is nothing left to save, yet the answer is false: the teacher's
        // changes were not written, so an action waiting for the save should not carry on.
        if (k == Keuze::Laden) Laad(document_.Set());
        if (k != Keuze::Overschrijven) return false;
    }
    return BewaarNu();
}

// The problems as text for a message, at most eight lines so that the dialog stays small: with 11
// problems it shows eight and then '… en nog 3.' An empty text means there are none, and the
// callers test for exactly that.
QString FrmOefeningen::Probleemlijst() const {
    const std::vector<Bevinding> problemen = model_.Problemen();
    QStringList regels;
    for (std::size_t i = 0; i < problemen.size() && i < 8; ++i)
        regels << QStringLiteral("Regel %1: %2").arg(problemen[i].regel).arg(Q(problemen[i].tekst));
    if (problemen.size() > 8) regels << QStringLiteral("… en nog %1.").arg(problemen.size() - 8);
    return regels.join('\n');
}

// Refuses outright when there are problems, unlike BewaarNu, which lets the teacher save anyway: a
// half-finished table may be kept, but not shared or started.
bool FrmOefeningen::ZonderProblemen(const QString& titel, const QString& inleiding) {
    const QString problemen = Probleemlijst();
    if (problemen.isEmpty()) return true;
    dialogen_->Meld(this, titel, inleiding + QStringLiteral("\n\n") + problemen, true);
    return false;
}

// For actions that read the set from disk. Returns true when nothing is unsaved or when saving
// worked just now. There is no way to go on without saving, because the result would then differ
// from what the window shows.
bool FrmOefeningen::EerstBewaard(const QString& titel, const QString& vraag, const QString& ja,
                                 const QString& nee) {
    if (!document_.Gewijzigd()) return true;
    return dialogen_->Vraag(this, titel, vraag, ja, nee, false) == Dialogen::Ja && Opslaan();
}

// Writes the table without looking whether the set is read-only or changed on disk; the callers
// have settled that. Problems do not block saving, but the teacher must confirm, and Enter answers
// no.
bool FrmOefeningen::BewaarNu() {
    const QString problemen = Probleemlijst();
    if (!problemen.isEmpty()) {
        const auto a = dialogen_->Vraag(
            this, QStringLiteral("Bewaren met problemen"),
            QStringLiteral("Prijslab weigert deze tabel zolang deze problemen er zijn:\n\n%1\n\n"
                           "Toch bewaren?")
                .arg(problemen),
            QStringLiteral("Toch bewaren"), QStringLiteral("Niet bewaren"), false, true);
        if (a != Dialogen::Ja) return false;
    }
    try {
        document_.Bewaar();
    } catch (const std::exception& e) {
        QString tekst = Q(e.what());
        dialogen_->Meld(this, QStringLiteral("Bewaren mislukt"), tekst, true);
        return false;
    }
    // Otherwise the window would take its own writing for a change made by another program.
    gezien_ = LeesBestandsstand(Datapad());
    statusBar()->showMessage(QStringLiteral("Bewaard."), 3000);
    WerkTitelBij();
    return true;
}

// Asks what to do when the table on disk is not the one that was read, and only returns the
// choice; the caller carries it out. A table that is gone cannot be loaded again, so that question
// has no such answer. bijBewaren changes only the text of a button.
FrmOefeningen::Keuze FrmOefeningen::VraagBijVeranderd(bool bijBewaren) {
    // Closing the question makes the window active again, which leads to KijkOfVeranderd; while
    // this is set, that method returns at once instead of putting a second question over the
    // first.
    vraagt_ = true;
    // Noted before asking, so that a teacher who leaves things as they are is not asked again
    // about the same change.
    gezien_ = LeesBestandsstand(Datapad());
    const bool weg = !gezien_.bestaat;
    const QString eigen = !document_.Gewijzigd()
                              ? QString()
                              : QStringLiteral(" Jouw wijzigingen in dit venster zijn nog niet "
                                               "bewaard.");
    QString tekst =
        weg ? QStringLiteral("De tabel %1 is buiten dit venster weggehaald of verplaatst.%2\n\n"
                             "Bewaar je de tabel van dit venster daar opnieuw?")
            : QStringLiteral("De tabel %1 is buiten dit venster veranderd, door een ander "
                             "programma of een tweede venster.%2\n\nLaad je de tabel opnieuw "
                             "(wat in dit venster veranderd is, gaat dan verloren), of overschrijf "
                             "je hem met de tabel van dit venster (de andere wijziging gaat dan "
                             "verloren)?");
    // Both values go in with one call, so a percent sign with a digit in the path is not taken for
    // a place to fill in.
    tekst = tekst.arg(Q(Datapad()), eigen);
    Keuze keuze = Keuze::Laten;
    if (weg) {
        const auto a = dialogen_->Vraag(
            this, QStringLiteral("Tabel weggehaald"), tekst, QStringLiteral("Opnieuw bewaren"),
            bijBewaren ? QStringLiteral("Niet bewaren") : QStringLiteral("Nu niet"), false);
        keuze = a == Dialogen::Ja ? Keuze::Overschrijven : Keuze::Laten;
    } else {
        const auto a = dialogen_->Vraag(this, QStringLiteral("Tabel veranderd"), tekst,
                                        QStringLiteral("Opnieuw laden"),
                                        QStringLiteral("Overschrijven"), true);
        keuze = a == Dialogen::Ja    ? Keuze::Laden
                : a == Dialogen::Nee ? Keuze::Overschrijven
                                     : Keuze::Laten;
    }
    vraagt_ = false;
    return keuze;
}

void FrmOefeningen::KijkOfVeranderd() {
    if (vraagt_ || !document_.Open()) return;
    // Asked once for each change on disk; saving asks again.
    if (LeesBestandsstand(Datapad()) == gezien_ || !document_.AndersOpSchijf()) return;
    switch (VraagBijVeranderd(false)) {
    case Keuze::Laden:
        // No MagWeg here: the question just answered already said that the changes in this window
        // would be lost.
        Laad(document_.Set());
        break;
    case Keuze::Overschrijven:
        // Straight to BewaarNu, since Opslaan would find the same difference on disk and put the
        // question again.
        BewaarNu();
        break;
    case Keuze::Laten:
        break;
    }
}

void FrmOefeningen::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // After the question closes the window is active again: queued, and asked once a change.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { KijkOfVeranderd(); });
}

// Takes a picture into the set and puts its path in the current line, in that order, so the field
// does not name a picture that could not be used. Only lines of the series, rows 0 to 39, can get
// one this way.
void FrmOefeningen::KiesAfbeelding() {
    const int rij = tabel_->currentIndex().row();
    if (!document_.Open() || rij < 0 || rij >= kAantalRegels) return;
    const QString bron = dialogen_->KiesAfbeelding(this, QDir::homePath());
    if (bron.isEmpty()) return;
    std::string pad;
    try {
        const GekozenFoto foto = LeesGekozenFoto(bron.toStdString());
        bool passend = false;
        // A picture that fits is used as it is, without a question. For a larger one Ja makes a
        // fitting copy and Nee keeps the photo itself.
        if (MoetPassen(foto.grootte, PassendVak())) {
            // A photo too large to show has only the copy, or nothing.
            const auto a = dialogen_->Vraag(
                this, QStringLiteral("Afbeelding kiezen"), PassendVraag(foto),
                QStringLiteral("Passende kopie maken"),
                foto.teGroot ? QStringLiteral("Annuleren") : QStringLiteral("Foto zo gebruiken"),
                !foto.teGroot);
            // For a photo that is too large the question has two buttons, and the one reading
            // Annuleren answers Nee. That Nee must therefore stop here, or the photo would be used
            // after all.
            if (a == Dialogen::Annuleren || (foto.teGroot && a == Dialogen::Nee)) return;
            passend = a == Dialogen::Ja;
        }
        pad = passend ? NeemPassendeKopieOp(foto, document_.Set())
                      : NeemAfbeeldingOp(bron.toStdString(), document_.Set());
    } catch (const std::exception& e) {
        dialogen_->Meld(
            this, QStringLiteral("Afbeelding kiezen"),
            QStringLiteral("Prijslab kan deze afbeelding niet gebruiken.\n\n%1").arg(Q(e.what())),
            true);
        return;
    }
    try {
        document_.ZetVeld(rij, Veld::Afbeelding, pad);
    } catch (const Fout& f) {
        dialogen_->Meld(this, QStringLiteral("Afbeelding kiezen"), Q(f.wat()), true);
    }
}

void FrmOefeningen::Proberen() {
    if (!document_.Open()) return;
    // Prijslab would stop at the first of them, after the pupil's first window.
    const QString titel = QStringLiteral("Proberen");
    if (!ZonderProblemen(titel, QStringLiteral("Prijslab start niet met deze tabel zolang deze "
                                               "problemen er zijn:")) ||
        !EerstBewaard(titel, QStringLiteral("Prijslab leest de bewaarde tabel. Eerst bewaren?"),
                      QStringLiteral("Bewaren en proberen"), QStringLiteral("Niet proberen")))
        return;
    QStringList argumenten{QStringLiteral("--map"), Q(document_.Set())};
    const int rij = tabel_->currentIndex().row();
    if (rij >= 0 && rij < kAantalRegels)
        argumenten << QStringLiteral("--regel") << QString::number(rij + 1);
    if (!start(programma_, argumenten))
        dialogen_->Meld(this, QStringLiteral("Proberen"),
                        QStringLiteral("Prijslab kan niet gestart worden (%1).").arg(programma_),
                        true);
}

// The choices come first, then saving, then the name of the PDF, so cancelling an earlier question
// costs nothing more. The worksheet is made from the table on disk, which is why saving cannot be
// skipped.
void FrmOefeningen::MaakWerkblad() {
    if (!document_.Open()) return;
    const std::optional<Werkbladvraag> keuze =
        dialogen_->VraagWerkblad(this, niveau_->currentIndex() + 1);
    if (!keuze) return;
    if (!EerstBewaard(QStringLiteral("Werkblad maken"),
                      QStringLiteral("Het werkblad komt uit de bewaarde tabel. Eerst bewaren?"),
                      QStringLiteral("Bewaren en werkblad maken"), QStringLiteral("Geen werkblad")))
        return;
    const QString pdf = dialogen_->KiesPdf(this, QDir::homePath() + "/werkblad.pdf");
    if (pdf.isEmpty()) return;
    Werkbladkeuze w;
    w.niveau = std::int16_t(keuze->niveau);
    w.aantal = keuze->aantal;
    // Stays empty when the dialog gave no starting number; what happens then is left to the maker
    // of the worksheet.
    w.start = keuze->start;
    w.titel = SetNaam(document_.Set());
    try {
        prijslab::MaakWerkblad(Datapad(), model_.AfbeeldingMappen(), w, pdf.toStdString());
    } catch (const std::exception& e) {
        dialogen_->Meld(this, QStringLiteral("Werkblad maken"), Q(e.what()), true);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Werkblad bewaard in %1.").arg(pdf), 5000);
    const auto a = dialogen_->Vraag(
        this, QStringLiteral("Werkblad maken"),
        QStringLiteral("Het werkblad is bewaard in %1.\n\nNu openen om te bekijken of af te "
                       "drukken?")
            .arg(pdf),
        QStringLiteral("Openen"), QStringLiteral("Niet openen"), false);
    // The PDF exists by now whatever the answer is, so failing to open it only leads to a message
    // saying where it stands.
    if (a == Dialogen::Ja && !openBestand(pdf))
        dialogen_->Meld(this, QStringLiteral("Werkblad maken"),
                        QStringLiteral("Er is geen programma gevonden dat PDF-bestanden opent. "
                                       "Het werkblad staat in %1.")
                            .arg(pdf),
                        true);
}

// Builds the help panel at the first call and shows or hides it at each later one, so its place
// and width in the window are kept.
void FrmOefeningen::ToonUitleg() {
    if (!hulp_) {
        hulp_ = new QDockWidget(QStringLiteral("Uitleg"), this);
        hulp_->setObjectName(QStringLiteral("uitleg"));
        auto* tekst = new QTextBrowser;
        tekst->setObjectName(QStringLiteral("uitlegTekst"));
        tekst->setAccessibleName(QStringLiteral("Uitleg bij het maken van een set"));
        // A click on a link then leaves the text where it is, instead of loading another page in
        // the panel.
        tekst->setOpenLinks(false);
        tekst->setHtml(QString::fromUtf8(kHulptekst));
        hulp_->setWidget(tekst);
        hulp_->setMinimumWidth(280);
        addDockWidget(Qt::RightDockWidgetArea, hulp_);
        hulp_->show();
        resizeDocks({hulp_}, {width() / 4}, Qt::Horizontal);
        // The panel takes width from the table, also when it is closed with its own button. The
        // timer waits until the layout has given the table its new width, as after resizing the
        // window.
        connect(hulp_, &QDockWidget::visibilityChanged, this,
                [this] { QTimer::singleShot(0, this, [this] { PasKolommenAan(); }); });
        return;
    }
    hulp_->setVisible(!hulp_->isVisible());
}

// Moves the keyboard to the next or previous part of the window, going round at the ends. The help
// panel takes part only while it is visible.
void FrmOefeningen::VolgendDeel(bool terug) {
    std::vector<QWidget*> delen{tabel_, niveau_, voorbeeld_, meldingen_};
    if (hulp_ && hulp_->isVisible()) delen.push_back(hulp_->widget());
    const QWidget* nu = QApplication::focusWidget();
    std::size_t i = 0;
    // A part also counts as current when the focus is deeper inside it, for instance in a cell
    // editor of the table. When no part has the focus i ends at the size of the list.
    while (i < delen.size() && !(nu && (delen[i] == nu || delen[i]->isAncestorOf(nu))))
        ++i;
    const std::size_t n = delen.size();
    // With four parts, forward from the last gives (3 + 1) % 4 = 0 and back from the first gives
    // (0 + 4 - 1) % 4 = 3. Adding n first keeps the unsigned number from dropping below zero. With
    // the focus elsewhere both directions begin at the table.
    const std::size_t volgende = i == n ? 0 : (terug ? i + n - 1 : i + 1) % n;
    Toetsbaar(delen[volgende])->setFocus(Qt::TabFocusReason);
}

// Refreshes all that is shown about one line: preview, answers and findings. It runs when the
// current row changes, when its data change, and after the set is loaded or moved. A row of -1 is
// ignored, so callers may pass the current row unchecked.
void FrmOefeningen::ToonRegel(int rij) {
    if (rij < 0) return;
    Oefening oefening;
    // The fields are added in the order of Veld, so the place of a value in the list is the number
    // of its field.
    for (int i = 0; i < int(kAantalVelden); ++i)
        oefening.velden.push_back(document_.Veld(rij, Veld(i)));
    voorbeeld_->Toon(oefening, model_.AfbeeldingPad(rij));
    WerkAntwoordenBij(rij);
    meldingen_->clear();
    for (const Bevinding& b : model_.Bevindingen(rij))
        meldingen_->addItem((b.ernst == Ernst::Probleem ? QStringLiteral("Probleem: ")
                                                        : QStringLiteral("Waarschuwing: ")) +
                            Q(b.tekst));
    if (rij >= kAantalRegels)
        meldingen_->addItem(
            QStringLiteral("Deze regel komt na regel 40: de reeks gebruikt hem niet."));
    else if (meldingen_->count() == 0)
        meldingen_->addItem(QStringLiteral("Geen problemen in regel %1.").arg(rij + 1));
}

// Compares the folders themselves, so a symbolic link or another spelling of the path to the
// shipped set is recognised too. When the comparison fails the set does not count as shipped.
bool FrmOefeningen::Meegeleverd() const {
    std::error_code fout;
    return !geleverd_.empty() && std::filesystem::equivalent(document_.Set(), geleverd_, fout);
}

bool FrmOefeningen::Beschrijfbaar() const {
    // The shipped set is the same for every account, even where one could write it. The table
    // is replaced by a new file in its folder: that folder must take one.
    // A folder gone is no reason to call the set read-only: saving says what is wrong.
    if (Meegeleverd() || UitBestand()) return false;
    // errno is read only after access has failed. A folder without write permission or on a
    // read-only disk gives false; a missing Data folder gives ENOENT and so counts as writable.
    return ::access((document_.Set() + "/Data").c_str(), W_OK) == 0 ||
           (errno != EACCES && errno != EROFS && errno != EPERM);
}

// Tells whether the open set may be left. True when nothing is unsaved, when saving worked, or
// when the teacher chose not to save; false on cancelling and also when the save itself failed or
// was called off, so that changes are not lost that way.
bool FrmOefeningen::MagWeg() {
    if (!document_.Gewijzigd()) return true;
    const auto a =
        dialogen_->Vraag(this, QStringLiteral("Niet bewaarde wijzigingen"),
                         QStringLiteral("De tabel heeft wijzigingen die nog niet "
                                        "bewaard zijn. Eerst bewaren?"),
                         QStringLiteral("Bewaren"), QStringLiteral("Niet bewaren"), true);
    if (a == Dialogen::Annuleren) return false;
    if (a == Dialogen::Ja) return Opslaan();
    return true;
}

// The menu's Afsluiten also arrives here through close(), so the question about unsaved changes is
// put in one place. Ignoring the event keeps the window open.
void FrmOefeningen::closeEvent(QCloseEvent* e) {
    if (MagWeg())
        e->accept();
    else
        e->ignore();
}

} // namespace prijslab
