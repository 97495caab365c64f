#include "ui/frm_people.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/people_file_dialogs.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

enum Column { kName, kDate, kPlace, kSign, kColumnCount };

QPushButton* Button(const char* objectName, const char* caption, const char* spoken, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(QString::fromLatin1(spoken));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmPeople::frmPeople(PeopleStore& store, const Clock& clock, MessageBoxes& messages, PeopleFileDialogs& files,
                     Opener open, QWidget* parent)
    : QDialog(parent),
      store_(store),
      clock_(clock),
      messages_(messages),
      files_(files),
      open_(std::move(open)) {
  setObjectName(QStringLiteral("frmPeople"));
  setWindowTitle(QStringLiteral("Remembered Births"));

  lstPeople = new QTreeWidget(this);
  lstPeople->setObjectName(QStringLiteral("lstPeople"));
  lstPeople->setAccessibleName(QStringLiteral("Remembered births"));
  lstPeople->setColumnCount(kColumnCount);
  lstPeople->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date of Birth"),
                              QStringLiteral("Place"), QStringLiteral("Moon Sign")});
  lstPeople->setRootIsDecorated(false);
  lstPeople->setUniformRowHeights(true);
  lstPeople->setAllColumnsShowFocus(true);
  lstPeople->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPeople->header()->setStretchLastSection(false);
  lstPeople->header()->setSectionResizeMode(kPlace, QHeaderView::Stretch);

  lblNoPeople = new QLabel(
      QStringLiteral("No births are remembered yet. After a reading, choose File, Remember This Birth "
                     "(Ctrl+D), or import a CSV file."),
      this);
  lblNoPeople->setObjectName(QStringLiteral("lblNoPeople"));
  lblNoPeople->setWordWrap(true);

  cmdOpenPerson = Button("cmdOpenPerson", "&Open", "Open the chosen birth in the form", this);
  cmdRemovePerson = Button("cmdRemovePerson", "&Remove", "Forget the chosen birth", this);
  cmdImportPeople = Button("cmdImportPeople", "&Import...", "Import births from a CSV file", this);
  cmdExportPeople = Button("cmdExportPeople", "&Export...", "Export the list to a CSV file", this);
  cmdClosePeople = Button("cmdClosePeople", "Close", "Close the list", this);
  cmdOpenPerson->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOpenPerson);
  buttons->addWidget(cmdRemovePerson);
  buttons->addSpacing(12);
  buttons->addWidget(cmdImportPeople);
  buttons->addWidget(cmdExportPeople);
  buttons->addStretch(1);
  buttons->addWidget(cmdClosePeople);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstPeople, 1);
  layout->addWidget(lblNoPeople);
  layout->addLayout(buttons);

  connect(cmdOpenPerson, &QPushButton::clicked, this, &frmPeople::cmdOpenPerson_Click);
  connect(cmdRemovePerson, &QPushButton::clicked, this, &frmPeople::cmdRemovePerson_Click);
  connect(cmdImportPeople, &QPushButton::clicked, this, &frmPeople::cmdImportPeople_Click);
  connect(cmdExportPeople, &QPushButton::clicked, this, &frmPeople::cmdExportPeople_Click);
  connect(cmdClosePeople, &QPushButton::clicked, this, &QDialog::close);
  connect(lstPeople, &QTreeWidget::itemActivated, this, &frmPeople::cmdOpenPerson_Click);
  connect(lstPeople, &QTreeWidget::currentItemChanged, this, &frmPeople::UpdateButtons);

  resize(760, 340);
  Refresh();
}

void frmPeople::Refresh() {
  const int chosen = ChosenRow();
  lstPeople->clear();
  const auto& people = store_.People();
  for (std::size_t i = 0; i < people.size(); ++i) {
    const RememberedBirth& birth = people[i];
    auto* item = new QTreeWidgetItem(lstPeople);
    item->setText(kName, FromUtf8(birth.name));
    item->setText(kDate, FromUtf8(BirthDateText(birth)));
    item->setText(kPlace, FromUtf8(birth.place));
    item->setText(kSign, FromUtf8(MoonSignName(birth, clock_)));
    item->setData(kName, Qt::UserRole, static_cast<qulonglong>(i));
  }
  // Long names give way to the place, which needs room to be told apart.
  const int widest = fontMetrics().averageCharWidth() * 28;
  for (const int column : {kName, kDate, kSign}) {
    lstPeople->resizeColumnToContents(column);
    if (column == kName) lstPeople->setColumnWidth(column, std::min(lstPeople->columnWidth(column), widest));
  }
  if (lstPeople->topLevelItemCount() > 0) {
    const int row = chosen >= 0 && chosen < lstPeople->topLevelItemCount() ? chosen : 0;
    lstPeople->setCurrentItem(lstPeople->topLevelItem(row));
  }
  lblNoPeople->setVisible(people.empty());
  UpdateButtons();
}

int frmPeople::ChosenRow() const {
  QTreeWidgetItem* item = lstPeople->currentItem();
  return item == nullptr ? -1 : lstPeople->indexOfTopLevelItem(item);
}

void frmPeople::UpdateButtons() {
  const bool chosen = ChosenRow() >= 0;
  cmdOpenPerson->setEnabled(chosen);
  cmdRemovePerson->setEnabled(chosen);
  cmdExportPeople->setEnabled(!store_.People().empty());
}

void frmPeople::cmdOpenPerson_Click() {
  const int row = ChosenRow();
  if (row < 0) return;
  const RememberedBirth birth = store_.People()[static_cast<std::size_t>(row)];
  open_(birth);
}

void frmPeople::cmdRemovePerson_Click() {
  const int row = ChosenRow();
  if (row < 0) return;
  const std::string& name = store_.People()[static_cast<std::size_t>(row)].name;
  if (!messages_.AskYesNo("Forget the birth of " + name + "?")) return;
  if (const auto error = store_.Remove(static_cast<std::size_t>(row))) {
    messages_.Show(*error, MessageIcon::Error);
  }
  Refresh();
}

void frmPeople::cmdImportPeople_Click() {
  const auto path = files_.AskImportFile(this);
  if (!path) return;
  const PeopleCsvRead read = ReadPeopleFile(path->toStdString());
  if (read.unreadable) {
    messages_.Show(
        "The births in " + path->toStdString() + " could not be imported: " + *read.unreadable + ".",
        MessageIcon::Error);
    return;
  }
  bool replace = false;
  if (const std::size_t same = store_.CountSameNames(read); same > 0) {
    replace = messages_.AskYesNo(std::to_string(same) +
                                 (same == 1 ? " birth in the file has the name of one"
                                            : " births in the file have the names of ones") +
                                 " already remembered. Replace them with the file's?");
  }
  const PeopleStore::ImportOutcome outcome = store_.Import(read, replace);
  Refresh();
  if (outcome.failed) {
    messages_.Show(*outcome.failed, MessageIcon::Error);
    return;
  }
  messages_.Show(ImportSummary(outcome),
                 outcome.rejected.empty() ? MessageIcon::Information : MessageIcon::Error);
}

void frmPeople::cmdExportPeople_Click() {
  const auto path = files_.AskExportFile(this, QStringLiteral("Remembered births.csv"));
  if (!path) return;
  if (const auto error = store_.Export(path->toStdString())) messages_.Show(*error, MessageIcon::Error);
}

}  // namespace orvane
