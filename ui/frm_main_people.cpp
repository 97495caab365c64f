// The main window's remembered births: File's Remember This Birth and
// Remembered Births..., the Name box's drop-down of remembered people and
// the filling of the form from a kept birth.

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>
#include <future>

#include "form/place_lookup.h"
#include "form/window_messages.h"
#include "form/zodiac_lines.h"
#include "ui/accessible_controls.h"
#include "ui/frm_main.h"
#include "ui/frm_people.h"
#include "ui/people_file_dialogs.h"
#include "ui/qt_text.h"

namespace orvane {
namespace {

const QKeySequence kRememberKeys(Qt::CTRL | Qt::Key_D);

// The most names the Name box's drop-down lists.
constexpr std::size_t kNameMatchesListed = 100;

// Lets Remember This Birth's keys through the text boxes, which would
// otherwise take Ctrl+D to delete a character.
class RememberKeysThrough final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (QKeySequence(key->keyCombination()) == kRememberKeys) return true;  // left to the menu entry
    }
    return QObject::eventFilter(watched, event);
  }
};

// Escape closes the Name box's drop-down. Left to the completer, the key
// would reach the box first, whose filter refuses it with a message.
class EscapeClosesPopup final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      if (auto* popup = qobject_cast<QWidget*>(watched)) popup->hide();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

void SelectText(QComboBox* list, const std::string& text) {
  const int at = list->findText(FromUtf8(text), Qt::MatchExactly);
  if (at >= 0) list->setCurrentIndex(at);
}

}  // namespace

void frmMain::BuildPeopleEntries(QMenu* file, QAction* before) {
  if (!services_.peopleFile.empty()) {
    people_ = std::make_unique<PeopleStore>(services_.peopleFile, services_.clock);
    peopleAhead_ = std::async(std::launch::async, &PeopleStore::ReadSnapshot, services_.peopleFile);
  }
  mnuRemember = new QAction(tr("&Remember This Birth"), this);
  mnuRemember->setObjectName(QStringLiteral("mnuRemember"));
  mnuRemember->setShortcut(kRememberKeys);
  mnuRemember->setEnabled(false);  // until a reading
  mnuRememberedBirths = new QAction(tr("Re&membered Births..."), this);
  mnuRememberedBirths->setObjectName(QStringLiteral("mnuRememberedBirths"));
  mnuRememberedBirths->setEnabled(people_ != nullptr);
  file->insertSeparator(before)->setObjectName(QStringLiteral("mnuFile3"));
  file->insertActions(before, {mnuRemember, mnuRememberedBirths});
  connect(mnuRemember, &QAction::triggered, this, &frmMain::mnuRemember_Click);
  connect(mnuRememberedBirths, &QAction::triggered, this, &frmMain::mnuRememberedBirths_Click);
}

void frmMain::PassRememberKeys() {
  auto* through = new RememberKeysThrough(this);
  for (QLineEdit* box : fraMain->findChildren<QLineEdit*>()) box->installEventFilter(through);
  txtName->setAccessibleDescription(tr("Type the first letters to choose a remembered birth"));
  connect(txtName, &QLineEdit::textEdited, this, &frmMain::txtName_TextEdited);
}

PeopleStore* frmMain::People() {
  if (people_ == nullptr) return nullptr;
  const auto notice = peopleAhead_.valid() ? people_->Load(peopleAhead_.get()) : people_->Load();
  if (notice) services_.messages.Show(*notice, MessageIcon::Information);
  return people_.get();
}

void frmMain::NoteReadBirth(const BirthForm& form) {
  if (people_ == nullptr) return;
  lastReadBirth_ = RememberBirth(form, ReadBirthPlace());
  mnuRemember->setEnabled(true);
}

