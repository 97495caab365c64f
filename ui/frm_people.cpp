/*
 * Lists the store's remembered births in a filtered, capped tree and acts on the row the user
 * picks. Refresh rebuilds every row from the store and keeps each row's store index with it.
 * ChosenRow maps the current row back to a store index, so Open, Remove and the button states
 * always go through it. Import reads a CSV file, drops births Find would refuse, asks before
 * replacing births with the same names, then refreshes and reports.
 */
#include "ui/frm_people.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/people_file_dialogs.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

// kColumnCount counts the columns before it; the order must match the header labels given to
// lstPeople.
enum Column { kName, kDate, kPlace, kZodiacColumn, kSign, kColumnCount };

// autoDefault is off so a focused button never takes Enter; only cmdOpenPerson is made the
// default.
QPushButton* Button(const char* objectName, const QString& caption, const QString& spoken, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(spoken);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Only references to the store, message boxes and dialogs are kept. The closing Refresh runs
// before any zodiac choice is set, so the first fill reads births as tropical.
frmPeople::frmPeople(PeopleStore& store, MessageBoxes& messages, PeopleFileDialogs& files, Opener open,
                     QWidget* parent)
    : QDialog(parent), store_(store), messages_(messages), files_(files), open_(std::move(open)) {
  setObjectName(QStringLiteral("frmPeople"));
  setWindowTitle(tr("Remembered Births"));

  txtFindPerson = new QLineEdit(this);
  txtFindPerson->setObjectName(QStringLiteral("txtFindPerson"));
  txtFindPerson->setAccessibleName(tr("Find a remembered birth by name"));
  txtFindPerson->setClearButtonEnabled(true);
  auto* lblFindPerson = new QLabel(tr("&Find:"), this);
  lblFindPerson->setObjectName(QStringLiteral("lblFindPerson"));
  lblFindPerson->setBuddy(txtFindPerson);

  lstPeople = new QTreeWidget(this);
  lstPeople->setObjectName(QStringLiteral("lstPeople"));
  lstPeople->setAccessibleName(tr("Remembered births"));
  lstPeople->setColumnCount(kColumnCount);
  lstPeople->setHeaderLabels({tr("Name"), tr("Date of Birth"), tr("Place"), tr("Zodiac"), tr("Moon Sign")});
  lstPeople->setRootIsDecorated(false);
  lstPeople->setUniformRowHeights(true);
  lstPeople->setAllColumnsShowFocus(true);
  lstPeople->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPeople->header()->setStretchLastSection(false);
  // Only Place stretches; Refresh sizes the other columns to their contents.
  lstPeople->header()->setSectionResizeMode(kPlace, QHeaderView::Stretch);

  lblNoPeople =
      new QLabel(tr("No births are remembered yet. After a reading, choose File, Remember This Birth "
                    "(Ctrl+D), or import a CSV file."),
                 this);
  lblNoPeople->setObjectName(QStringLiteral("lblNoPeople"));
  lblNoPeople->setWordWrap(true);
  lblPeopleListed = new QLabel(this);
  lblPeopleListed->setObjectName(QStringLiteral("lblPeopleListed"));
  lblPeopleListed->setWordWrap(true);

  cmdOpenPerson = Button("cmdOpenPerson", tr("&Open"), tr("Open the chosen birth in the form"), this);
  cmdRemovePerson = Button("cmdRemovePerson", tr("&Remove"), tr("Forget the chosen birth"), this);
  cmdImportPeople = Button("cmdImportPeople", tr("&Import..."), tr("Import births from a CSV file"), this);
  cmdExportPeople = Button("cmdExportPeople", tr("&Export..."), tr("Export the list to a CSV file"), this);
  cmdClosePeople = Button("cmdClosePeople", tr("Close"), tr("Close the list"), this);
  cmdOpenPerson->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOpenPerson);
  buttons->addWidget(cmdRemovePerson);
  buttons->addSpacing(12);
  buttons->addWidget(cmdImportPeople);
  buttons->addWidget(cmdExportPeople);
  buttons->addStretch(1);
  buttons->addWidget(cmdClosePeople);
  auto* find = new QHBoxLayout;
  find->addWidget(lblFindPerson);
  find->addWidget(txtFindPerson, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(find);
  layout->addWidget(lstPeople, 1);
  layout->addWidget(lblNoPeople);
  layout->addWidget(lblPeopleListed);
  layout->addLayout(buttons);

  connect(cmdOpenPerson, &QPushButton::clicked, this, &frmPeople::cmdOpenPerson_Click);
  connect(cmdRemovePerson, &QPushButton::clicked, this, &frmPeople::cmdRemovePerson_Click);
  connect(cmdImportPeople, &QPushButton::clicked, this, &frmPeople::cmdImportPeople_Click);
  connect(cmdExportPeople, &QPushButton::clicked, this, &frmPeople::cmdExportPeople_Click);
  connect(cmdClosePeople, &QPushButton::clicked, this, &QDialog::close);
  // Double-clicking or pressing Enter on a row opens it, just as the Open button does.
  connect(lstPeople, &QTreeWidget::itemActivated, this, &frmPeople::cmdOpenPerson_Click);
  connect(lstPeople, &QTreeWidget::currentItemChanged, this, &frmPeople::UpdateButtons);
  // Every change to the Find text refills the whole list.
  connect(txtFindPerson, &QLineEdit::textChanged, this, &frmPeople::Refresh);

  resize(760, 340);
  Refresh();
}

// Refreshes at once, so the Zodiac and Moon Sign columns follow the new choice.
void frmPeople::SetZodiacChoice(std::function<Zodiac()> choice) {
  zodiacChoice_ = std::move(choice);
  Refresh();
}

void frmPeople::SetPlaceFinder(PlaceFinder findPlace) { findPlace_ = std::move(findPlace); }

void frmPeople::Refresh() {
  // Taken before clear(), which deletes the items that ChosenRow reads.
  const long long chosen = ChosenRow();
  lstPeople->clear();
  const auto& people = store_.People();
  const Zodiac windowChoice = zodiacChoice_ ? zodiacChoice_() : Zodiac::kTropical;
  // Everyone, or those whose name matches what is typed in Find; at most
  // kPeopleListed of them.
  const std::string typed = txtFindPerson->text().trimmed().toStdString();
  std::vector<std::size_t> matching;
  // With Find empty, matching stays empty and rows are read straight from the store in order.
  if (!typed.empty()) matching = PeopleMatching(store_.FoldedNames(), typed);
  const std::size_t shown = typed.empty() ? people.size() : matching.size();
  // For example, 7 matches under the cap give listed 7 and shown 7, and lblPeopleListed is hidden;
  // it shows only when listed < shown.
  const std::size_t listed = std::min(shown, kPeopleListed);
  QTreeWidgetItem* chosenItem = nullptr;
  for (std::size_t k = 0; k < listed; ++k) {
    const std::size_t i = typed.empty() ? k : matching[k];
    const RememberedBirth& birth = people[i];
    auto* item = new QTreeWidgetItem(lstPeople);
    item->setText(kName, FromUtf8(birth.name));
    item->setText(kDate, FromUtf8(BirthDateText(birth)));
    item->setText(kPlace, FromUtf8(birth.place));
    item->setText(kZodiacColumn,
                  BirthZodiac(birth, windowChoice) == Zodiac::kSidereal ? tr("Sidereal") : tr("Tropical"));
    // The sign's name as the reading writes it in the window's language.
    const std::string sign = MoonSignName(birth, windowChoice);
    item->setText(kSign, QCoreApplication::translate("Sign", sign.c_str()));
    // The store index goes with the row, so a filtered list still maps back to the right birth.
    item->setData(kName, Qt::UserRole, static_cast<qulonglong>(i));
    if (static_cast<long long>(i) == chosen) chosenItem = item;
  }
  // Long names give way to the place, which needs room to be told apart.
  const int widest = fontMetrics().averageCharWidth() * 28;
  for (const int column : {kName, kDate, kZodiacColumn, kSign}) {
    lstPeople->resizeColumnToContents(column);
    // Only Name is capped, at 28 average character widths.
    if (column == kName) lstPeople->setColumnWidth(column, std::min(lstPeople->columnWidth(column), widest));
  }
  // If the chosen birth is gone or filtered out, the first row is chosen instead.
  if (chosenItem == nullptr && lstPeople->topLevelItemCount() > 0) chosenItem = lstPeople->topLevelItem(0);
  if (chosenItem != nullptr) lstPeople->setCurrentItem(chosenItem);
  // This depends on the store, not the filter: a Find that matches nobody leaves the list empty
  // with no message.
  lblNoPeople->setVisible(people.empty());
  lblPeopleListed->setText(FromUtf8(PeopleListedText(listed, shown)));
  lblPeopleListed->setVisible(listed < shown);
  UpdateButtons();
}

long long frmPeople::ChosenRow() const {
  const QTreeWidgetItem* item = lstPeople->currentItem();
  if (item == nullptr) return -1;
  // The store may have read the file again since the list was filled.
  const auto row = item->data(kName, Qt::UserRole).toULongLong();
  const std::string name = item->text(kName).toStdString();
  // The kept index is used only while it is in range and still holds the same name; otherwise the
  // name is looked up, and -1 means the birth is no longer in the store.
  if (row < store_.People().size() && store_.People()[row].name == name) return static_cast<long long>(row);
  const auto found = store_.IndexOf(name);
  return found ? static_cast<long long>(*found) : -1;
}

void frmPeople::UpdateButtons() {
  const bool chosen = ChosenRow() >= 0;
  cmdOpenPerson->setEnabled(chosen);
  cmdRemovePerson->setEnabled(chosen);
  cmdExportPeople->setEnabled(!store_.People().empty());
}

void frmPeople::cmdOpenPerson_Click() {
  const long long row = ChosenRow();
  if (row < 0) return;
  // A copy by value, so open_ is not given a reference into the store's list.
  const RememberedBirth birth = store_.People()[static_cast<std::size_t>(row)];
  open_(birth);
}

void frmPeople::cmdRemovePerson_Click() {
  const long long row = ChosenRow();
  if (row < 0) return;
  // A reference into the store, read only before Remove changes the list.
  const std::string& name = store_.People()[static_cast<std::size_t>(row)].name;
  if (!messages_.AskYesNo(tr("Forget the birth of %1?").arg(FromUtf8(name)).toStdString(), DefaultAnswer::No))
    return;
  // Refresh runs whether Remove reports an error or not.
  if (const auto error = store_.Remove(static_cast<std::size_t>(row))) {
    messages_.Show(*error, MessageIcon::Error);
  }
  Refresh();
}

void frmPeople::cmdImportPeople_Click() {
  const auto path = files_.AskImportFile(this);
  if (!path) return;
  PeopleCsvRead read = ReadPeopleFile(path->toStdString());
  // Set when the file as a whole could not be read; nothing is imported then.
  if (read.unreadable) {
    messages_.Show(tr("The births in %1 could not be imported: %2.")
                       .arg(*path, FromUtf8(*read.unreadable))
                       .toStdString(),
                   MessageIcon::Error);
    return;
  }
  // What Find would refuse is not brought in, so that every birth listed can be opened.
  RefuseWhatFindRefuses(read, findPlace_);
  bool replace = false;
  // For example, one clash gives "1 birth in the file has the name of one...". replace stays false
  // when no names clash or the answer is No.
  if (const std::size_t same = store_.CountSameNames(read); same > 0) {
    replace = messages_.AskYesNo(std::to_string(same) +
                                     (same == 1 ? " birth in the file has the name of one"
                                                : " births in the file have the names of ones") +
                                     " already remembered. Replace them with the file's?",
                                 DefaultAnswer::No);
  }
  const PeopleStore::ImportOutcome outcome = store_.Import(read, replace);
  // Runs before any message, so the list already shows what was brought in, even after a failure.
  Refresh();
  if (outcome.failed) {
    messages_.Show(*outcome.failed, MessageIcon::Error);
    return;
  }
  // The summary shows as an error whenever any rows were rejected.
  messages_.Show(ImportSummary(outcome),
                 outcome.rejected.empty() ? MessageIcon::Information : MessageIcon::Error);
}

void frmPeople::cmdExportPeople_Click() {
  const auto path = files_.AskExportFile(this, tr("Remembered births.csv"));
  if (!path) return;
  // Export returns an error text only on failure; nothing is shown on success.
  if (const auto error = store_.Export(path->toStdString())) messages_.Show(*error, MessageIcon::Error);
}

}  // namespace orvane
