#pragma once
// "Remembered Births": the list of the births Orvane keeps, with their date,
// place and Moon sign, and the buttons that open one in the form, forget one,
// bring in a CSV file in the --batch columns and write the list out. The
// list itself is the core's PeopleStore; this window only shows it.

#include <QDialog>
#include <functional>

#include "chart/clock.h"
#include "form/message_boxes.h"
#include "form/remembered_births.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace orvane {

class PeopleFileDialogs;

class frmPeople final : public QDialog {
  Q_OBJECT

 public:
  using Opener = std::function<void(const RememberedBirth&)>;

  // All must outlive the window. `open` fills the main window's form.
  frmPeople(PeopleStore& store, MessageBoxes& messages, PeopleFileDialogs& files, Opener open,
            QWidget* parent);

  // The zodiac the window reads a birth in that names none of its own.
  void SetZodiacChoice(std::function<Zodiac()> choice);
  // How an imported birth without coordinates has its place found.
  void SetPlaceFinder(PlaceFinder findPlace);

  // Shows the store's list again, keeping the chosen person chosen.
  void Refresh();

 private:
  void cmdOpenPerson_Click();
  void cmdRemovePerson_Click();
  void cmdImportPeople_Click();
  void cmdExportPeople_Click();
  // The person chosen, as an index into the store's list; -1 for none.
  long long ChosenRow() const;
  void UpdateButtons();

  PeopleStore& store_;
  MessageBoxes& messages_;
  PeopleFileDialogs& files_;
  Opener open_;
  std::function<Zodiac()> zodiacChoice_;
  PlaceFinder findPlace_;

  QLineEdit* txtFindPerson = nullptr;
  QTreeWidget* lstPeople = nullptr;
  QLabel* lblNoPeople = nullptr;
  QLabel* lblPeopleListed = nullptr;
  QPushButton* cmdOpenPerson = nullptr;
  QPushButton* cmdRemovePerson = nullptr;
  QPushButton* cmdImportPeople = nullptr;
  QPushButton* cmdExportPeople = nullptr;
  QPushButton* cmdClosePeople = nullptr;
};

}  // namespace orvane