void frmMain::mnuRemember_Click() {
  PeopleStore* store = People();
  if (store == nullptr || !lastReadBirth_) return;
  const RememberedBirth& birth = *lastReadBirth_;
  // After Back the form may no longer be the birth that was read; the
  // clock's answer (the fold) is only settled by Find, so it is not compared.
  if (!fraResult->isVisible()) {
    RememberedBirth shown = RememberBirth(ReadBirthForm(), ReadBirthPlace());
    shown.fold = birth.fold;
    if (shown != birth) {
      services_.messages.Show(std::string(kMsgRememberAfterEdit), MessageIcon::Information);
      return;
    }
  }
  if (const auto at = store->IndexOf(birth.name)) {
    if (store->People()[*at] == birth) {
      services_.messages.Show(RememberedMessage(birth, true), MessageIcon::Information);
      return;
    }
    if (!services_.messages.AskYesNo(ReplaceRememberedQuestion(store->People()[*at].name, services_.language),
                                     DefaultAnswer::No))
      return;
  }
  const auto error = store->Keep(birth);
  if (peopleList_ != nullptr) peopleList_->Refresh();
  if (error) {
    services_.messages.Show(*error, MessageIcon::Error);
    return;
  }
  services_.messages.Show(RememberedMessage(birth, false), MessageIcon::Information);
}

void frmMain::mnuRememberedBirths_Click() {
  PeopleStore* store = People();
  if (store == nullptr) return;
  if (peopleList_ == nullptr) {
    PeopleFileDialogs* files = services_.peopleDialogs;
    if (files == nullptr) {
      if (ownPeopleDialogs_ == nullptr) ownPeopleDialogs_ = std::make_unique<QtPeopleFileDialogs>();
      files = ownPeopleDialogs_.get();
    }
    peopleList_ = new frmPeople(
        *store, services_.messages, *files, [this](const RememberedBirth& birth) { OpenPerson(birth, true); },
        this);
    peopleList_->SetZodiacChoice([this] { return ZodiacAt(cboZodiac->currentIndex()); });
    peopleList_->SetPlaceFinder([this](const BirthPlace& place) {
      return LookUpBirthPlace(atlas_, place).outcome == AtlasLookup::Outcome::Fill;
    });
    peopleList_->setAttribute(Qt::WA_DeleteOnClose);
  }
  peopleList_->show();
  peopleList_->raise();
  peopleList_->activateWindow();
}

void frmMain::txtName_TextEdited(const QString& text) {
  birthplaceClock_.KeepFold(Fold::Earlier);  // a birth typed anew
  PeopleStore* store = People();
  if (store == nullptr) return;
  const std::vector<std::size_t> rows = PeopleMatching(store->FoldedNames(), text.toStdString());
  if (rows.empty() && nameCompleter_ == nullptr) return;
  QCompleter& completer = NameCompleter();
  nameMatches_->clear();
  // A long list helps nobody choose; the rest are told of, and found by
  // typing more of the name.
  const std::size_t listed = std::min(rows.size(), kNameMatchesListed);
  for (std::size_t i = 0; i < listed; ++i) {
    const RememberedBirth& birth = store->People()[rows[i]];
    auto* item = new QStandardItem(FromUtf8(birth.name));
    item->setData(QVariant::fromValue<qulonglong>(rows[i]), Qt::UserRole);
    item->setToolTip(FromUtf8(BirthDateText(birth)));
    item->setEditable(false);
    nameMatches_->appendRow(item);
  }
  if (rows.size() > listed) {
    auto* more = new QStandardItem(FromUtf8(MoreNameMatchesText(rows.size() - listed)));
    more->setFlags(Qt::NoItemFlags);
    nameMatches_->appendRow(more);
  }
  if (rows.empty()) {
    completer.popup()->hide();
    return;
  }
  // As wide as the longest name needs, within the input panel.
  constexpr int kWidestList = 420;
  QAbstractItemView* list = completer.popup();
  const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24;
  completer.complete(QRect(0, 0, std::clamp(wanted, txtName->width(), kWidestList), txtName->height()));
  completer.popup()->setCurrentIndex(QModelIndex());
}

