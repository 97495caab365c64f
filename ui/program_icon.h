#pragma once

#include <QIcon>

namespace orvane {

// The program's icon from the resources, or a drawn crescent when the
// resources do not hold it.
QIcon ProgramIcon();

}  // namespace orvane
