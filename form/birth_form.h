#pragma once
// The input form's values as the window holds them, without any widgets, and
// the checks that the Find command runs before anything is computed.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The texts and choices of the input panel. List values are the texts of the
// selected items, exactly as the lists show them.
struct BirthForm {
  std::string name;        // txtName
  int monthIndex = 0;      // cboMonth list position, 0 = January
  std::string day = "1";   // cboDate
  std::string year = "1901";
  std::string hour = "0";  // cboHH
  std::string minute = "0";
  int zonePosition = 29;   // cmbTimeZone list position; -1 when nothing is selected
  std::string lonDeg;      // txtLonD
  std::string lonMin;      // txtLonM
  std::string latDeg;      // txtLatD
  std::string latMin;      // txtLatM
  bool east = true;        // optLong(0)
  bool south = false;      // optLat(1)
  bool daylightSaving = false;  // chkDST
};

enum class MessageIcon { Error, Information };

// The control that gets the keyboard focus after a message.
enum class FormField { None, Name, LonDeg, LonMin, LatDeg, LatMin, City, State, Country };

struct FormMessage {
  std::string_view text;
  MessageIcon icon = MessageIcon::Error;
  FormField focus = FormField::None;
};

// The first failing check, or nothing when the form may be computed.
std::optional<FormMessage> ValidateBirthData(const BirthForm& form);

}  // namespace orvane