QCompleter& frmMain::NameCompleter() {
  if (nameCompleter_ != nullptr) return *nameCompleter_;
  // Shown and driven from here, as the City box's is, so that the matching
  // is the core's (accents and case aside, any word of the name).
  nameMatches_ = new QStandardItemModel(this);
  nameCompleter_ = new QCompleter(nameMatches_, this);
  nameCompleter_->setObjectName(QStringLiteral("nameCompleter"));
  nameCompleter_->setWidget(txtName);
  nameCompleter_->setPopup(new DropDownList(txtName));
  nameCompleter_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  nameCompleter_->setMaxVisibleItems(10);
  nameCompleter_->popup()->setObjectName(QStringLiteral("lstNameMatches"));
  nameCompleter_->popup()->setAccessibleName(tr("Remembered births matching the name"));
  nameCompleter_->popup()->installEventFilter(new EscapeClosesPopup(nameCompleter_));
  connect(nameCompleter_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
          [this](const QModelIndex& index) {
            if (people_ == nullptr || !index.data(Qt::UserRole).isValid()) return;
            // The store may have read the file again since the list was filled.
            auto row = static_cast<std::size_t>(index.data(Qt::UserRole).toULongLong());
            const std::string name = index.data().toString().toStdString();
            if (row >= people_->People().size() || people_->People()[row].name != name) {
              const auto found = people_->IndexOf(name);
              if (!found) return;
              row = *found;
            }
            OpenPerson(RememberedBirth(people_->People()[row]), false);
          });
  return *nameCompleter_;
}

void frmMain::OpenPerson(const RememberedBirth& birth, bool read) {
  if (nameCompleter_ != nullptr) nameCompleter_->popup()->hide();
  const OpenedBirth opened = OpenBirth(birth);
  const BirthForm& form = opened.form;

  txtName->setText(FromUtf8(NameBoxText(form.name)));
  cboMonth->setCurrentIndex(form.monthIndex);
  SelectText(cboDate, form.day);
  SelectText(cboYear, form.year);
  SelectText(cboHH, form.hour);
  SelectText(cboMM, form.minute);
  cboSS->setCurrentIndex(0);
  chkTimeUnknown->setChecked(form.timeUnknown);
  // A kept birth holds its one clock time: no margin of the last reading's.
  timeKnownChoice_ = 0;
  ShowTimeKnown();
  txtMCity->setText(FromUtf8(opened.place.city));
  txtMState->setText(FromUtf8(opened.place.state));
  txtMCountry->setText(FromUtf8(opened.place.country));
  txtLonD->setText(FromUtf8(form.lonDeg));
  txtLonM->setText(FromUtf8(form.lonMin));
  txtLatD->setText(FromUtf8(form.latDeg));
  txtLatM->setText(FromUtf8(form.latMin));
  optLong[form.east ? 0 : 1]->setChecked(true);
  optLat[form.south ? 1 : 0]->setChecked(true);
  if (opened.zodiacGiven) {
    // The person's zodiac is for this reading; the user's own choice, kept
    // between runs, changes only when the user picks it.
    const QSignalBlocker notChosen(cboZodiac);
    cboZodiac->setCurrentIndex(form.zodiac == Zodiac::kSidereal ? 1 : 0);
  }

  // A place kept without its coordinates is looked up in the atlas, as the
  // look-up button does; a clear match brings them and its clock.
  bool placeClock = false;
  if ((form.lonDeg.empty() || form.latDeg.empty()) && !opened.place.city.empty()) {
    const AtlasLookup lookup = LookUpBirthPlace(atlas_, opened.place);
    if (lookup.outcome == AtlasLookup::Outcome::Fill) {
      ChoosePlace(lookup.places.front());
      placeClock = !lookup.places.front().zoneId.empty();
    }
  }
  if (UsesBirthplaceClock(form)) {
    birthplaceClock_.KeepFold(form.fold);
    SetBirthplaceZone(FromUtf8(form.zoneId), FromUtf8(opened.place.city));
  } else if (opened.zoneGiven || !placeClock) {
    birthplaceClock_.KeepFold(Fold::Earlier);
    cmbTimeZone->setCurrentIndex(form.zonePosition);
    chkDST->setChecked(form.daylightSaving);
  }

  if (opened.problem) {
    BringToFront(fraMain);
    services_.messages.Show(UnreadableBirthMessage(form.name, *opened.problem, services_.language),
                            MessageIcon::Error);
    return;
  }
  if (const auto refusal = ValidateBirthData(ReadBirthForm())) {
    BringToFront(fraMain);
    ShowFormMessage(*refusal);
    return;
  }
  if (read) {
    cmdRashi_Click();
    return;
  }
  BringToFront(fraMain);
  cmdRashi->setFocus(Qt::OtherFocusReason);
}

}  // namespace orvane
